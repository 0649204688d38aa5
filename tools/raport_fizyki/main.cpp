// The physics report: runs the built-in presentations on the real engine and writes the plots
// (PNG) and a Markdown table of the figures next to what theory says into one folder.
//
//   kinemol_raport_fizyki FOLDER
//
// scripts/raport-fizyki.sh runs it for docs/raport_fizyki and copies the table into README.md.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "raport_fizyki/pomiary.h"
#include "raport_fizyki/wykresy.h"

namespace {

using namespace kinemol::raport;

std::string Liczba(const char* format, double x) {
  // snprintf never writes past the buffer and cuts a longer result to 63 characters. The format
  // must take exactly one double.
  char tekst[64];
  std::snprintf(tekst, sizeof tekst, format, x);
  return tekst;
}

std::string Kroki(int od, int doKonca) {
  return "steps " + std::to_string(od) + "–" + std::to_string(doKonca);
}

std::string Tabela(const Raport& r) {
  const DlugosciPrzebiegow& d = r.dlugosci;
  const Tlok& t = r.tlok;
  // The deviation of the measured height from the predicted one in percent: 525 against 500 gives
  // +5.0. It stays 0 when ZmierzTlok left no prediction, which avoids a division by zero.
  const double roznica =
      t.przewidywanaWysokosc > 0 ? 100 * (t.sredniaWysokosc / t.przewidywanaWysokosc - 1) : 0;
  std::string md =
      "| Presentation | Figure | Measured | Theory | Bound in the tests |\n"
      "|---|---|---|---|---|\n";
  md += "| 3 | Kolmogorov–Smirnov distance of the speeds from the 2-D Maxwell distribution, " +
        Kroki(d.mieszaniePoczatek, d.mieszanieKoniec) + " pooled | " +
        Liczba("%.3f", r.mieszanie.odlegloscKSZebranych) +
        " | 0 (σ² = ⟨v²⟩/2 = " + Liczba("%.2f", r.mieszanie.sigma2) + ") | ≤ 0.08 |\n";
  md += "| 4 | Mean kinetic energy per particle, gas 1 over gas 2, " +
        Kroki(d.rownowagaPoczatek, d.rownowagaKoniec) + " | " +
        Liczba("%.3f", r.ekwipartycja.stosunek) + " | 1 (equipartition) | 0.9–1.1 |\n";
  md += "| 5 | Mean height of the piston above the floor, " + Kroki(d.tlokPoczatek, d.tlokKoniec) +
        " | " + Liczba("%.1f", t.sredniaWysokosc) + " | N·kT/(M·a) + margin " +
        Liczba("%.0f", t.margines) + " = " + Liczba("%.1f", t.przewidywanaWysokosc) +
        " (measured " + Liczba("%+.1f", roznica) + " %) | within 10 % |\n";
  for (const BilansEnergii& b : r.energia) {
    // The last recorded step serves as the length of the run, since Przebieg records its final
    // step even off the regular interval. The bars in the text below are escaped because a plain
    // one would start a new Markdown column.
    const auto& kroki = b.zmianaWzgledna.kroki;
    md += "| " + std::to_string(b.prezentacja) + " | Largest change of the total energy" +
          (b.tlokRuchomy ? " (gas + piston)" : " (gas)") + ", \\|E − E₀\\|/E₀ over " +
          std::to_string(kroki.empty() ? 0 : static_cast<int>(kroki.back())) + " steps | " +
          Liczba("%.1e", b.najwiekszaZmiana) + " | 0 | ≤ 1e-5 |\n";
  }
  return md;
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong call ends with 2, a failure to create or write something with 1, so a script can tell
  // them apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argc > 0 ? argv[0] : "kinemol_raport_fizyki");
    return 2;
  }
  // Drawing needs no display.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Must come after the platform variable is set, because Qt picks its platform plugin while the
  // application object is constructed, and before any chart is drawn.
  QApplication aplikacja(argc, argv);

  const QString folder = QString::fromLocal8Bit(argv[1]);
  // Done ahead of the measurements, so a bad path is reported before the long runs start. A folder
  // that already exists is accepted.
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot create the folder %s\n", argv[1]);
    return 1;
  }
  const Raport r = ZmierzWszystko(DlugosciPrzebiegow{});

  int wynik = 0;
  // The loop receives only the names that failed; one lost plot does not stop the others or the
  // table.
  for (const QString& nazwa : NarysujWykresy(r, folder)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(nazwa));
    wynik = 1;
  }
  QFile tabela(folder + QStringLiteral("/tabela.md"));
  const std::string md = Tabela(r);
  if (!tabela.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      tabela.write(md.data(), static_cast<qint64>(md.size())) != static_cast<qint64>(md.size())) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(tabela.fileName()));
    wynik = 1;
  }
  // The table is printed even if its file could not be written. Errors go to stderr, so standard
  // output carries the table alone.
  std::fputs(md.c_str(), stdout);
  return wynik;
}
