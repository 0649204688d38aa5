#pragma once

#include <QString>
#include <QWidget>

namespace kinemol::ui {

// Where the program's announcements reach a screen reader: an accessible notification inside a
// window, shown but with no size and nothing drawn, so that the window's client area stays as it
// is (a reader passes over what is hidden). Each
// announcement becomes its name, told by a name change and then by its showing anew, which is what
// Qt's AT-SPI bridge passes on (Qt 6.4 drops an Alert event, and has no announcement event yet).
class Oglaszacz : public QWidget {
  Q_OBJECT

 public:
  explicit Oglaszacz(QWidget* okno);

  // The text told once, politely, now.
  void Oglos(const QString& tekst);
  const QString& Tekst() const { return tekst_; }

 private:
  QString tekst_;
};

}  // namespace kinemol::ui
