// main() of the Qt test programs: GoogleTest with a QApplication on the offscreen platform, with
// one screen of 1400x900 (KINEMOL_PLATFORMA_TESTOW) unless the environment names a platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Test discovery lists the tests at build time, where there may be no display at all.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  setenv("QT_QPA_PLATFORM", KINEMOL_PLATFORMA_TESTOW, 0);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}
