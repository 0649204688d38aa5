/*
 * Runs a nested event loop until the box is dismissed, so the caller waits while timers and other
 * events continue.
 */
#include "ui/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "control/teksty.h"

namespace kinemol::ui {

void QtMessageSink::show(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(Tekst(IdTekstu::kTytulProgramu)),
                  QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace kinemol::ui
