#include <QApplication>
#include <clocale>

#include "engine/symulacja.h"
#include "ui/frm_animacja.h"
#include "ui/ikona_programu.h"
#include "ui/qt_message_sink.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // QApplication adopts the user's C locale; numbers are formatted by the program itself.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setWindowIcon(kinemol::ui::IkonaProgramu());

  kinemol::ui::QtMessageSink messages;
  kinemol::Symulacja simulation(messages);
  kinemol::ui::frmAnimacja window(simulation, &messages);

  // The other windows plug in here, before start-up shows the main window:
  //   the statistics window: window.UstawOknoStatystyk(&statistics), built over simulation and
  //     window (it reads window.IsRunning() and reports its closing to
  //     window.ZamknietoStatystyki());
  //   the About window: window.UstawOknoOProgramie([&] { /* show it beside window */ }).

  kinemol::Main(simulation, &window);
  return app.exec();
}
