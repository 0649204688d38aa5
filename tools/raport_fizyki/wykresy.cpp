/*
 * Draws the report's five plots from a finished Raport and writes them as PNG files. Each plot has
 * a function that turns series into Qt lines, passes them to Wykres for a chart with two value
 * axes, and then fixes both ranges with Zakres. NarysujWykresy hands every chart to Zapisz, which
 * renders it through a scene that owns and deletes it. The lines pass to the chart in the same
 * way, so nothing here is deleted by hand. An empty series still gives a chart, because the ranges
 * fall back to a length of 1.
 */
#include "raport_fizyki/wykresy.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace kinemol::raport {
namespace {

constexpr int kSzerokosc = 900;
constexpr int kWysokosc = 500;

// One colour per presentation, then for the measured and the theoretical line.
const QColor kKolory[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                          QColor(0x2c, 0xa0, 0x2c), QColor(0xff, 0x7f, 0x0e),
                          QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};
// Defined below kKolory on purpose: objects at namespace scope in one source file are initialised
// from top to bottom, and these two copy from the array.
const QColor kPomiar = kKolory[0];
const QColor kTeoria = kKolory[1];

QLineSeries* Linia(const Szereg& s, const QString& nazwa, const QColor& kolor, double skala = 1) {
  auto* linia = new QLineSeries;
  linia->setName(nazwa);
  // Relies on both vectors having the same length, which Szereg::Dodaj keeps by appending to both.
  // The factor scales the values only, not the steps.
  for (std::size_t i = 0; i < s.kroki.size(); ++i) linia->append(s.kroki[i], s.wartosci[i] * skala);
  linia->setPen(QPen(kolor, 1.5));
  return linia;
}

// Two points are enough for a level line; the dashes set a reference value apart from the solid
// lines made by Linia.
QLineSeries* Pozioma(double x0, double x1, double y, const QString& nazwa, const QColor& kolor) {
  auto* linia = new QLineSeries;
  linia->setName(nazwa);
  linia->append(x0, y);
  linia->append(x1, y);
  linia->setPen(QPen(kolor, 1.5, Qt::DashLine));
  return linia;
}

// A chart of the given series over two value axes.
QChart* Wykres(const QString& tytul, const QString& opisX, const QString& opisY,
               const QList<QAbstractSeries*>& serie) {
  auto* wykres = new QChart;
  wykres->setTitle(tytul);
  wykres->setBackgroundRoundness(0);
  wykres->legend()->setAlignment(Qt::AlignBottom);
  auto* osX = new QValueAxis;
  auto* osY = new QValueAxis;
  osX->setTitleText(opisX);
  osY->setTitleText(opisY);
  wykres->addAxis(osX, Qt::AlignBottom);
  wykres->addAxis(osY, Qt::AlignLeft);
  // A series can be attached only to axes of its own chart, so both axes are added above and each
  // series is added before it is attached. From then on the chart owns them.
  for (QAbstractSeries* s : serie) {
    wykres->addSeries(s);
    s->attachAxis(osX);
    s->attachAxis(osY);
  }
  return wykres;
}

// A tick interval of 1, 2 or 5 times a power of ten that splits the range into at most 8.
double OdstepPodzialki(double zakres) {
  // The largest power of ten not above an eighth of the range, so the range must be positive. For
  // 30 it is 1, and the loop settles on 5, which gives 6 intervals; for 0.7 it is 0.01 and the
  // result 0.1, with 7 intervals.
  const double potega = std::pow(10.0, std::floor(std::log10(zakres / 8)));
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    if (zakres / (m * potega) <= 8) return m * potega;
  }
  // The factor 10 already suffices in exact arithmetic; this covers a quotient that rounding
  // pushes just over 8.
  return 10 * potega;
}

// The axis from od to doKonca exactly, with ticks from 0 at a round interval.
void Zakres(QChart* wykres, Qt::Orientation kierunek, double od, double doKonca) {
  // The cast holds because Wykres puts exactly one QValueAxis in each direction; a chart built
  // otherwise must not be passed here.
  auto* os = static_cast<QValueAxis*>(wykres->axes(kierunek).first());
  // An empty or reversed range, or one with NaN as its end, becomes one unit long, since
  // OdstepPodzialki takes the logarithm of its length.
  if (!(doKonca > od)) doKonca = od + 1;
  const double odstep = OdstepPodzialki(doKonca - od);
  os->setRange(od, doKonca);
  os->setTickType(QValueAxis::TicksDynamic);
  // Ticks fall on multiples of the interval counted from 0, not from the lower end, so the energy
  // plot, which runs from −skala to skala, has one at zero.
  os->setTickAnchor(0);
  os->setTickInterval(odstep);
  // Whole numbers are enough from an interval of 1 upwards; an interval of 0.1 needs the decimals
  // that %g prints.
  os->setLabelFormat(odstep >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%g"));
}

// Renders the chart (and takes it over) into a PNG file; false when it cannot be written.
bool Zapisz(QChart* wykres, const QString& sciezka) {
  QGraphicsScene scena;
  scena.addItem(wykres);  // the scene deletes the chart
  wykres->setGeometry(0, 0, kSzerokosc, kWysokosc);
  QImage obraz(kSzerokosc, kWysokosc, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before anything is painted.
  obraz.fill(Qt::white);
  QPainter malarz(&obraz);
  malarz.setRenderHint(QPainter::Antialiasing);
  // Source and target have the same size, so one scene unit becomes one pixel and nothing is
  // stretched.
  scena.render(&malarz, QRectF(0, 0, kSzerokosc, kWysokosc), QRectF(0, 0, kSzerokosc, kWysokosc));
  // Painting has to be finished before the image is saved.
  malarz.end();
  return obraz.save(sciezka, "PNG");
}

// Takes the histogram's intervals as ZmierzMieszanie counted them and lays the theoretical density
// with the same σ² over them, so the two can be compared without further scaling.
QChart* WykresPredkosci(const Mieszanie& m, const DlugosciPrzebiegow& d) {
  // The pooled histogram as a filled step line, the density of Maxwell's distribution over it.
  auto* schodki = new QLineSeries;
  double najwyzej = 0;
  for (std::size_t k = 0; k < m.gestosc.size(); ++k) {
    const double a = static_cast<double>(k) * m.szerokoscPrzedzialu, b = a + m.szerokoscPrzedzialu;
    // Two points at the same height, one at each edge of the interval, make a flat step; for k = 3
    // and a width of 1 they lie at 3 and 4. The next interval starts at the same x, which draws
    // the vertical edge.
    schodki->append(a, m.gestosc[k]);
    schodki->append(b, m.gestosc[k]);
    najwyzej = std::max(najwyzej, m.gestosc[k]);
  }
  // With only an upper line given, the area is filled down to the horizontal axis.
  auto* histogram = new QAreaSeries(schodki);
  histogram->setName(QStringLiteral("speeds of all particles, steps %1–%2 pooled")
                         .arg(d.mieszaniePoczatek)
                         .arg(d.mieszanieKoniec));
  histogram->setColor(kPomiar.lighter(160));
  histogram->setBorderColor(kPomiar);
  auto* maxwell = new QLineSeries;
  maxwell->setName(
      QStringLiteral("2-D Maxwell: v/σ²·exp(−v²/2σ²), σ² = ⟨v²⟩/2 = %1").arg(m.sigma2, 0, 'f', 2));
  const double koniec = static_cast<double>(m.gestosc.size()) * m.szerokoscPrzedzialu;
  // 401 evenly spaced points from 0 to the end of the histogram, enough to look like a smooth
  // curve.
  for (int i = 0; i <= 400; ++i) {
    const double v = koniec * i / 400;
    maxwell->append(v, GestoscMaxwella2D(v, m.sigma2));
  }
  maxwell->setPen(QPen(kTeoria, 2));
  QChart* w =
      Wykres(QStringLiteral("Presentation 3: speeds after mixing against Maxwell's "
                            "distribution (Kolmogorov–Smirnov distance %1)")
                 .arg(m.odlegloscKSZebranych, 0, 'f', 3),
             QStringLiteral("speed (units per step)"),
             QStringLiteral("fraction of particles per unit of speed"), {histogram, maxwell});
  // The axis stops at 30 even if the histogram goes further; a shorter one sets the end itself.
  Zakres(w, Qt::Horizontal, 0, std::min(koniec, 30.0));
  // Leaves a tenth of the highest bar free above it. Without any bars the height is 0 and Zakres
  // turns it into 1.
  Zakres(w, Qt::Vertical, 0, najwyzej * 1.1);
  return w;
}

QChart* WykresOdleglosci(const Mieszanie& m) {
  const Szereg& s = m.odlegloscKS;
  const double koniec = s.kroki.empty() ? 1 : s.kroki.back();
  // What 95 % of samples of that many speeds drawn from the distribution itself stay below.
  const double krytyczna = 1.36 / std::sqrt(std::max(m.czastek, 1));
  QChart* w = Wykres(
      QStringLiteral("Presentation 3: approach to equilibrium from the uniform start"),
      QStringLiteral("step"), QStringLiteral("Kolmogorov–Smirnov distance from 2-D Maxwell"),
      {Linia(s, QStringLiteral("speeds of the %1 particles at each step").arg(m.czastek), kPomiar),
       Pozioma(0, koniec, krytyczna,
               QStringLiteral("5 % critical value for %1 speeds (1.36/√N)").arg(m.czastek),
               kTeoria)});
  Zakres(w, Qt::Horizontal, 0, koniec);
  Zakres(w, Qt::Vertical, 0, 0.7);
  return w;
}

QChart* WykresEkwipartycji(const Ekwipartycja& e, const DlugosciPrzebiegow& d) {
  const Szereg& g1 = e.energiaNaCzastkeG1;
  // The last recorded step ends the axis; a run without points gets 1, as in the other plots over
  // time.
  const double koniec = g1.kroki.empty() ? 1 : g1.kroki.back();
  double najwyzej = 0;
  for (const double v : g1.wartosci) najwyzej = std::max(najwyzej, v);
  QChart* w = Wykres(
      QStringLiteral("Presentation 4: equipartition, mean kinetic energy per particle "
                     "(ratio %1 after step %2)")
          .arg(e.stosunek, 0, 'f', 3)
          .arg(d.rownowagaPoczatek),
      QStringLiteral("step"), QStringLiteral("½·m·⟨v²⟩ per particle"),
      {Linia(g1, QStringLiteral("gas 1 (mass %1, moving at the start)").arg(e.masaG1), kKolory[0]),
       Linia(e.energiaNaCzastkeG2,
             QStringLiteral("gas 2 (mass %1, at rest at the start)").arg(e.masaG2), kKolory[1])});
  Zakres(w, Qt::Horizontal, 0, koniec);
  Zakres(w, Qt::Vertical, 0, najwyzej * 1.05);
  return w;
}

QChart* WykresTloka(const Tlok& t, const DlugosciPrzebiegow& d) {
  const double koniec = t.wysokosc.kroki.empty() ? 1 : t.wysokosc.kroki.back();
  double najwyzej = 0;
  for (const double v : t.wysokosc.wartosci) najwyzej = std::max(najwyzej, v);
  // The piston swings about its level; means over 2000 steps show where it settles.
  const std::size_t okno = static_cast<std::size_t>(2000 / std::max(d.coIle, 1));
  auto* chwilowa = Linia(t.wysokosc, QStringLiteral("measured"), kPomiar.lighter(170));
  // Replaces the pen from Linia with a thinner one in the same pale colour, so that the swings
  // stay behind the averaged line in weight.
  chwilowa->setPen(QPen(kPomiar.lighter(170), 1));
  QChart* w = Wykres(
      QStringLiteral("Presentation 5: gas height under the movable piston "
                     "(mean %1 against N·kT/(M·a) + margin = %2 after step %3)")
          .arg(t.sredniaWysokosc, 0, 'f', 1)
          .arg(t.przewidywanaWysokosc, 0, 'f', 1)
          .arg(d.tlokPoczatek),
      QStringLiteral("step"), QStringLiteral("height of the piston's lower edge above the floor"),
      {chwilowa,
       Linia(SredniaRuchoma(t.wysokosc, okno), QStringLiteral("measured, mean of 2000 steps"),
             kPomiar),
       Linia(SredniaRuchoma(t.przewidywana, okno),
             QStringLiteral("N·kT/(M·a) + margin %1, kT the kinetic energy per particle, "
                            "mean of 2000 steps")
                 .arg(t.margines, 0, 'f', 0),
             kTeoria)});
  Zakres(w, Qt::Horizontal, 0, koniec);
  // Takes the higher of the measured peak and the predicted mean, so a prediction above all
  // measured heights still fits.
  Zakres(w, Qt::Vertical, 0, std::max(najwyzej, t.przewidywanaWysokosc) * 1.1);
  return w;
}

QChart* WykresEnergii(const std::vector<BilansEnergii>& bilanse) {
  QList<QAbstractSeries*> serie;
  double koniec = 1, najwiecej = 0;
  for (std::size_t i = 0; i < bilanse.size(); ++i) {
    const BilansEnergii& b = bilanse[i];
    const QString nazwa = QStringLiteral("%1%2")
                              .arg(b.prezentacja)
                              .arg(b.tlokRuchomy ? QStringLiteral(" (gas + piston)") : QString());
    // The factor turns fractions into millionths: a change of 1e-5 is drawn at 10. The remainder
    // reuses the colours from the start if there are more balances than colours.
    serie.append(Linia(b.zmianaWzgledna, nazwa, kKolory[i % std::size(kKolory)], 1e6));
    // The runs differ in length, so the longest sets the axis and shorter lines end earlier.
    if (!b.zmianaWzgledna.kroki.empty()) koniec = std::max(koniec, b.zmianaWzgledna.kroki.back());
    najwiecej = std::max(najwiecej, b.najwiekszaZmiana * 1e6);
  }
  QChart* w = Wykres(QStringLiteral("Total energy of every presentation"), QStringLiteral("step"),
                     QStringLiteral("(E − E₀)/E₀ in millionths"), serie);
  Zakres(w, Qt::Horizontal, 0, koniec);
  // A largest change of 1e-5 gives an axis of ±11. The lower limit of 1 keeps tiny changes from
  // being blown up to the full height, and the axis from being empty when nothing changed.
  const double skala = std::max(najwiecej * 1.1, 1.0);
  Zakres(w, Qt::Vertical, -skala, skala);
  return w;
}

}  // namespace

QStringList NarysujWykresy(const Raport& r, const QString& folder) {
  QStringList nieudane;
  // Collects the bare file names that could not be written, and goes on with the next plot. An
  // empty list means that every plot was saved.
  auto zapisz = [&](QChart* wykres, const QString& nazwa) {
    if (!Zapisz(wykres, folder + QLatin1Char('/') + nazwa)) nieudane.append(nazwa);
  };
  zapisz(WykresPredkosci(r.mieszanie, r.dlugosci), QStringLiteral("predkosci.png"));
  zapisz(WykresOdleglosci(r.mieszanie), QStringLiteral("odleglosc_ks.png"));
  zapisz(WykresEkwipartycji(r.ekwipartycja, r.dlugosci), QStringLiteral("ekwipartycja.png"));
  zapisz(WykresTloka(r.tlok, r.dlugosci), QStringLiteral("tlok.png"));
  zapisz(WykresEnergii(r.energia), QStringLiteral("energia.png"));
  return nieudane;
}

}  // namespace kinemol::raport
