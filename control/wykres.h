#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "statistics/statystyka.h"

// What the statistics window's chart shows, computed apart from any chart component: the bars,
// the count axis, the theory's line and its row, and the histogram as text.

namespace kinemol {

// The count axis's scale: from 0 to gora in steps of krok, both whole round numbers.
struct PodzialkaOsi {
  double gora = 5;
  double krok = 1;
  bool operator==(const PodzialkaOsi&) const = default;
};

// A scale for counts up to najwyzszy: a step of 1, 2 or 5 times a power of ten, at most five
// steps, and some room above the highest count; at least 0 to 5 in steps of 1.
PodzialkaOsi PodzialkaLicznosci(double najwyzszy);

// The chart's content. One bar per histogram entry, in table order, an empty entry as a bar of
// height 0; the theory's expected count for each entry (none when it has no line); the row under
// the window that names the theory and how far the bars are from it, or says why there is none.
struct TrescWykresu {
  std::vector<double> slupki;
  std::vector<double> teoria;
  std::string opisTeorii;
  // The chart told in words, for a screen reader: the quantity and its largest interval.
  std::string opis;
  // Scaled to hold the bars, and the theory's line too while it is shown.
  PodzialkaOsi os;
  bool operator==(const TrescWykresu&) const = default;
};

// How the chart looks, in every front-end. Colours as 0x00BBGGRR, lengths in twips unless said.
struct WygladWykresu {
  // The chart's own background and its scale's text: the same in every colour scheme.
  std::int32_t kolorTla;
  std::int32_t kolorTekstu;
  std::int32_t kolorSlupkow;
  std::int32_t kolorTeorii;  // red against the blue bars
  std::int32_t kolorSiatki;
  std::int32_t kolorOsi;
  double szerokoscSlupka;  // of its interval's width
  // The plot area's margins inside the chart, above and below; across, it spans from the middle
  // of the left label under the chart to the middle of the right one, so that those labels
  // stand at the ends of the scale.
  int marginesGorny, marginesDolny;
  int gruboscTeorii;      // the theory's line, in pixels
  int srednicaZnacznika;  // the theory's marker at each entry, in pixels
  // The grid line across the bars' axis after every so many intervals: 5 past 25 intervals.
  int KrokSiatki(std::size_t przedzialy) const { return przedzialy > 25 ? 5 : 1; }
};

inline constexpr WygladWykresu kWygladWykresu{
    .kolorTla = 0xFFFFFF,
    .kolorTekstu = 0x000000,
    .kolorSlupkow = 0xBF5F1F,
    .kolorTeorii = 0x2020D0,
    .kolorSiatki = 0xD8D8D8,
    .kolorOsi = 0x606060,
    .szerokoscSlupka = 0.8,
    .marginesGorny = 150,
    .marginesDolny = 90,
    .gruboscTeorii = 2,
    .srednicaZnacznika = 4,
};

// The bar heights of a histogram table.
std::vector<double> WysokosciSlupkow(const TabelaHistogramu& h);

// The count axis for those bars, and the line when it is shown.
PodzialkaOsi OsLicznosci(const std::vector<double>& slupki, const std::vector<double>& teoria,
                         bool zTeoria);

// A histogram table as the statistics window prints it: "1-2: 499" for each entry but the last
// (the count left out for an empty entry), lines ending in CR LF, then "30- ...:499" for the last
// with no line break after it. An empty table gives an empty text.
std::string HistogramJakoTekst(const TabelaHistogramu& h);

// The chart in words: the quantity's name, the interval with the most particles (named as the
// histogram's text names it, "10-11"; the first of them where several have as many) and what the
// count axis measures.
std::string OpisWykresu(const std::string& wielkosc, const TrescWykresu& w);

// The theory's row: the distribution's name and the difference as a percentage of the particles
// ("Teoria: rozkład Maxwella 2D; największa różnica dystrybuant: 4,5% cząstek"); the name alone
// when there is no difference to give, nothing when there is no name.
std::string OpisZgodnosci(const std::string& nazwaRozkladu, std::optional<double> roznica,
                          char separator);

// The row when the expected counts of that quantity could not be computed: the reason.
std::string OpisBleduTeorii(const std::string& symbol, const std::string& powod);

}  // namespace kinemol
