/*
 * Shows the text over whichever window is active and holds the caller in a nested event loop until
 * it closes.
 */
#include "ui/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "common/version.h"

namespace kinemol::ui {

void QtMessageSink::show(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle),
                  QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace kinemol::ui
