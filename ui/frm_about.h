#pragma once

#include <QDialog>

#include "sysinfo/informacje_o_systemie.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kinemol::ui {

// The About window: title, version, description, author credit and distribution notice, and a
// button that starts the system's information tool. Non-modal, fixed size, deleted when closed;
// every opening is a new window that fills its texts again.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(UslugiSystemu uslugi, QWidget* parent = nullptr);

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

 private:
  void Form_Load();
  void cmdOK_Click();
  void cmdSysInfo_Click();

  UslugiSystemu uslugi_;
};

// The About command: opens the About window beside obok (at its own default place when obok is
// null) and returns at once; while it is open, only brings it to the front, unchanged.
frmAbout* PokazOProgramie(QWidget* obok);
// The same with the given services in place of the system's own.
frmAbout* PokazOProgramie(QWidget* obok, const UslugiSystemu& uslugi);

}  // namespace kinemol::ui
