#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "control/ekran.h"
#include "control/okna.h"
#include "control/teksty.h"
#include "control/wykres.h"
#include "engine/symulacja.h"
#include "statistics/statystyka.h"

namespace kinemol {

// Everything the statistics window shows, as texts and numbers.
struct TrescOknaStatystyk {
  std::string tytul;
  std::array<std::string, 3> lblNaWykresie;  // the scale under the chart: left, middle, right
  std::string lblLiczbaCzastek, lblSrednia, lblMaksimum, lblOdchylenieStand, lblMinimum,
      lblSzerokoscPrzedzialu, lblSumaKwadratow;
  std::string text1;  // the histogram as text, with CR LF line breaks
  TrescWykresu wykres;
  bool operator==(const TrescOknaStatystyk&) const = default;
};

// The statistics window's labels, each by its control's name (as its designed place names it) with
// its text in the content: the scale under the chart, left to right, then the figures. Both
// front-ends make and fill their labels from this table.
struct EtykietaOknaStatystyk {
  const char* nazwa;
  const std::string& (*tekst)(const TrescOknaStatystyk&);
};

namespace etykiety {
template <std::string TrescOknaStatystyk::*Pole>
const std::string& Tekst(const TrescOknaStatystyk& t) {
  return t.*Pole;
}
template <std::size_t Indeks>
const std::string& PodWykresem(const TrescOknaStatystyk& t) {
  return t.lblNaWykresie[Indeks];
}
}  // namespace etykiety

inline constexpr EtykietaOknaStatystyk kEtykietyOknaStatystyk[] = {
    {"LblNaWykresie0", &etykiety::PodWykresem<0>},
    {"LblNaWykresie1", &etykiety::PodWykresem<1>},
    {"LblNaWykresie2", &etykiety::PodWykresem<2>},
    {"LblLiczbaCzastek", &etykiety::Tekst<&TrescOknaStatystyk::lblLiczbaCzastek>},
    {"LblSrednia", &etykiety::Tekst<&TrescOknaStatystyk::lblSrednia>},
    {"LblMaksimum", &etykiety::Tekst<&TrescOknaStatystyk::lblMaksimum>},
    {"LblOdchylenieStand", &etykiety::Tekst<&TrescOknaStatystyk::lblOdchylenieStand>},
    {"LblMinimum", &etykiety::Tekst<&TrescOknaStatystyk::lblMinimum>},
    {"LblSzerokoscPrzedzialu", &etykiety::Tekst<&TrescOknaStatystyk::lblSzerokoscPrzedzialu>},
    {"LblSumaKwadratow", &etykiety::Tekst<&TrescOknaStatystyk::lblSumaKwadratow>},
};

// The statistics window's behaviour: a histogram of one quantity of the base gas as a chart and
// as text, its figures, and a list to choose the quantity, with no window system of its own. It
// is created hidden; the object outlives a close, and the next Pokaz() loads the window again.
//
// A front-end shows its state (visibility, the content, the list, whether Timer2 runs) and
// reports the user's clicks, its timer's ticks, the window minimised or restored and its close
// box; after each it shows the state again. Wersja() grows with every change of the content or
// the list, so that a front-end redraws only what changed; Zaladowania() with every load, at which
// the window opens at its designed place (MiejsceOkna).
class frmWykres : public OknoStatystyk {
 public:
  static constexpr int kInterwalTimer2 = 1000;  // ms
  // The window's client area and its designed place, in twips; one row more under every control
  // for the theory's figure.
  static constexpr int kSzerokoscOkna = 7350, kWysokoscOkna = 5850;
  static constexpr int kWierszRozkladu = 300;
  static constexpr int kLewo = 6510, kGora = 3630;
  // The theory's right-click command on the chart.
  static constexpr const char* kPolecenieTeorii = Tekst(IdTekstu::kPolecenieTeorii);

  // The window reads the particle arrays of s and tells glowne when it is closed.
  frmWykres(Symulacja& s, StanAnimacji& glowne);

  // Recomputes the statistic of vGaz for the quantity symbol vWielkosc and refreshes every
  // control; loads the window first if it is not open, and shows it. The errors of Statystyka, and
  // OverflowError for a figure or a scale end beyond its range, reach the caller with the content
  // as it was. The theory's line never fails the refresh: without it, its row says why.
  void Aktualizacja(const Gaz& vGaz, const std::string& vWielkosc);
  // Timer2 on while the main window's animation runs, off otherwise.
  void ZmianaStanuAnimacji();
  // The symbol of the list entry now selected; empty when none is.
  std::string PobierzZListyWielkoscNaHistogramie() const;

  bool CzyOtwarte() const override { return zaladowane_; }
  void Pokaz() override;
  void Ukryj() override;
  bool CzyWidoczne() const override { return widoczne_; }
  bool CzyStanNormalny() const override { return normalny_; }
  bool CzyTimer2Wlaczony() const override { return timer2_; }
  void UstawTimer2(bool wlaczony) override { timer2_ = wlaczony; }
  void Odmaluj() override { ++odmalowania_; }
  // Unloads the window (also what its close box does) and tells the main window; a window that
  // is not open stays as it is.
  void Zamknij() override;

  // What the front-end reports. TykniecieTimer2 is a tick of the window system's timer: it runs
  // Timer2_Timer only while Timer2 is on.
  void TykniecieTimer2();
  void Timer2_Timer();
  // The user chose row `wiersz` of the list (-1: none).
  void List1_Click(int wiersz);
  // A double-click on the window's own surface.
  void Form_DblClick();
  // The window minimised or maximised (false), or back in its normal state (true).
  void ZmianaStanuOkna(bool normalny);
  // The theory's command: the line and its row shown or hidden.
  void UstawWidocznoscTeorii(bool widoczna);

  // What the front-end shows.
  const TrescOknaStatystyk& Tresc() const { return tresc_; }
  const std::vector<std::string>& List1() const { return list1_; }
  int List1Wybrany() const { return list1Wybrany_; }
  bool CzyTeoriaWidoczna() const { return teoriaWidoczna_; }
  unsigned Wersja() const { return wersja_; }
  unsigned Zaladowania() const { return zaladowania_; }
  unsigned Odmalowania() const { return odmalowania_; }

  // The decimal separator of the number texts ('.' unless set); a front-end sets the user's.
  char SeparatorDziesietny() const { return separator_; }
  void setSeparatorDziesietny(char separator) { separator_ = separator; }

  const Statystyka& statystyka() const { return statystyka_; }

 private:
  void Zaladuj();
  // The controls' content before loading, and again after unloading.
  void StanPoczatkowy();
  // Aktualizacja where nothing may escape to the front-end: loading and the tick.
  void Odswiez();
  // The theory's line and row for the histogram just counted.
  void Teoria(const Gaz& vGaz, const std::string& vWielkosc, const TabelaHistogramu& h,
              TrescWykresu& wykres) const;
  void Zmieniono() { ++wersja_; }
  // The list's text of the quantity chosen; empty when none is.
  std::string WybranaWielkosc() const;

  Symulacja& s_;
  StanAnimacji& glowne_;
  Statystyka statystyka_;
  char separator_ = '.';
  bool zaladowane_ = false;
  bool widoczne_ = false;
  bool normalny_ = true;
  bool timer2_ = false;
  bool teoriaWidoczna_ = true;  // shown at the start: the program keeps no settings
  TrescOknaStatystyk tresc_;
  std::vector<std::string> list1_;
  int list1Wybrany_ = -1;
  unsigned wersja_ = 0;
  unsigned zaladowania_ = 0;
  unsigned odmalowania_ = 0;
};

// The chart's plot area inside the chart control, in twips from its top left corner (see
// WygladWykresu).
struct ObszarWykresu {
  double lewo, gora, prawo, dol;
};
ObszarWykresu ObszarWykresuStatystyk();

// Where the statistics window opens at each load, for a window of that outer size: its designed
// place, or just right of the main window's frame (glowne) where the main window reaches over
// that place, so that the two never overlap. On a screen whose free area (ekran) is known, the
// window opens wholly inside it: the first of those places, then below and left of the main
// window, moved inside, that covers no part of the main window; the designed place moved inside
// when none does.
PunktPikseli MiejsceOknaStatystyk(const ProstokatPikseli& glowne, int szerokosc, int wysokosc,
                                  double dpi,
                                  const std::optional<ProstokatPikseli>& ekran = std::nullopt);

}  // namespace kinemol
