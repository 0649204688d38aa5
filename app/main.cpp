#include <QApplication>
#include <QMainWindow>
#include <clocale>

#include "engine/symulacja.h"
#include "ui/qt_message_sink.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // QApplication adopts the user's C locale; numbers are formatted by the program itself.
  std::setlocale(LC_NUMERIC, "C");
  kinemol::ui::QtMessageSink messages;
  kinemol::Symulacja simulation(messages);
  kinemol::Main(simulation, nullptr);
  QMainWindow window;
  window.setWindowTitle(QString::fromStdString(simulation.BiezacaPrezentacja->NazwaDoMenu()));
  window.show();
  return app.exec();
}
