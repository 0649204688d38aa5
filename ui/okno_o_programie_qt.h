#pragma once

#include <QDialog>

#include "control/frm_about.h"
#include "ui/zglaszanie.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kinemol::ui {

// The About window on the desktop: the texts of one opening, its buttons and close box reported
// through zglos. Non-modal, fixed size; one window for each opening, deleted when closed.
class OknoOProgramieQt : public QDialog {
  Q_OBJECT

 public:
  OknoOProgramieQt(const TekstyOProgramie& teksty, Zglaszanie zglos);

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* Label1;
  QLabel* lblVersion;
  QLabel* lblDescription;
  // Line1[1] is the grey upper half of the etched rule, Line1[0] the white lower half.
  QFrame* Line1[2];
  QLabel* lblDisclaimer;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Esc

 private:
  void UtworzOkno();
  // The icon, the title, the credit and the version.
  void UtworzNaglowek();
  // The description, the etched rule and the disclaimer under it.
  void UtworzOpis();
  void UtworzPrzyciski();
  // A label for plain text, wrapped, at the top left of its place.
  QLabel* Etykieta(const char* nazwa, QRect geometria);
  void Form_Load(const TekstyOProgramie& t);

  Zglaszanie zglos_;
};

}  // namespace kinemol::ui
