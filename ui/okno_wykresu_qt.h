#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <string_view>

#include "control/frm_wykres.h"
#include "control/zmiany_okien.h"
#include "ui/zglaszanie.h"

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace kinemol::ui {

class RozkladNaWykresie;
class WykresSlupkowy;

// The statistics window on the desktop: applies the statistics window's part of each change set
// (visibility, the chart with its theory, the labels, the list, the text, Timer2) and reports every
// event through zglos. Created hidden. It opens at each load beside glowne, the main window, where
// that one does not leave the designed place free. The number texts take the decimal separator of
// the user's locale, which it gives okno.
class OknoWykresuQt : public QWidget {
  Q_OBJECT

 public:
  OknoWykresuQt(frmWykres& okno, const QWidget* glowne, Zglaszanie zglos,
                QWidget* parent = nullptr);
  ~OknoWykresuQt() override;

  void Pokaz(const ZmianyOknaStatystyk& zmiany);

  // The controls.
  WykresSlupkowy* MSChart1() const { return mschart1_; }
  // The label of that name (kEtykietyOknaStatystyk), or null.
  QLabel* Etykieta(std::string_view nazwa) const;
  QLabel* LblNaWykresie(int indeks) const { return etykiety_.at(static_cast<std::size_t>(indeks)); }
  QFrame* Line1() const { return line1_; }
  QLabel* LblLiczbaCzastek() const { return Etykieta("LblLiczbaCzastek"); }
  QLabel* LblSrednia() const { return Etykieta("LblSrednia"); }
  QLabel* LblMaksimum() const { return Etykieta("LblMaksimum"); }
  QLabel* LblOdchylenieStand() const { return Etykieta("LblOdchylenieStand"); }
  QLabel* LblMinimum() const { return Etykieta("LblMinimum"); }
  QLabel* LblSzerokoscPrzedzialu() const { return Etykieta("LblSzerokoscPrzedzialu"); }
  QLabel* LblSumaKwadratow() const { return Etykieta("LblSumaKwadratow"); }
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
  void PokazTresc();
  void PokazWykres();
  void PokazListe(const std::vector<std::string>& wpisy);
  void PokazWybrany();
  void UstawMiejscePoczatkowe();

  const QWidget* glowne_;
  Zglaszanie zglos_;
  // What the window shows, as the change sets gave it.
  TrescOknaStatystyk tresc_;
  bool teoria_ = true;
  int wybrany_ = -1;

  WykresSlupkowy* mschart1_;
  std::array<QLabel*, std::size(kEtykietyOknaStatystyk)> etykiety_;
  QFrame* line1_;
  QListWidget* list1_;
  QPlainTextEdit* text1_;
  QTimer* timer2_;
  RozkladNaWykresie* rozklad_ = nullptr;
};

// The decimal separator of the user's locale as the number texts take it.
char SeparatorSystemu();

}  // namespace kinemol::ui
