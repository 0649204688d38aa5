// The geometry types built from arbitrary tables, then worked on by their operations.
//
// Input: a sequence of operations, each an operation byte followed by its arguments: a table
// (a count byte, then that many floats, any bit pattern) for the table operations, finite floats
// for the others.
//
// Properties: a table too short is refused with std::invalid_argument and one holding a number
// that is not finite with OverflowError, the object unchanged either way; otherwise doTabeli
// gives the table back (a direction: the unit vector along it, or the zero direction). Every
// other operation either fails with OverflowError or UndefinedResultError and leaves its object
// as it was, or leaves it, and returns, finite numbers only.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "fuzz/dane_fuzz.h"
#include "geometry/kierunek.h"
#include "geometry/macierz.h"
#include "geometry/prosta.h"
#include "geometry/punkt.h"
#include "geometry/undefined_result_error.h"
#include "geometry/wektor.h"
#include "support/recording_sink.h"

namespace kinemol::fuzz {
namespace {

struct Obiekty {
  Wektor w1, w2;
  Kierunek k;
  Macierz m;
  Punkt pt;
  Prosta pr;
};

// Builds an object from a table: refused (object unchanged) for a short table or one that holds a
// number that is not finite among those read. True when the table was taken.
template <typename T, typename Wczytaj>
bool ZTabeli(T& obiekt, const std::vector<float>& tabela, std::size_t potrzeba, Wczytaj wczytaj,
             const char* nazwa) {
  const auto przed = obiekt.doTabeli();
  const std::span<const float> widok(tabela);
  bool krotka = false, nieskonczona = false;
  try {
    wczytaj(obiekt, widok);
  } catch (const std::invalid_argument&) {
    krotka = true;
  } catch (const OverflowError&) {
    nieskonczona = true;
  }
  const std::string kto = nazwa;
  KINEMOL_WYMAGAJ(krotka == (tabela.size() < potrzeba), kto + ": a short table or not refused");
  if (krotka || nieskonczona) {
    KINEMOL_WYMAGAJ(TeSameBity(przed, obiekt.doTabeli()), kto + ": a refused table changed it");
  }
  if (krotka) return false;
  const std::size_t czytane = std::min(tabela.size(), przed.size());
  KINEMOL_WYMAGAJ(nieskonczona == !Skonczone(widok.first(czytane)),
                  kto + ": a number that is not finite was not refused, or a finite one was");
  return !nieskonczona;
}

// A table taken is read back unchanged, what it did not give being zero.
template <typename T>
void SprawdzOdczyt(const T& obiekt, const std::vector<float>& tabela, const char* nazwa) {
  const auto t = obiekt.doTabeli();
  for (std::size_t i = 0; i < t.size(); ++i) {
    const float oczekiwana = i < tabela.size() ? tabela[i] : 0.0f;
    KINEMOL_WYMAGAJ(TeSameBity(t[i], oczekiwana),
                    std::string(nazwa) + ": doTabeli does not give the table back");
  }
}

// An operation on one object that may only fail with the documented errors, leaving the object
// as it was; on success the object and the result are finite.
template <typename T, typename Dzialanie>
void Dzialaj(T& obiekt, Dzialanie dzialanie, const char* nazwa) {
  const auto przed = obiekt.doTabeli();
  float wynik = 0;
  const bool udane = Udane<OverflowError, UndefinedResultError>([&] { wynik = dzialanie(obiekt); });
  const std::string kto = nazwa;
  if (!udane) {
    KINEMOL_WYMAGAJ(TeSameBity(przed, obiekt.doTabeli()), kto + " failed and changed its object");
    return;
  }
  KINEMOL_WYMAGAJ(std::isfinite(wynik), kto + " returned a number that is not finite");
  KINEMOL_WYMAGAJ(Skonczone(obiekt.doTabeli()), kto + " stored a number that is not finite");
}

// An argument of the operations: any finite float (infinities and NaN become the largest finite
// value); tables are where numbers that are not finite are refused.
float Argument(DaneFuzz& d) {
  const float f = d.Float();
  return std::isfinite(f) ? f : std::copysign(std::numeric_limits<float>::max(), f);
}

std::vector<float> Tabela(DaneFuzz& d) {
  std::vector<float> t(d.Bajt() % 6);
  for (float& f : t) f = d.Float();
  return t;
}

void Krok(DaneFuzz& d, Obiekty& o, MessageSink& komunikaty) {
  switch (d.Bajt() % 12) {
    case 0: {
      const auto t = Tabela(d);
      if (ZTabeli(
              o.w1, t, 2, [](Wektor& w, auto v) { w.zTabeliMe(v); }, "Wektor.zTabeliMe")) {
        SprawdzOdczyt(o.w1, t, "Wektor");
      }
      break;
    }
    case 1: {
      const auto t = Tabela(d);
      if (ZTabeli(
              o.m, t, 4, [](Macierz& m, auto v) { m.zTabeliMe(v); }, "Macierz.zTabeliMe")) {
        SprawdzOdczyt(o.m, t, "Macierz");
      }
      break;
    }
    case 2: {
      const auto t = Tabela(d);
      if (ZTabeli(
              o.pt, t, 2, [](Punkt& p, auto v) { p.zTabeli(v); }, "Punkt.zTabeli")) {
        SprawdzOdczyt(o.pt, t, "Punkt");
      }
      break;
    }
    case 3: {
      const auto t = Tabela(d);
      if (ZTabeli(
              o.pr, t, 2, [](Prosta& p, auto v) { p.zTabeli(v); }, "Prosta.zTabeli")) {
        SprawdzOdczyt(o.pr, t, "Prosta");
      }
      break;
    }
    case 4: {
      const auto t = Tabela(d);
      if (ZTabeli(
              o.k, t, 2, [](Kierunek& k, auto v) { k.zTabeliWekt(v); }, "Kierunek.zTabeliWekt")) {
        const double x = o.k.X(), y = o.k.Y();
        const double dlugosc = std::sqrt(x * x + y * y);
        if (t[0] == 0 && t[1] == 0) {
          KINEMOL_WYMAGAJ(o.k.CzyZero(), "the direction of a zero vector is not the zero one");
        } else {
          KINEMOL_WYMAGAJ(std::fabs(dlugosc - 1) < 1e-6, "a direction is not a unit vector");
          // Along the vector: the cross product vanishes and the scalar one is positive.
          const double tx = t[0], ty = t[1];
          const double skala = std::max(std::fabs(tx), std::fabs(ty));
          KINEMOL_WYMAGAJ(std::fabs(x * ty - y * tx) <= 1e-6 * skala && x * tx + y * ty > 0,
                          "a direction does not point along its vector");
        }
      }
      break;
    }
    case 5: {
      const float a = Argument(d);
      Dzialaj(
          o.w1,
          [&](Wektor& w) {
            w = w.Plus(o.w2).Razya(a);
            return 0.0f;
          },
          "Plus, Razya");
      Dzialaj(
          o.w1, [](Wektor& w) { return w.Modul(); }, "Modul");
      Dzialaj(
          o.w2, [&](Wektor& w) { return w.razyWektor(o.w1); }, "razyWektor");
      Dzialaj(
          o.w2, [](Wektor& w) { return w.WspolczynnikKierunkowy(); }, "WspolczynnikKierunkowy");
      Dzialaj(
          o.w2,
          [&](Wektor& w) {
            w.zSumyMe(w, o.w1);
            return 0.0f;
          },
          "zSumyMe");
      Dzialaj(
          o.w2, [](Wektor& w) { return w.KatRad() + w.KatSt(); }, "Wektor.Kat");
      break;
    }
    case 6:
      Dzialaj(
          o.w1, [&](Wektor& w) { return w.WspolrzednaRzutu(o.k); }, "WspolrzednaRzutu");
      Dzialaj(
          o.w2,
          [&](Wektor& w) {
            w.zRzutuMe(o.w1, o.k);
            return 0.0f;
          },
          "zRzutuMe");
      Dzialaj(
          o.w2,
          [&](Wektor& w) {
            w.zKierunkuiWspolrzednej(o.k, o.w1.X());
            return 0.0f;
          },
          "zKierunkuiWspolrzednej");
      Dzialaj(
          o.w1,
          [&](Wektor& w) {
            w.RzutujMe(o.k);
            return 0.0f;
          },
          "RzutujMe");
      break;
    case 7: {
      const float a = Argument(d);
      // Turning and reading the angle are checked apart: a turned direction whose angle in
      // degrees overflows has been turned, and the reading alone has failed.
      Dzialaj(
          o.k,
          [&](Kierunek& k) {
            k.PlusKat(a);
            return 0.0f;
          },
          "PlusKat");
      Dzialaj(
          o.k, [](Kierunek& k) { return k.rad() + k.st(); }, "Kierunek.Kat");
      Dzialaj(
          o.k, [](Kierunek& k) { return k.WspKier(); }, "WspKier");
      Dzialaj(
          o.k,
          [&](Kierunek& k) {
            k.zWektora(o.w1);
            return 0.0f;
          },
          "zWektora");
      break;
    }
    case 8: {
      const float a = Argument(d);
      Dzialaj(
          o.m,
          [&](Macierz& m) {
            m.RazyLiczbaMe(a);
            return 0.0f;
          },
          "RazyLiczbaMe");
      Dzialaj(
          o.m, [](Macierz& m) { return m.Det(); }, "Det");
      Dzialaj(
          o.m,
          [](Macierz& m) {
            m.ReverseMe();
            return 0.0f;
          },
          "ReverseMe");
      Dzialaj(
          o.m,
          [](Macierz& m) {
            Macierz kopia;
            kopia.PrzypiszMe(m);
            kopia.RazyMacierzMe(m);
            m.zSumyMe(m, kopia);
            return 0.0f;
          },
          "RazyMacierzMe");
      Dzialaj(
          o.w2,
          [&](Wektor& w) {
            w = o.w1.xMacierz(o.m);
            return 0.0f;
          },
          "xMacierz");
      Dzialaj(
          o.w1,
          [&](Wektor& w) {
            w.RazyMacierzMe(o.m);
            return 0.0f;
          },
          "RazyMacierzMe");
      break;
    }
    case 9: {
      Macierz odwrotna;
      Dzialaj(
          odwrotna,
          [&](Macierz& m) {
            const auto wynik = m.Odwrotnosc(o.m);
            if (wynik) KINEMOL_WYMAGAJ(Skonczone(wynik->doTabeli()), "an inverse is not finite");
            return 0.0f;
          },
          "Odwrotnosc");
      Dzialaj(
          o.m,
          [&](Macierz& m) {
            m.zKataMe(o.w1.X());
            return 0.0f;
          },
          "zKataMe");
      break;
    }
    case 10: {
      const float a = Argument(d), b = Argument(d);
      Dzialaj(
          o.pt,
          [&](Punkt& p) {
            p.ruch(a, b);
            return 0.0f;
          },
          "Punkt.ruch");
      Dzialaj(
          o.pt, [](Punkt& p) { return p.R(); }, "Punkt.R");
      Dzialaj(
          o.pt, [](Punkt& p) { return p.KatRad() + p.KatSt(); }, "Punkt.Kat");
      Dzialaj(
          o.k,
          [&](Kierunek& k) {
            k.zPunktu(o.pt, komunikaty);
            return 0.0f;
          },
          "zPunktu");
      Dzialaj(
          o.k,
          [&](Kierunek& k) {
            k.zProstej(o.pr);
            return 0.0f;
          },
          "zProstej");
      break;
    }
    default: {
      const float a = Argument(d);
      Dzialaj(
          o.pr, [&](Prosta& p) { return p.Y(a); }, "Prosta.Y");
      Dzialaj(
          o.pr, [&](Prosta& p) { return p.X(a); }, "Prosta.X");
      Dzialaj(
          o.pr, [](Prosta& p) { return p.OdlegloscOd0(); }, "OdlegloscOd0");
      Dzialaj(
          o.pr,
          [&](Prosta& p) {
            p.Move(a);
            return 0.0f;
          },
          "Prosta.Move");
      Punkt drugi;
      drugi.Ustaw(a, o.pt.Y());
      Dzialaj(
          o.pr,
          [&](Prosta& p) {
            p.zPktow(drugi, o.pt);
            return 0.0f;
          },
          "zPktow");
      Dzialaj(
          o.pr,
          [&](Prosta& p) {
            p.zWektora(o.w1, a);
            return 0.0f;
          },
          "Prosta.zWektora");
      break;
    }
  }
}

}  // namespace
}  // namespace kinemol::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kinemol::fuzz::DaneFuzz d(data, size);
  kinemol::testing::RecordingSink komunikaty;
  kinemol::fuzz::Obiekty o;
  while (!d.Koniec()) kinemol::fuzz::Krok(d, o, komunikaty);
  return 0;
}
