#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "control/frm_wykres.h"

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace kinemol::ui {

class RozkladNaWykresie;
class WykresSlupkowy;

// The statistics window on the desktop: shows frmWykres's state (visibility, the chart with its
// theory, the labels, the list, the text, Timer2) and reports every event to it. Created hidden;
// po_zdarzeniu runs after each event it reports, to show the program's new state. It opens at each
// load beside glowne, the main window, where that one does not leave the designed place free.
class OknoWykresuQt : public QWidget {
  Q_OBJECT

 public:
  OknoWykresuQt(frmWykres& okno, const QWidget* glowne, std::function<void()> poZdarzeniu,
                QWidget* parent = nullptr);
  ~OknoWykresuQt() override;

  void Odzwierciedl();

  frmWykres& Okno() { return okno_; }

  // The controls.
  WykresSlupkowy* MSChart1() const { return mschart1_; }
  QLabel* LblNaWykresie(int indeks) const {
    return lblNaWykresie_.at(static_cast<std::size_t>(indeks));
  }
  QFrame* Line1() const { return line1_; }
  QLabel* LblLiczbaCzastek() const { return lblLiczbaCzastek_; }
  QLabel* LblSrednia() const { return lblSrednia_; }
  QLabel* LblMaksimum() const { return lblMaksimum_; }
  QLabel* LblOdchylenieStand() const { return lblOdchylenieStand_; }
  QLabel* LblMinimum() const { return lblMinimum_; }
  QLabel* LblSzerokoscPrzedzialu() const { return lblSzerokoscPrzedzialu_; }
  QLabel* LblSumaKwadratow() const { return lblSumaKwadratow_; }
  QListWidget* List1() const { return list1_; }
  QPlainTextEdit* Text1() const { return text1_; }
  QTimer* Timer2() const { return timer2_; }
  // The theory over the chart and its row under the window's controls.
  RozkladNaWykresie* Rozklad() const { return rozklad_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UtworzOkno();
  void UtworzWykres();
  void UtworzEtykiety();
  void UtworzListe();
  void UtworzText1();
  void OdzwierciedlTresc();
  void OdzwierciedlListe();
  void UstawMiejscePoczatkowe();
  void Zglos(const std::function<void()>& zdarzenie);

  frmWykres& okno_;
  const QWidget* glowne_;
  std::function<void()> poZdarzeniu_;
  unsigned wersja_ = 0;
  unsigned zaladowania_ = 0;
  std::string pokazanyText1_;  // Text1's text as last set, CR LF line breaks included

  WykresSlupkowy* mschart1_;
  std::array<QLabel*, 3> lblNaWykresie_;
  QFrame* line1_;
  QLabel* lblLiczbaCzastek_;
  QLabel* lblSrednia_;
  QLabel* lblMaksimum_;
  QLabel* lblOdchylenieStand_;
  QLabel* lblMinimum_;
  QLabel* lblSzerokoscPrzedzialu_;
  QLabel* lblSumaKwadratow_;
  QListWidget* list1_;
  QPlainTextEdit* text1_;
  QTimer* timer2_;
  RozkladNaWykresie* rozklad_ = nullptr;
};

// The decimal separator of the user's locale as one plain character ('.' where it is not one).
char SeparatorSystemu();

}  // namespace kinemol::ui
