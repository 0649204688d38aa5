#include "ui/qt_uruchamiacz.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kinemol::ui {

bool QtUruchamiacz::Uruchom(const std::string& program) {
  if (program.empty()) return false;
  // Registry texts come in the system's 8-bit code page.
  return QProcess::startDetached(
      QString::fromLocal8Bit(program.data(), static_cast<qsizetype>(program.size())),
      QStringList{});
}

}  // namespace kinemol::ui
