#include <QApplication>
#include <clocale>

#include "common/version.h"
#include "engine/symulacja.h"
#include "ui/frm_about.h"
#include "ui/frm_animacja.h"
#include "ui/frm_wykres.h"
#include "ui/ikona_programu.h"
#include "ui/qt_message_sink.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // QApplication adopts the user's C locale; numbers are formatted by the program itself.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setWindowIcon(kinemol::ui::IkonaProgramu());
  // Desktops that match windows by their application id (Wayland) find the menu entry by it.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kinemol::kApplicationId));

  kinemol::ui::QtMessageSink messages;
  kinemol::Symulacja simulation(messages);
  kinemol::ui::frmAnimacja window(simulation, &messages);

  kinemol::ui::frmWykres statistics(simulation, window);
  window.UstawOknoStatystyk(&statistics);
  window.UstawOknoOProgramie([&window] { kinemol::ui::PokazOProgramie(&window); });

  kinemol::ui::Main(simulation, window);
  return app.exec();
}
