#include "ui/powierzchnia_rysowania.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace kinemol::ui {

namespace {

// How far outside the image a coordinate may lie before it is cut there. Positions far outside
// the box are not visible anyway, and the cut keeps every conversion to int in range.
constexpr double kZapas = 16;

double Przytnij(double v, double granica) { return std::clamp(v, -kZapas, granica + kZapas); }

// The nearest whole number, halves away from zero (as std::lround, without its library call:
// a tick of a large gas rounds four coordinates for each particle). For the cut coordinates only.
int Calkowite(double v) {
  const auto calkowite = static_cast<int>(v);  // towards zero
  const double reszta = v - calkowite;         // exact
  return calkowite + static_cast<int>(reszta >= 0.5) - static_cast<int>(reszta <= -0.5);
}

// A device pixel coordinate cut to 0..granica.
int WUrzadzeniu(double v, int granica) {
  return static_cast<int>(std::clamp(std::floor(v), 0.0, static_cast<double>(granica)));
}

}  // namespace

PowierzchniaRysowania::PowierzchniaRysowania() : obraz_(1, 1, QImage::Format_RGB32) { Wyczysc(); }

PowierzchniaRysowania::~PowierzchniaRysowania() { Zakoncz(); }

void PowierzchniaRysowania::UstawRozmiar(QSize piksele, double pikseleUrzadzenia) {
  Zakoncz();
  const double dpr = pikseleUrzadzenia > 0 ? pikseleUrzadzenia : 1;
  rozmiar_ = piksele.expandedTo(QSize(1, 1));
  // A painter on the image draws in logical pixels by itself.
  obraz_ = QImage((QSizeF(rozmiar_) * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  obraz_.setDevicePixelRatio(dpr);
  const int calkowity = static_cast<int>(dpr);
  pikseliUrzadzeniaNaPiksel_ = calkowity == dpr ? calkowity : 0;
  Wyczysc();
}

void PowierzchniaRysowania::UstawKolorTla(std::int32_t kolor) { kolorTla_ = kolor; }

void PowierzchniaRysowania::Wyczysc() {
  Zakoncz();
  obraz_.fill(QColorZKoloru(kolorTla_));
}

void PowierzchniaRysowania::Punkt(double x, double y, std::int32_t kolor) {
  const double px = x * SkalaX();
  const double py = y * SkalaY();
  // A dot wholly outside the image is not drawn at all.
  if (!(px > -kZapas && px < rozmiar_.width() + kZapas && py > -kZapas &&
        py < rozmiar_.height() + kZapas)) {
    return;
  }
  const int r = kGruboscLinii / 2;
  const int lewo = Calkowite(px) - r;
  const int gora = Calkowite(py) - r;
  // At a whole number of device pixels per pixel the dot is written straight into the image:
  // the painter costs many times more per dot, and a tick of a large gas draws two dots for
  // each particle. A fractional ratio is left to the painter's own rounding.
  const int k = pikseliUrzadzeniaNaPiksel_;
  if (k == 0) {
    Malarz().fillRect(QRect(lewo, gora, kGruboscLinii, kGruboscLinii), QColorZKoloru(kolor));
    return;
  }
  Zakoncz();
  // The dot's device pixels, cut to the image.
  const int od = std::max(lewo * k, 0);
  const int do_ = std::min((lewo + kGruboscLinii) * k, obraz_.width());
  const int odWiersza = std::max(gora * k, 0);
  const int doWiersza = std::min((gora + kGruboscLinii) * k, obraz_.height());
  if (od >= do_) return;
  const QRgb kolorPiksela = qRgb(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
  uchar* const piksele = obraz_.bits();
  const qsizetype bajtowWiersza = obraz_.bytesPerLine();
  for (int wiersz = odWiersza; wiersz < doWiersza; ++wiersz) {
    QRgb* const linia = reinterpret_cast<QRgb*>(piksele + wiersz * bajtowWiersza);
    std::fill(linia + od, linia + do_, kolorPiksela);
  }
}

void PowierzchniaRysowania::Okrag(double x, double y, double r, std::int32_t kolor) {
  const double px = x * SkalaX();
  const double py = y * SkalaY();
  const double pr = std::abs(r) * SkalaX();
  const double zasieg = pr + kGruboscLinii;
  if (!(px > -zasieg && px < rozmiar_.width() + zasieg && py > -zasieg &&
        py < rozmiar_.height() + zasieg)) {
    return;
  }
  Zakoncz();
  // The outline is the ring of the line's width centred on the circle: every device pixel whose
  // centre lies at least half the width inside the circle's radius and less than half the width
  // outside it.
  const double dpr = obraz_.devicePixelRatio();
  const double cx = px * dpr, cy = py * dpr;
  const double polowa = kGruboscLinii / 2.0 * dpr;
  const double zewnetrzny = pr * dpr + polowa;
  const double wewnetrzny = pr * dpr - polowa;
  const QRgb kolorPiksela = qRgb(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
  const int odWiersza = WUrzadzeniu(cy - zewnetrzny, obraz_.height());
  const int doWiersza = WUrzadzeniu(cy + zewnetrzny + 1, obraz_.height());
  for (int wiersz = odWiersza; wiersz < doWiersza; ++wiersz) {
    const double dy = wiersz + 0.5 - cy;
    const double zew2 = zewnetrzny * zewnetrzny - dy * dy;
    if (!(zew2 > 0)) continue;
    const double zew = std::sqrt(zew2);
    const double wew2 = wewnetrzny > 0 ? wewnetrzny * wewnetrzny - dy * dy : 0;
    const double wew = wew2 > 0 ? std::sqrt(wew2) : 0;
    QRgb* const linia = reinterpret_cast<QRgb*>(obraz_.scanLine(wiersz));
    const int w = obraz_.width();
    // Pixels i with wew <= |i + 0.5 - cx| < zew, on the left and on the right of the centre.
    const int lewyOd = WUrzadzeniu(std::floor(cx - zew - 0.5) + 1, w);
    const int lewyDo = WUrzadzeniu(std::floor(cx - wew - 0.5) + 1, w);
    const int prawyOd = std::max(lewyDo, WUrzadzeniu(std::ceil(cx + wew - 0.5), w));
    const int prawyDo = WUrzadzeniu(std::ceil(cx + zew - 0.5), w);
    std::fill(linia + lewyOd, linia + std::max(lewyOd, lewyDo), kolorPiksela);
    std::fill(linia + prawyOd, linia + std::max(prawyOd, prawyDo), kolorPiksela);
  }
}

void PowierzchniaRysowania::Prostokat(double x1, double y1, double x2, double y2,
                                      std::int32_t kolor) {
  const double w = rozmiar_.width();
  const double h = rozmiar_.height();
  const double lewo = Przytnij(std::min(x1, x2) * SkalaX(), w);
  const double prawo = Przytnij(std::max(x1, x2) * SkalaX(), w);
  const double gora = Przytnij(std::min(y1, y2) * SkalaY(), h);
  const double dol = Przytnij(std::max(y1, y2) * SkalaY(), h);
  // The edge line is centred on the box's outline, so it widens the box by half its width.
  const int r = kGruboscLinii / 2;
  const QRect piksele(QPoint(Calkowite(lewo) - r, Calkowite(gora) - r),
                      QPoint(Calkowite(prawo) + r - 1, Calkowite(dol) + r - 1));
  Malarz().fillRect(piksele, QColorZKoloru(kolor));
}

const QImage& PowierzchniaRysowania::Obraz() {
  Zakoncz();
  return obraz_;
}

std::int32_t PowierzchniaRysowania::KolorPiksela(int x, int y) {
  Zakoncz();
  if (!QRect(QPoint(0, 0), rozmiar_).contains(x, y)) return -1;
  const double dpr = obraz_.devicePixelRatio();
  return KolorZQColor(obraz_.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr)));
}

std::int32_t PowierzchniaRysowania::KolorZQColor(const QColor& c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QColor PowierzchniaRysowania::QColorZKoloru(std::int32_t kolor) {
  return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
}

QPainter& PowierzchniaRysowania::Malarz() {
  if (!malarz_) {
    malarz_ = std::make_unique<QPainter>(&obraz_);
    malarz_->setRenderHint(QPainter::Antialiasing, false);
  }
  return *malarz_;
}

void PowierzchniaRysowania::Zakoncz() {
  if (malarz_) {
    malarz_->end();
    malarz_.reset();
  }
}

}  // namespace kinemol::ui
