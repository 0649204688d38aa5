#include <QApplication>
#include <clocale>

#include "common/version.h"
#include "ui/aplikacja.h"
#include "ui/ikona_programu.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // QApplication adopts the user's C locale; numbers are formatted by the program itself.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setWindowIcon(kinemol::ui::IkonaProgramu());
  // Desktops that match windows by their application id (Wayland) find the menu entry by it.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kinemol::kApplicationId));

  kinemol::ui::Aplikacja program;
  program.Uruchom();
  return app.exec();
}
