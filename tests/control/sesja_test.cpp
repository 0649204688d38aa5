// A scripted session of the main and the statistics window, with the picture and the statistics
// window's texts pinned by fingerprints after every step. The commands and ticks are called in
// a fixed order (no real timers), so the session is the same on every run; a changed fingerprint
// is a change of what the user sees.
//
// The session's fingerprints are kept in odciski_sesji.json beside this file, which the page's
// browser test replays the same session against. KINEMOL_WYPISZ_ODCISKI=1 prints the session's
// rows to paste over the steps there, and the primitives' table to paste over the constants
// below.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "control/odciski_sesji.h"  // generated from odciski_sesji.json
#include "control/program.h"
#include "statistics/zapis_dziesietny.h"
#include "support/odcisk_stanu.h"
#include "sysinfo/rejestr_w_pamieci.h"

namespace kinemol {
namespace {

// The significant digits of the theory's expected counts in the fingerprint.
constexpr std::int32_t kCyfrTeorii = 12;

// The window background of the desktop's default palette.
constexpr std::int32_t kTlo = 0xEFEFEF;

bool Wypisuj() { return std::getenv("KINEMOL_WYPISZ_ODCISKI") != nullptr; }

void DodajTekst(testing::OdciskStanu& o, const std::string& tekst) {
  for (char c : tekst) o.Dodaj(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
  o.Dodaj(0xFFFFFFFFu);
}

// A number as C's "%.<cyfr>g" writes it (that many significant digits, trailing zeros dropped,
// exponent form below 1e-4 and from 10^cyfr), without the sign of a zero. Made from the exact
// digits rather than by printf, whose texts differ between C libraries (Windows' writes three
// exponent digits).
std::string Liczba(double x, std::int32_t cyfr = 17) {
  if (x == 0) return "0";
  const ZapisDziesietny z = ZaokraglonyZapis(x, cyfr);
  std::string tekst = x < 0 ? "-" : "";
  const std::int32_t e = z.wykladnik;
  const auto n = static_cast<std::int32_t>(z.cyfry.size());
  if (e < -4 || e >= cyfr) {
    tekst += z.cyfry[0];
    if (n > 1) tekst += "." + z.cyfry.substr(1);
    const std::string wykladnik = std::to_string(e < 0 ? -e : e);
    tekst += std::string(e < 0 ? "e-" : "e+") + (wykladnik.size() < 2 ? "0" : "") + wykladnik;
  } else if (e < 0) {
    tekst += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + z.cyfry;
  } else if (n <= e + 1) {
    tekst += z.cyfry + std::string(static_cast<std::size_t>(e + 1 - n), '0');
  } else {
    tekst += z.cyfry.substr(0, static_cast<std::size_t>(e + 1)) + "." +
             z.cyfry.substr(static_cast<std::size_t>(e + 1));
  }
  return tekst;
}

// The same texts as glibc's printf, where that is the C library.
TEST(OdciskSesji, NumbersAreWrittenAsPrintfWritesThem) {
  for (const double x : {0.1, 1.0 / 3, 499.0, 1e22, 3.2581e-7, 1e-5, 0.0001, 12345678901234567.0,
                         1e17, 99999999999999999.0, -2.5, 123.456, -0.0}) {
    std::string oczekiwany;
#if defined(__GLIBC__)
    char tekst[40];
    std::snprintf(tekst, sizeof tekst, "%.17g", x == 0 ? 0.0 : x);
    oczekiwany = tekst;
#else
    GTEST_SKIP() << "printf's own texts are glibc's only";
#endif
    EXPECT_EQ(Liczba(x), oczekiwany) << x;
  }
}

std::uint64_t OdciskObrazu(const PowierzchniaRysowania& p) {
  testing::OdciskStanu o;
  o.Dodaj(static_cast<std::uint32_t>(p.SzerokoscUrzadzenia()));
  o.Dodaj(static_cast<std::uint32_t>(p.WysokoscUrzadzenia()));
  for (int y = 0; y < p.WysokoscUrzadzenia(); ++y) {
    for (int x = 0; x < p.SzerokoscUrzadzenia(); ++x) {
      o.Dodaj(static_cast<std::uint32_t>(p.KolorPikselaUrzadzenia(x, y)));
    }
  }
  return o.Wartosc();
}

struct Wpis {
  std::string nazwa;
  std::uint64_t obraz, teksty;
};

const auto& kOdciski = wzorce::kOdciskiSesji;

class SesjaTest : public ::testing::Test {
 protected:
  SesjaTest() {
    program.OknoStatystyk().setSeparatorDziesietny(',');
    glowne.Powierzchnia().UstawKolorTla(kTlo);
    program.Uruchom();
  }

  void Tykniecia(int n) {
    for (int i = 0; i < n; ++i) glowne.TykniecieTimer1();
  }
  void Odswiezenie() { statystyki.TykniecieTimer2(); }
  std::uint64_t Teksty() {
    testing::OdciskStanu o;
    DodajTekst(o, glowne.Tytul());
    for (const PozycjaMenu& p : glowne.Menu()) DodajTekst(o, p.podpis);
    const TrescOknaStatystyk& t = statystyki.Tresc();
    DodajTekst(o, t.tytul);
    DodajTekst(o, statystyki.CzyWidoczne() ? "1" : "0");
    for (const std::string& s : t.lblNaWykresie) DodajTekst(o, s);
    for (const std::string* s :
         {&t.lblLiczbaCzastek, &t.lblSrednia, &t.lblMaksimum, &t.lblOdchylenieStand, &t.lblMinimum,
          &t.lblSzerokoscPrzedzialu, &t.lblSumaKwadratow, &t.wykres.opisTeorii}) {
      DodajTekst(o, *s);
    }
    DodajTekst(o, t.text1);
    DodajTekst(o, std::to_string(statystyki.List1Wybrany()));
    for (double h : t.wykres.slupki) DodajTekst(o, Liczba(h));
    // The expected counts come from the C library's exp and erf, whose last bits differ between
    // platforms: 12 digits are far more than the line on the chart shows, and the same
    // everywhere.
    for (double y : t.wykres.teoria) DodajTekst(o, Liczba(y, kCyfrTeorii));
    return o.Wartosc();
  }
  void Punkt(const char* nazwa) {
    odciski.push_back({nazwa, OdciskObrazu(glowne.Powierzchnia()), Teksty()});
  }

  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  Program program{rejestr, system, system, {}};
  frmAnimacja& glowne = program.OknoGlowne();
  frmWykres& statystyki = program.OknoStatystyk();
  std::vector<Wpis> odciski;
};

TEST_F(SesjaTest, PictureAndTextsOfAScriptedSession) {
  glowne.Form_Resize(400, 300, 1);
  Punkt("start-up");
  glowne.Wybierz({Polecenie::mnuStartStop});
  Tykniecia(5);
  Punkt("Start, 5 ticks");
  glowne.Wybierz({Polecenie::mnuPrezentacja, 1});
  Tykniecia(5);
  Punkt("presentation 1, 5 ticks");
  glowne.Wybierz({Polecenie::mnuStat});
  Odswiezenie();
  Tykniecia(2);
  Punkt("statistics shown");
  glowne.Wybierz({Polecenie::mnuPrezentacja, 3});
  Tykniecia(5);
  Odswiezenie();
  Punkt("presentation 3, 5 ticks");
  glowne.Wybierz({Polecenie::mnuUkrywanie});
  Tykniecia(3);
  Punkt("Ukryj, 3 ticks");
  glowne.Wybierz({Polecenie::mnuUkrywanie});
  Tykniecia(3);
  Punkt("Wyswietl, 3 ticks");
  glowne.Wybierz({Polecenie::mnuStat});
  glowne.Wybierz({Polecenie::mnuPrezentacja, 5});
  Tykniecia(5);
  Odswiezenie();
  Punkt("statistics hidden, presentation 5, 5 ticks");
  glowne.Wybierz({Polecenie::mnuStat});
  Odswiezenie();
  glowne.Wybierz({Polecenie::mnuRestart});
  Tykniecia(4);
  Odswiezenie();
  Punkt("statistics shown, Restart, 4 ticks");
  statystyki.Zamknij();
  glowne.Wybierz({Polecenie::mnuPrezentacja, 6});
  Tykniecia(5);
  Odswiezenie();
  Punkt("statistics closed, presentation 6, 5 ticks");
  glowne.Form_Resize(500, 350, 1);
  Tykniecia(3);
  Odswiezenie();
  Punkt("resize, 3 ticks");
  glowne.Wybierz({Polecenie::mnuStartStop});
  Tykniecia(2);
  Odswiezenie();
  Punkt("Stop");

  ASSERT_EQ(odciski.size(), kOdciski.size());
  for (std::size_t i = 0; i < odciski.size(); ++i) {
    EXPECT_EQ(odciski[i].nazwa, kOdciski[i].nazwa);
    EXPECT_EQ(odciski[i].obraz, kOdciski[i].obraz) << odciski[i].nazwa << ": the picture";
    EXPECT_EQ(odciski[i].teksty, kOdciski[i].teksty) << odciski[i].nazwa << ": the texts";
  }
  if (Wypisuj()) {
    for (const Wpis& w : odciski) {
      std::printf("    {\"nazwa\": \"%s\", \"obraz\": \"0x%016llx\", \"teksty\": \"0x%016llx\"},\n",
                  w.nazwa.c_str(), static_cast<unsigned long long>(w.obraz),
                  static_cast<unsigned long long>(w.teksty));
    }
  }
}

// The drawing's primitives at every kind of device pixel ratio: points at whole and half pixels,
// boxes of every size, circles small and large, some reaching beyond the edges.
TEST(OdciskRysowania, PrimitivesAtEveryDevicePixelRatio) {
  struct Wzorzec {
    double dpr;
    std::uint64_t odcisk;
  };
  // clang-format off
  const Wzorzec wzorce[] = {
      {1, 0x9873e6dce387a485ull}, {1.25, 0xb9d6a5aa0964f76bull}, {1.5, 0x3b60a1f5b1393ceaull},
      {2, 0x71e90f4ef60a3f1eull}, {3, 0x8694473dd061b513ull},
  };
  // clang-format on
  for (const Wzorzec& w : wzorce) {
    PowierzchniaRysowania p;
    p.UstawKolorTla(0xF0F0F0);
    p.UstawRozmiar(203, 117, w.dpr);
    for (int i = 0; i < 40; ++i) {
      const double x = -20 + i * 26.37, y = 1000 - i * 25.11;
      p.Punkt(x, y, 0);
      p.Punkt(x + 2.4634, y + 4.2735, 0x0000FF);  // half a pixel across, at 203 wide
      p.Okrag(x, 1000 - y, 1 + i * 1.7, 0xFF0000);
      p.Prostokat(x, y, x + i * 3.3, y - 4, 0x00FF00);
    }
    p.Prostokat(-5, 300.5, 1005, 296.5, 0xFF0000);
    const std::uint64_t odcisk = OdciskObrazu(p);
    if (Wypisuj()) {
      std::printf("      {%g, 0x%016llxull},\n", w.dpr, static_cast<unsigned long long>(odcisk));
    }
    EXPECT_EQ(odcisk, w.odcisk) << w.dpr;
  }
}

}  // namespace
}  // namespace kinemol
