#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/recording_sink.h"
#include "sysinfo/rejestr_w_pamieci.h"
#include "ui/aplikacja.h"

namespace kinemol::ui {

// The whole program on the desktop after start-up, with a registry in memory, files and program
// starts that the test sets, and message boxes that are recorded instead of shown.
class AplikacjaTest : public ::testing::Test {
 protected:
  AplikacjaTest() {
    aplikacja.Uruchom();
    QCoreApplication::processEvents();
  }

  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  testing::RecordingSink komunikaty;
  Aplikacja aplikacja{rejestr, system, system, komunikaty, {}};
  OknoAnimacjiQt& glowne = aplikacja.OknoGlowne();
};

}  // namespace kinemol::ui
