#include "ui/aplikacja.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>

#include "ui/frm_about.h"

namespace kinemol::ui {
namespace {

// The program as it starts: its About command opens the window where it covers neither the
// main window nor the statistics window, both at their designed places.
TEST(AplikacjaTest, AboutFromTheMenuCoversNeitherOtherWindow) {
  Aplikacja program;
  program.Uruchom();
  program.OknoGlowne().mnuStat()->trigger();
  ASSERT_TRUE(program.OknoStatystyk().isVisible());
  program.OknoGlowne().mnuOKinemol()->trigger();
  QPointer<frmAbout> about = OtwarteOknoOProgramie();
  ASSERT_NE(about, nullptr);
  const QRect miejsce = about->frameGeometry();
  EXPECT_FALSE(miejsce.intersects(program.OknoGlowne().frameGeometry()));
  EXPECT_FALSE(miejsce.intersects(program.OknoStatystyk().frameGeometry()));
  EXPECT_GT(miejsce.top(), program.OknoGlowne().frameGeometry().bottom());
}

// The About window still open when the program ends goes with it.
TEST(AplikacjaTest, EndingTheProgramDeletesAnOpenAboutWindow) {
  QPointer<frmAbout> about;
  {
    Aplikacja program;
    program.Uruchom();
    program.OknoGlowne().mnuOKinemol()->trigger();
    about = OtwarteOknoOProgramie();
    ASSERT_NE(about, nullptr);
  }
  EXPECT_TRUE(about.isNull());
}

}  // namespace
}  // namespace kinemol::ui
