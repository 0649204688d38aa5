/*
 * Turns histogram tables into bar heights, a count axis and the texts that describe the chart. The
 * highest bar, and the theory's highest value when it is shown, decides the axis top and step. The
 * description in words reads the finished bars and axis, and its wording comes from the catalogue.
 */
#include "control/wykres.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"
#include "control/opis_rysunku.h"
#include "control/teksty.h"
#include "control/teksty_wielkosci.h"
#include "statistics/formatowanie.h"

namespace kinemol {

namespace {
// Below this many particles the count axis keeps a fixed top, so its ticks stay whole numbers.
constexpr double kNajmniejszaSkalaLicznosci = 5;
constexpr double kNajwiecejKrokow = 5;
// Room above the highest bar, so that it does not touch the top of the chart.
constexpr double kZapasNadSlupkiem = 1.1;
}  // namespace

PodzialkaOsi PodzialkaLicznosci(double najwyzszy) {
  const double cel = najwyzszy * kZapasNadSlupkiem;
  // Written as a negation so that NaN also gets the fixed axis. An infinite target must stop here
  // too: no step would ever cover it, and the loop below would not end.
  if (!(cel > kNajmniejszaSkalaLicznosci) || !std::isfinite(cel)) {
    return {kNajmniejszaSkalaLicznosci, 1};
  }
  // Tries steps 1, 2, 5, 10, 20, 50, ... and takes the first that covers the target in at most
  // five. A highest bar of 23 gives 25.3: step 5 needs 6, step 10 needs 3, so the axis ends at 30.
  for (double potega = 1;; potega *= 10) {
    for (const double mnoznik : {1.0, 2.0, 5.0}) {
      const double krok = mnoznik * potega;
      const double kroki = std::ceil(cel / krok);
      if (kroki <= kNajwiecejKrokow) return {kroki * krok, krok};
    }
  }
}

std::vector<double> WysokosciSlupkow(const TabelaHistogramu& h) {
  std::vector<double> wysokosci;
  wysokosci.reserve(h.size());
  for (const auto& wpis : h) wysokosci.push_back(wpis ? static_cast<double>(*wpis) : 0.0);
  return wysokosci;
}

PodzialkaOsi OsLicznosci(const std::vector<double>& slupki, const std::vector<double>& teoria,
                         bool zTeoria) {
  // Starting from 0 gives an empty chart the fixed axis.
  double najwyzszy = 0;
  for (double s : slupki) najwyzszy = std::max(najwyzszy, s);
  if (zTeoria) {
    for (double t : teoria) najwyzszy = std::max(najwyzszy, t);
  }
  return PodzialkaLicznosci(najwyzszy);
}

namespace {

// Entry i of n as the histogram's text names it: "1-2", ..., "30- ..." for the last.
std::string NazwaPrzedzialu(std::size_t i, std::size_t n) {
  const std::string numer = std::to_string(i + 1);
  return i + 1 < n ? numer + "-" + std::to_string(i + 2) : numer + "- ...";
}

}  // namespace

std::string HistogramJakoTekst(const TabelaHistogramu& h) {
  std::string tekst;
  for (std::size_t i = 0; i < h.size(); ++i) {
    // An entry with no value leaves the place after its colon blank, while a counted zero prints
    // "0".
    const std::string liczba = h[i] ? std::to_string(*h[i]) : std::string();
    tekst +=
        NazwaPrzedzialu(i, h.size()) + (i + 1 < h.size() ? ": " + liczba + "\r\n" : ":" + liczba);
  }
  return tekst;
}

std::string OpisWykresu(const std::string& wielkosc, const TrescWykresu& w) {
  const std::vector<double>& s = w.slupki;
  const auto najwiekszy = std::max_element(s.begin(), s.end());  // the first of the highest
  // The end test comes first: with no bars the iterator is end() and must not be dereferenced.
  std::string opis =
      najwiekszy == s.end() || *najwiekszy <= 0
          ? Tekst(IdTekstu::kOpisPustegoWykresu, {wielkosc})
          : Tekst(IdTekstu::kOpisWykresu,
                  {wielkosc,
                   NazwaPrzedzialu(static_cast<std::size_t>(najwiekszy - s.begin()), s.size()),
                   std::to_string(std::lround(*najwiekszy)),
                   Czastek(static_cast<std::int32_t>(std::lround(*najwiekszy)))});
  return opis + " " +
         Tekst(IdTekstu::kOpisOsiLicznosci,
               {std::to_string(std::lround(w.os.gora)), std::to_string(std::lround(w.os.krok))});
}

std::string OpisZgodnosci(const std::string& nazwaRozkladu, std::optional<double> roznica,
                          char separator) {
  if (nazwaRozkladu.empty()) return {};
  if (!roznica) return Tekst(IdTekstu::kOpisTeorii, {nazwaRozkladu});
  // A percentage to one decimal place, with no trailing zero.
  const double procent = roundToInt32(*roznica * 1000) / 10.0;
  // Rounding happens in tenths of a percent: a difference of 0.0734 becomes 73.4, then 73, then
  // 7.3.
  return Tekst(IdTekstu::kOpisTeoriiZRoznica, {nazwaRozkladu, TekstLiczby(procent, separator)});
}

std::string OpisBleduTeorii(const std::string& symbol, const std::string& powod) {
  // Empty for a symbol without a distribution; the general word then keeps the sentence whole.
  const std::string nazwa = NazwaRozkladu(symbol);
  return Tekst(IdTekstu::kOpisBleduTeorii,
               {nazwa.empty() ? std::string(Tekst(IdTekstu::kRozkladBezNazwy)) : nazwa, powod});
}

}  // namespace kinemol
