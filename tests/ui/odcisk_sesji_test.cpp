// A scripted session of the main and the statistics window, with the picture and the statistics
// window's texts pinned by fingerprints after every step. The commands and ticks are called in
// a fixed order (no real timers), so the session is the same on every run; a changed fingerprint
// is a change of what the user sees.
//
// KINEMOL_WYPISZ_ODCISKI=1 prints the table to paste over the constants below.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/recording_sink.h"
#include "ui/frm_animacja.h"
#include "ui/frm_wykres.h"
#include "ui/rozklad_na_wykresie.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {
namespace {

// Hashes in the 64-bit FNV-1a manner: each byte is XORed in before the multiplication, so the
// order of the bytes counts as well as their values.
class Odcisk {
 public:
  void Dodaj(std::uint32_t slowo) {
    // Bytes are taken from the lowest up by shifting, so the result doesn't depend on the
    // machine's byte order: 0x0000FF goes in as FF, 00, 00, 00.
    for (int bajt = 0; bajt < 4; ++bajt) {
      hash_ ^= (slowo >> (8 * bajt)) & 0xFFu;
      hash_ *= 0x100000001B3ull;
    }
  }
  // Each UTF-8 byte goes in as a whole word. The cast to unsigned char keeps bytes from 0x80 up
  // from being sign-extended, so 0xC5 stays 0xC5 rather than becoming 0xFFFFFFC5.
  void Dodaj(const QString& tekst) {
    for (char c : tekst.toStdString())
      Dodaj(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
    // Ends the text with a word no byte can equal, so "ab", "c" and "a", "bc" hash differently and
    // an empty text still counts.
    Dodaj(0xFFFFFFFFu);
  }
  std::uint64_t Wartosc() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// One checkpoint of the session, used both for the expected table and for what the run records.
struct Wpis {
  std::string nazwa;
  std::uint64_t obraz, teksty;
};

// clang-format off
const std::vector<Wpis> kOdciski = {
    {"start-up", 0x79c2225254358601ull, 0xd04bbde4b9360ae8ull},
    {"Start, 5 ticks", 0x2a2253fd0520ce10ull, 0xf76edfc4a79dd1d0ull},
    {"presentation 1, 5 ticks", 0xb837bdab9c1a75baull, 0x1ccf7aa979fd7fdbull},
    {"statistics shown", 0xfbc3d5f1b37f12abull, 0x76c36020200b1ef9ull},
    {"presentation 3, 5 ticks", 0xb9aaa0acb013b030ull, 0x94d3393aac64800bull},
    {"Ukryj, 3 ticks", 0xf74c672135701901ull, 0x21cbd16facbba7c1ull},
    {"Wyswietl, 3 ticks", 0x1d98d6b9ac397050ull, 0xd969db383ffc9165ull},
    {"statistics hidden, presentation 5, 5 ticks", 0xf4a2223c560c9900ull, 0x138a7e49a15fc684ull},
    {"statistics shown, Restart, 4 ticks", 0x4cf3c341c38bfee0ull, 0x1f5a38df191b5328ull},
    {"statistics closed, presentation 6, 5 ticks", 0xfd506673f50e4cd9ull, 0x4180167046091e02ull},
    {"resize, 3 ticks", 0x344571b7cfd8a7d3ull, 0x4180167046091e02ull},
    {"Stop", 0x344571b7cfd8a7d3ull, 0xdac86908e5b190baull},
};
// clang-format on

class SesjaTest : public ::testing::Test {
 protected:
  // The main window takes the address of the statistics window only here, once both are built. The
  // separator is set before the first checkpoint because number texts go into the fingerprints.
  SesjaTest() : sim(sink), okno(sim, &sink), statystyki(sim, okno) {
    okno.UstawOknoStatystyk(&statystyki);
    statystyki.setSeparatorDziesietny(',');
    Main(sim, okno);
    QCoreApplication::processEvents();
  }

  // Sizes the picture area, not the window: the menu bar's height is added on top. Events are
  // processed first so that the layout has settled when the size is checked.
  void Klient(int w, int h) {
    okno.resize(w, h + okno.menuBar()->height());
    QCoreApplication::processEvents();
    ASSERT_EQ(okno.Obszar()->size(), QSize(w, h));
  }
  void Tykniecia(int n) {
    for (int i = 0; i < n; ++i) {
      // Checked before every tick, so ticks after a stop do nothing; the table therefore has the
      // same picture for "resize, 3 ticks" and "Stop".
      if (okno.Timer1().isActive()) okno.Timer1_Timer();
    }
  }
  void Odswiezenie() {
    if (statystyki.Timer2()->isActive()) statystyki.Timer2_Timer();
  }
  // The size goes in before the pixels, so equal pixel runs in different shapes differ. Colours
  // are read pixel by pixel, which leaves the image's row padding out of the hash.
  std::uint64_t Obraz() {
    const QImage& obraz = okno.Powierzchnia().Obraz();
    Odcisk o;
    o.Dodaj(static_cast<std::uint32_t>(obraz.width()));
    o.Dodaj(static_cast<std::uint32_t>(obraz.height()));
    for (int y = 0; y < obraz.height(); ++y) {
      for (int x = 0; x < obraz.width(); ++x) {
        o.Dodaj(static_cast<std::uint32_t>(
            PowierzchniaRysowania::KolorZQColor(obraz.pixelColor(x, y))));
      }
    }
    return o.Wartosc();
  }
  // The order of the items is part of the fingerprint, so moving or adding one changes every
  // expected value. Texts are read whether or not the statistics window is visible.
  std::uint64_t Teksty() {
    Odcisk o;
    o.Dodaj(okno.windowTitle());
    for (QAction* a : okno.menuBar()->actions()) o.Dodaj(a->text());
    o.Dodaj(statystyki.windowTitle());
    o.Dodaj(QString::number(statystyki.isVisible()));
    for (int i = 0; i < 3; ++i) o.Dodaj(statystyki.LblNaWykresie(i)->text());
    for (QLabel* l : {statystyki.LblLiczbaCzastek(), statystyki.LblSrednia(),
                      statystyki.LblMaksimum(), statystyki.LblOdchylenieStand(),
                      statystyki.LblMinimum(), statystyki.LblSzerokoscPrzedzialu(),
                      statystyki.LblSumaKwadratow(), statystyki.Rozklad()->Opis()}) {
      o.Dodaj(l->text());
    }
    o.Dodaj(statystyki.Text1Tekst());
    o.Dodaj(QString::number(statystyki.List1()->currentRow()));
    // Seventeen significant digits tell any two different doubles apart, so even a change in the
    // last bit of a bar's height shows.
    for (qreal h : statystyki.MSChart1()->Dane()) o.Dodaj(QString::number(h, 'g', 17));
    for (const QPointF& p : statystyki.Rozklad()->Linia()->points()) {
      o.Dodaj(QString::number(p.y(), 'g', 17));
    }
    return o.Wartosc();
  }
  // Only records; comparing waits until the session is over, so one mismatch doesn't hide the
  // later steps.
  void Punkt(const char* nazwa) { odciski.push_back({nazwa, Obraz(), Teksty()}); }

  // The declaration order matters: each object is built from those above it, and destruction runs
  // the other way, the statistics window before the main window and the simulation.
  testing::RecordingSink sink;
  Symulacja sim;
  frmAnimacja okno;
  frmWykres statystyki;
  std::vector<Wpis> odciski;
};

TEST_F(SesjaTest, PictureAndTextsOfAScriptedSession) {
  Klient(400, 300);
  Punkt("start-up");
  okno.mnuStartStop_Click();
  Tykniecia(5);
  Punkt("Start, 5 ticks");
  okno.mnuPrezentacja_Click(1);
  Tykniecia(5);
  Punkt("presentation 1, 5 ticks");
  okno.mnuStat_Click();
  Odswiezenie();
  Tykniecia(2);
  Punkt("statistics shown");
  okno.mnuPrezentacja_Click(3);
  Tykniecia(5);
  Odswiezenie();
  Punkt("presentation 3, 5 ticks");
  okno.mnuUkrywanie_Click();
  Tykniecia(3);
  Punkt("Ukryj, 3 ticks");
  okno.mnuUkrywanie_Click();
  Tykniecia(3);
  Punkt("Wyswietl, 3 ticks");
  okno.mnuStat_Click();
  okno.mnuPrezentacja_Click(5);
  Tykniecia(5);
  Odswiezenie();
  Punkt("statistics hidden, presentation 5, 5 ticks");
  okno.mnuStat_Click();
  Odswiezenie();
  okno.mnuRestart_Click();
  Tykniecia(4);
  Odswiezenie();
  Punkt("statistics shown, Restart, 4 ticks");
  statystyki.close();
  okno.mnuPrezentacja_Click(6);
  Tykniecia(5);
  Odswiezenie();
  Punkt("statistics closed, presentation 6, 5 ticks");
  Klient(500, 350);
  Tykniecia(3);
  Odswiezenie();
  Punkt("resize, 3 ticks");
  okno.mnuStartStop_Click();
  Tykniecia(2);
  Odswiezenie();
  Punkt("Stop");

  // Fatal, because the loop below indexes both tables with the same i.
  ASSERT_EQ(odciski.size(), kOdciski.size());
  for (std::size_t i = 0; i < odciski.size(); ++i) {
    EXPECT_EQ(odciski[i].nazwa, kOdciski[i].nazwa);
    EXPECT_EQ(odciski[i].obraz, kOdciski[i].obraz) << odciski[i].nazwa << ": the picture";
    EXPECT_EQ(odciski[i].teksty, kOdciski[i].teksty) << odciski[i].nazwa << ": the texts";
  }
  // Only the variable's presence is tested, so any value turns the printing on.
  if (std::getenv("KINEMOL_WYPISZ_ODCISKI")) {
    for (const Wpis& w : odciski) {
      std::printf("    {\"%s\", 0x%016llxull, 0x%016llxull},\n", w.nazwa.c_str(),
                  static_cast<unsigned long long>(w.obraz),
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
    // With an odd size, fractional ratios give no whole number of device pixels: 203 x 117 at 1.25
    // is 253.75 x 146.25.
    p.UstawRozmiar(QSize(203, 117), w.dpr);
    for (int i = 0; i < 40; ++i) {
      // Over the 40 rounds x runs from -20 to 1008.43 and y from 1000 down to 20.71, so the shapes
      // cross the whole drawing and pass its left and right edges.
      const double x = -20 + i * 26.37, y = 1000 - i * 25.11;
      p.Punkt(x, y, 0);
      p.Punkt(x + 2.4634, y + 4.2735, 0x0000FF);  // half a pixel across, at 203 wide
      // Mirroring y puts the circles on the other diagonal from the points; the radii grow from 1
      // to 67.3.
      p.Okrag(x, 1000 - y, 1 + i * 1.7, 0xFF0000);
      // The first box has zero width, the last is 128.7 wide.
      p.Prostokat(x, y, x + i * 3.3, y - 4, 0x00FF00);
    }
    p.Prostokat(-5, 300.5, 1005, 296.5, 0xFF0000);
    Odcisk o;
    const QImage& obraz = p.Obraz();
    o.Dodaj(static_cast<std::uint32_t>(obraz.width()));
    o.Dodaj(static_cast<std::uint32_t>(obraz.height()));
    for (int y = 0; y < obraz.height(); ++y) {
      for (int x = 0; x < obraz.width(); ++x) {
        o.Dodaj(static_cast<std::uint32_t>(
            PowierzchniaRysowania::KolorZQColor(obraz.pixelColor(x, y))));
      }
    }
    if (std::getenv("KINEMOL_WYPISZ_ODCISKI")) {
      std::printf("      {%g, 0x%016llxull},\n", w.dpr,
                  static_cast<unsigned long long>(o.Wartosc()));
    }
    // Not fatal, so every ratio is tried and the failure names the one that differs.
    EXPECT_EQ(o.Wartosc(), w.odcisk) << w.dpr;
  }
}

}  // namespace
}  // namespace kinemol::ui
