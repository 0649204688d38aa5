#pragma once

#include <QDialog>
#include <QList>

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
  void UtworzOkno();
  // The icon, the title, the credit and the version.
  void UtworzNaglowek();
  // The description, the etched rule and the disclaimer under it.
  void UtworzOpis();
  void UtworzPrzyciski();
  // A label for plain text, wrapped, at the top left of its place.
  QLabel* Etykieta(const char* nazwa, QRect geometria);
  void Form_Load();
  void cmdOK_Click();
  void cmdSysInfo_Click();

  UslugiSystemu uslugi_;
};

// The About command: opens the About window and returns at once; while it is open, only brings
// it to the front, unchanged. It opens where it covers neither obok nor a shown window of
// omijane, below obok or beside it, when obok's screen has room for that; otherwise beside obok
// (at its own default place when obok is null).
frmAbout* PokazOProgramie(QWidget* obok, const QList<const QWidget*>& omijane = {});
// The same with the given services in place of the system's own.
frmAbout* PokazOProgramie(QWidget* obok, const UslugiSystemu& uslugi,
                          const QList<const QWidget*>& omijane = {});
// The About window now open (shown), or null.
frmAbout* OtwarteOknoOProgramie();
// Deletes the About window that is open or waits for its deletion, if there is one: at the end
// of the program that opened it.
void UsunOknoOProgramie();

}  // namespace kinemol::ui
