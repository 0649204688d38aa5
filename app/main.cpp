#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <clocale>

#include "common/messages.h"
#include "common/version.h"
#include "engine/symulacja.h"

namespace {
class QtMessageSink : public kinemol::MessageSink {
 public:
  void show(const std::string& text) override {
    QMessageBox::information(nullptr, QString::fromUtf8(kinemol::kApplicationTitle),
                             QString::fromStdString(text));
  }
};
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QtMessageSink messages;
  kinemol::Symulacja simulation(messages);
  kinemol::Main(simulation, nullptr);
  QMainWindow window;
  window.setWindowTitle(QString::fromStdString(simulation.BiezacaPrezentacja->NazwaDoMenu()));
  window.show();
  return app.exec();
}
