// The Gaz setters with arbitrary values, one operation after another.
//
// Input: a sequence of operations, each an operation byte followed by its arguments (see Krok).
//
// Properties: a rejected NumPocz or NumKonc shows exactly its message and keeps every field; an
// accepted one follows its rule; R and Masa store the absolute value; Ustaw stores all six
// fields unchanged or, for a number outside 16 bits, fails with OverflowError and keeps them
// all; Ilosc is NumKonc - NumPocz + 1 or an OverflowError.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "common/rounding.h"
#include "engine/gaz.h"
#include "fuzz/dane_fuzz.h"
#include "support/recording_sink.h"

namespace kinemol::fuzz {
namespace {

// What the gas should hold, kept beside it.
struct Model {
  std::int16_t numPocz = 0;
  std::int16_t numKonc = 0;
  std::int32_t kolor = 0;
  float masa = 0;
  float r = 0;
  bool czyWyswietl = false;
};

void Porownaj(const Gaz& g, const Model& m, const char* po) {
  const std::string kontekst = std::string(" after ") + po;
  KINEMOL_WYMAGAJ(g.NumPocz() == m.numPocz, "NumPocz" + kontekst);
  KINEMOL_WYMAGAJ(g.NumKonc() == m.numKonc, "NumKonc" + kontekst);
  KINEMOL_WYMAGAJ(g.Kolor() == m.kolor, "Kolor" + kontekst);
  KINEMOL_WYMAGAJ(TeSameBity(g.Masa(), m.masa), "Masa" + kontekst);
  KINEMOL_WYMAGAJ(TeSameBity(g.R(), m.r), "R" + kontekst);
  KINEMOL_WYMAGAJ(g.CzyWyswietl() == m.czyWyswietl, "CzyWyswietl" + kontekst);
}

void Krok(DaneFuzz& d, Gaz& g, Model& m, testing::RecordingSink& komunikaty) {
  const std::size_t komunikatow = komunikaty.komunikaty.size();
  std::optional<Kod> oczekiwany;  // the message this operation must show, if any
  const char* nazwa = "";
  switch (d.Bajt() % 8) {
    case 0: {
      nazwa = "setNumPocz";
      const std::int16_t v = d.Int16();
      g.setNumPocz(v);
      if (v > Gaz::kLimitCzastek || v < 0) {
        oczekiwany = Kod::kNieprawidloweDaneLimitu;
      } else {
        m.numPocz = v;
      }
      break;
    }
    case 1: {
      nazwa = "setNumKonc";
      const std::int16_t v = d.Int16();
      g.setNumKonc(v);
      if (v > Gaz::kLimitCzastek) {
        oczekiwany = Kod::kZaDuzoCzastek;
      } else {
        m.numKonc = v > m.numPocz ? v : m.numPocz;
      }
      break;
    }
    case 2: {
      nazwa = "setR";
      const float v = d.Float();
      g.setR(v);
      m.r = std::fabs(v);
      break;
    }
    case 3: {
      nazwa = "setMasa";
      const float v = d.Float();
      g.setMasa(v);
      m.masa = std::fabs(v);
      break;
    }
    case 4: {
      nazwa = "setKolor";
      const std::int32_t v = d.Int32();
      g.setKolor(v);
      m.kolor = v;
      break;
    }
    case 5: {
      nazwa = "setCzyWyswietl";
      const bool v = d.Flaga();
      g.setCzyWyswietl(v);
      m.czyWyswietl = v;
      break;
    }
    case 6: {
      nazwa = "Ustaw";
      const float masa = d.Float();
      const std::int32_t kolor = d.Int32();
      const std::int32_t pocz = d.Liczba();
      const std::int32_t konc = d.Liczba();
      const float r = d.Float();
      const bool pokaz = d.Flaga();
      const bool miesci =
          pocz >= INT16_MIN && pocz <= INT16_MAX && konc >= INT16_MIN && konc <= INT16_MAX;
      const bool udane = Udane<OverflowError>([&] { g.Ustaw(masa, kolor, pocz, konc, r, pokaz); });
      KINEMOL_WYMAGAJ(udane == miesci, "Ustaw refused a 16-bit range or took a wider one");
      if (udane)
        m = {static_cast<std::int16_t>(pocz),
             static_cast<std::int16_t>(konc),
             kolor,
             masa,
             r,
             pokaz};
      break;
    }
    default: {
      nazwa = "Ilosc";
      const std::int32_t ilosc = static_cast<std::int32_t>(m.numKonc) - m.numPocz + 1;
      std::int16_t wynik = 0;
      const bool udane = Udane<OverflowError>([&] { wynik = g.Ilosc(); });
      KINEMOL_WYMAGAJ(udane == (ilosc >= INT16_MIN && ilosc <= INT16_MAX),
                      "Ilosc failed inside 16 bits or succeeded outside them");
      if (udane) KINEMOL_WYMAGAJ(wynik == ilosc, "Ilosc is not NumKonc - NumPocz + 1");
      break;
    }
  }
  if (!oczekiwany) {
    KINEMOL_WYMAGAJ(komunikaty.komunikaty.size() == komunikatow,
                    std::string(nazwa) + " showed a message for an accepted value");
  } else {
    KINEMOL_WYMAGAJ(komunikaty.komunikaty.size() == komunikatow + 1 &&
                        komunikaty.komunikaty.back() == (Komunikat{*oczekiwany, {}}),
                    std::string(nazwa) + " did not show exactly its message");
  }
  Porownaj(g, m, nazwa);
}

}  // namespace
}  // namespace kinemol::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kinemol;
  fuzz::DaneFuzz d(data, size);
  testing::RecordingSink komunikaty;
  Gaz g(komunikaty);
  fuzz::Model m;
  fuzz::Porownaj(g, m, "creation");
  while (!d.Koniec()) fuzz::Krok(d, g, m, komunikaty);
  return 0;
}
