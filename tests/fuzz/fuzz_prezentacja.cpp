// A presentation with arbitrary settings through KolekcjaPrezentacji::Add, its set-up, up to
// 1000 steps and every statistic of each gas after each step.
//
// Input: the 28 numeric arguments of Add in order (each a selector byte and a 16- or 32-bit
// value, see DaneFuzz::Liczba), vTypRozproszen, the name, the description and the key (each a
// length byte and the bytes), a byte that asks for a second Add under the same key, and a 16-bit
// number of steps (taken modulo 1001).
//
// Properties: Add, the set-up and each statistic either fail with one of their documented errors
// and change nothing, or succeed; a step fails with nothing but OverflowError (the run then
// stops, as the window's animation does); no stored value becomes NaN or infinite; every
// histogram counts every particle of its gas exactly once. Reads outside an array are the
// sanitizers' to catch (the fuzz build also checks every std::vector index). Large gases get
// fewer steps (see kBudzetPracy).
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "engine/symulacja.h"
#include "fuzz/dane_fuzz.h"
#include "statistics/statystyka.h"
#include "support/odcisk_stanu.h"
#include "support/recording_sink.h"

namespace kinemol::fuzz {
namespace {

// The pair tests and particle visits one input may cost: a large gas gets fewer steps, one too
// large for a single step only its set-up and statistics, so that an input runs in well under a
// second under the sanitizers. (Long runs are the soak's.)
constexpr double kBudzetPracy = 1e6;
constexpr int kMaksKrokow = 1000;

const std::array<std::string, 7> kWielkosci = {"V", "V2", "Vx", "Vy", "X", "Y", "v"};

void SprawdzStanSkonczony(const Symulacja& s) {
  const auto rozmiar = static_cast<std::size_t>(s.IloscCzastek()) + 1;
  for (const auto* t : {&s.PolozenieX, &s.PolozenieY, &s.PredkoscX, &s.PredkoscY}) {
    KINEMOL_WYMAGAJ(t->size() == rozmiar, "a particle array does not match IloscCzastek");
    KINEMOL_WYMAGAJ(Skonczone(*t), "a particle value is NaN or infinite");
  }
  for (float f : {s.PolozenieTloka, s.PredkoscTloka, s.MasaTloka, s.SredniaPredkosc,
                  s.MarginesKroku, s.WspZderzeniaGazow}) {
    KINEMOL_WYMAGAJ(std::isfinite(f), "a piston or run-wide value is NaN or infinite");
  }
}

// Everything a Statystyka reports, to see that a failed call changed none of it.
std::vector<float> Figury(const Statystyka& st) {
  return {st.Srednia(),
          st.Minimum(),
          st.Maksimum(),
          st.OdchylenieStand(),
          st.SumaKwadratow(),
          st.Suma(),
          static_cast<float>(st.LiczbaCzastek()),
          static_cast<float>(st.IPocz()),
          static_cast<float>(st.IKonc()),
          st.MinimumDostepne(),
          st.SzerPrzedzialu(),
          st.NajdalszyPrzedzialNaWykresie(),
          static_cast<float>(st.LiczbaPrzedzialow())};
}

// The documented errors of Statystyka: particles outside the arrays, a figure beyond single
// precision, a histogram that cannot follow its Ustaw or has no room.
template <typename Wywolanie>
bool UdanaStatystyka(Wywolanie&& wywolanie) {
  return Udane<std::out_of_range, OverflowError, std::logic_error>(wywolanie);
}

void SprawdzStatystyki(Statystyka& st, const Symulacja& s, const Gaz& gaz) {
  const auto [pierwsza, ostatnia] = s.ZakresCzastek(gaz);
  const std::int32_t czastek = std::max(0, ostatnia - pierwsza + 1);
  for (const std::string& w : kWielkosci) {
    const std::vector<float> przed = Figury(st);
    if (!UdanaStatystyka([&] { st.Ustaw(gaz, w); })) {
      KINEMOL_WYMAGAJ(TeSameBity(przed, Figury(st)), "a failed Ustaw(" + w + ") changed figures");
      continue;
    }
    for (float f : Figury(st)) KINEMOL_WYMAGAJ(std::isfinite(f), "a figure of " + w + " is NaN");
    KINEMOL_WYMAGAJ(st.LiczbaCzastek() == czastek, "LiczbaCzastek of " + w + " is not the gas's");
    KINEMOL_WYMAGAJ(st.OdchylenieStand() >= 0, "a negative standard deviation of " + w);
    if (czastek > 0 && w != "v") {
      KINEMOL_WYMAGAJ(st.Minimum() <= st.Maksimum(), "Minimum above Maksimum of " + w);
    }

    const std::vector<float> poUstaw = Figury(st);
    TabelaHistogramu h;
    if (!UdanaStatystyka([&] { h = st.getHistogram(w); })) {
      KINEMOL_WYMAGAJ(TeSameBity(poUstaw, Figury(st)), "a failed getHistogram changed figures");
      continue;
    }
    std::int64_t suma = 0;
    for (const auto& k : h) {
      if (k) {
        KINEMOL_WYMAGAJ(*k > 0, "a histogram entry holds a count of 0 or less");
        suma += *k;
      }
    }
    const bool liczy = w != "V2" && w != "v";
    KINEMOL_WYMAGAJ(suma == (liczy ? czastek : 0), "the histogram of " + w + " counts " +
                                                       std::to_string(suma) + " of " +
                                                       std::to_string(czastek) + " particles");
    KINEMOL_WYMAGAJ(std::isfinite(st.SzerPrzedzialu()), "SzerPrzedzialu of " + w + " is NaN");
  }
}

double KosztKroku(const Symulacja& s) {
  auto ilosc = [&s](const Gaz& g) {
    const auto [p, k] = s.ZakresCzastek(g);
    return static_cast<double>(std::max(0, k - p + 1));
  };
  const double n1 = ilosc(s.Gaz1);
  const double n2 = s.LiczbaGazow == 2 ? ilosc(s.Gaz2) : 0;
  double pary = 0;
  if (s.FlagiRozproszen & UstawieniaPrezentacji::kRozproszeniaGaz1) pary += n1 * n1 / 2;
  if (s.FlagiRozproszen & UstawieniaPrezentacji::kRozproszeniaGaz2) pary += n2 * n2 / 2;
  if (s.FlagiRozproszen & UstawieniaPrezentacji::kRozproszeniaMiedzy) pary += n1 * n2;
  return pary + 20 * (n1 + n2) + 1;
}

}  // namespace
}  // namespace kinemol::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kinemol;
  using namespace kinemol::fuzz;
  DaneFuzz d(data, size);
  std::array<std::int32_t, 28> a{};
  for (auto& x : a) x = d.Liczba();
  const std::uint8_t typ = d.Bajt();
  const std::string nazwa = d.Tekst();
  const std::string opis = d.Tekst();
  const std::string klucz = d.Tekst();
  const bool drugiRaz = d.Flaga();
  const int krokow = static_cast<std::uint16_t>(d.Int16()) % (kMaksKrokow + 1);

  testing::RecordingSink komunikaty;
  Symulacja s(komunikaty);
  Main(s);
  s.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);  // what creating the main window does

  auto dodaj = [&] {
    return s.Prezentacje.Add(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10],
                             a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20],
                             a[21], a[22], a[23], a[24], a[25], a[26], a[27], typ, nazwa, opis,
                             klucz);
  };
  KolekcjaPrezentacji::Element p;
  const std::int32_t przed = s.Prezentacje.Count();
  if (!Udane<OverflowError, DuplicateKeyError>([&] { p = dodaj(); })) {
    KINEMOL_WYMAGAJ(s.Prezentacje.Count() == przed, "a failed Add appended a record");
    return 0;
  }
  KINEMOL_WYMAGAJ(s.Prezentacje.Count() == przed + 1, "Add did not append one record");
  KINEMOL_WYMAGAJ(s.Prezentacje.Item(przed + 1) == p, "Add returned another record than Item");
  if (drugiRaz) {
    const bool udane = Udane<DuplicateKeyError>([&] { dodaj(); });
    KINEMOL_WYMAGAJ(udane == klucz.empty(), "a second Add under a key was not refused");
    KINEMOL_WYMAGAJ(s.Prezentacje.Count() == przed + 1 + (udane ? 1 : 0),
                    "a refused Add changed the collection");
    if (!klucz.empty()) KINEMOL_WYMAGAJ(s.Prezentacje.Item(klucz) == p, "the key lost its record");
  }

  const std::uint64_t odcisk = testing::OdciskSymulacji(s);
  const std::int16_t iloscPrzed = s.IloscCzastek();
  if (!Udane<InvalidPresentationError, OverflowError>([&] { s.UstawPrezentacje(*p); })) {
    KINEMOL_WYMAGAJ(testing::OdciskSymulacji(s) == odcisk && s.IloscCzastek() == iloscPrzed,
                    "a refused set-up changed the simulation");
    return 0;
  }
  SprawdzStanSkonczony(s);

  Statystyka st1(s.Czastki());
  Statystyka st2(s.Czastki());
  auto sprawdzStatystyki = [&] {
    SprawdzStatystyki(st1, s, s.Gaz1);
    if (s.LiczbaGazow == 2) SprawdzStatystyki(st2, s, s.Gaz2);
  };
  sprawdzStatystyki();
  const int kroki = static_cast<int>(std::min<double>(krokow, kBudzetPracy / KosztKroku(s)));
  for (int k = 0; k < kroki; ++k) {
    const bool udany = Udane<OverflowError>([&] { s.KrokSymulacji(); });
    SprawdzStanSkonczony(s);
    sprawdzStatystyki();
    if (!udany) break;  // the window stops the animation there
  }
  return 0;
}
