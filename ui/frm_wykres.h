#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "engine/symulacja.h"
#include "statistics/statystyka.h"
#include "ui/okna.h"

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace kinemol::ui {

class RozkladNaWykresie;
class WykresSlupkowy;

// A histogram table as the statistics window prints it: "1-2: 499" for each entry but the last
// (the count left out for an empty entry), lines ending in CR LF, then "30- ...:499" for the last
// with no line break after it. An empty table gives an empty text.
std::string HistogramJakoTekst(const TabelaHistogramu& h);

// The statistics window: a histogram of one quantity of the base gas as a chart and as text,
// its figures, and a list to choose the quantity. Created hidden; the Qt object outlives a
// close, and the next Pokaz() loads the window again.
class frmWykres : public QWidget, public OknoStatystyk {
  Q_OBJECT

 public:
  frmWykres(Symulacja& s, StanAnimacji& glowne, QWidget* parent = nullptr);
  ~frmWykres() override;

  // Recomputes the statistic of vGaz for the quantity symbol vWielkosc and refreshes every
  // control; loads the window first if it is not open, and shows it. The errors of Statystyka, and
  // OverflowError for a scale end beyond the integer range, reach the caller with the controls as
  // they were.
  void Aktualizacja(const Gaz& vGaz, const std::string& vWielkosc);
  // Timer2 on while the main window's animation runs, off otherwise.
  void ZmianaStanuAnimacji();
  // The symbol of the list entry now selected; empty when none is.
  std::string PobierzZListyWielkoscNaHistogramie() const;

  bool CzyOtwarte() const override { return zaladowane_; }
  void Pokaz() override;
  void Ukryj() override;
  bool CzyWidoczne() const override;
  bool CzyStanNormalny() const override;
  bool CzyTimer2Wlaczony() const override;
  void UstawTimer2(bool wlaczony) override;
  void Odmaluj() override;
  void Zamknij() override;

  // What a tick of Timer2 does; public so that a tick can be run without waiting for one.
  void Timer2_Timer();

  // The decimal separator of the number texts: the system locale's unless set.
  char SeparatorDziesietny() const { return separator_; }
  void setSeparatorDziesietny(char separator) { separator_ = separator; }

  // The controls.
  WykresSlupkowy* MSChart1() const { return mschart1_; }
  QLabel* LblNaWykresie(int indeks) const { return lblNaWykresie_.at(indeks); }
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
  // Text1's text exactly as set, CR LF line breaks included (the box itself shows one line
  // per line of it).
  const QString& Text1Tekst() const { return text1Tekst_; }
  QTimer* Timer2() const { return timer2_; }
  // The theory over the chart and its row under the window's controls.
  RozkladNaWykresie* Rozklad() const { return rozklad_; }

  const Statystyka& statystyka() const { return statystyka_; }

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
  void UstawMiejscePoczatkowe();
  void Zaladuj();
  void Wyladuj();
  void List1_Click();
  void UstawText1(const QString& tekst);
  // The controls' content before loading, and again after unloading.
  void StanPoczatkowy();
  // Aktualizacja where nothing may escape to the event loop: loading and the tick.
  void Odswiez();

  Symulacja& s_;
  StanAnimacji& glowne_;
  Statystyka statystyka_;
  char separator_;
  bool zaladowane_ = false;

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
  QString text1Tekst_;
  QTimer* timer2_;
  RozkladNaWykresie* rozklad_ = nullptr;
};

}  // namespace kinemol::ui
