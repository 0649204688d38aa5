#include "ui/okno_animacji_qt.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ui/kolory_qt.h"
#include "ui/twipy.h"

namespace kinemol::ui {

namespace {

// Takes the bytes as UTF-8, so the strings handed over must be in that encoding.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Both formats use 4 bytes a pixel, which the line length in Obraz() relies on. RGB32 is a 32-bit
// word in the machine's byte order, RGBX8888 a fixed byte sequence R, G, B, X.
QImage::Format FormatQImage(const PowierzchniaRysowania& p) {
  return p.Format() == PowierzchniaRysowania::FormatPikseli::kSlowoXrgb ? QImage::Format_RGB32
                                                                        : QImage::Format_RGBX8888;
}

}  // namespace

ObszarRysowania::ObszarRysowania(const PowierzchniaRysowania& powierzchnia, QWidget* parent)
    : QWidget(parent), powierzchnia_(powierzchnia) {
  // Qt then does not clear the background before painting, so paintEvent has to cover every pixel
  // of the region it is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage ObszarRysowania::Obraz() const {
  const PowierzchniaRysowania& p = powierzchnia_;
  // The image only borrows the surface's memory and must not be used once that memory is freed or
  // moved. Lines follow each other without padding: 101 pixels make 404 bytes.
  QImage obraz(p.Bajty(), p.SzerokoscUrzadzenia(), p.WysokoscUrzadzenia(),
               static_cast<qsizetype>(p.SzerokoscUrzadzenia()) * 4, FormatQImage(p));
  obraz.setDevicePixelRatio(p.PikseleUrzadzenia());
  return obraz;
}

void ObszarRysowania::paintEvent(QPaintEvent* e) {
  // Each part to show is copied from its own device pixels of the picture.
  const QImage obraz = Obraz();
  const qreal dpr = obraz.devicePixelRatio();
  QPainter malarz(this);
  for (const QRect& r : e->region()) {
    const QRectF cel(r);
    // The source is in device pixels, the target in logical ones: at a ratio of 1.5, a part at
    // (10, 20) sized 30 x 40 is read from (15, 30) sized 45 x 60.
    malarz.drawImage(cel, obraz, QRectF(cel.topLeft() * dpr, cel.size() * dpr));
  }
}

OknoAnimacjiQt::OknoAnimacjiQt(frmAnimacja& okno, Zglaszanie zglos, QWidget* parent)
    : QMainWindow(parent),
      powierzchnia_(okno.Powierzchnia()),
      zglos_(std::move(zglos)),
      obszar_(new ObszarRysowania(okno.Powierzchnia(), this)) {
  setCentralWidget(obszar_);
  // The menu as the window has it before start-up, which sizes the window; start-up's change set
  // brings the whole menu.
  ZbudujMenu(okno.Menu());
  timer1_.setInterval(frmAnimacja::kInterwalTimer1);
  connect(&timer1_, &QTimer::timeout, this, [this] { zglos_(zdarzenia::TykniecieTimer1{}); });
  ZglosKolorOkna();

  // The client area has its designed size, widened where the menu bar needs more room to show
  // every command in one row: Qt's menu bar puts what does not fit behind a button instead of
  // wrapping it onto a second row.
  // On a screen smaller than that the window opens smaller, wholly on the screen.
  const double dpi = dpiOkna(*this);
  const QSize klient =
      twipyNaPiksele(frmAnimacja::kSzerokoscKlienta, frmAnimacja::kWysokoscKlienta, dpi);
  const QSize minimum = twipyNaPiksele(frmAnimacja::kMinSzerokosc, frmAnimacja::kMinWysokosc, dpi);
  const ProstokatPikseli projekt{twipyNaPiksele(frmAnimacja::kLewo, dpi),
                                 twipyNaPiksele(frmAnimacja::kGora, dpi),
                                 std::max(klient.width(), SzerokoscPaskaMenu()),
                                 klient.height() + menuBar()->sizeHint().height()};
  const QScreen* ekran = screen();
  const ProstokatPikseli m = ekran == nullptr
                                 ? projekt
                                 : MiejsceOknaGlownego(projekt, minimum.width(), minimum.height(),
                                                       ProstokatZQRect(ekran->availableGeometry()));
  move(m.x, m.y);
  resize(m.szerokosc, m.wysokosc);
}

OknoAnimacjiQt::~OknoAnimacjiQt() { timer1_.stop(); }

void OknoAnimacjiQt::ZbudujMenu(const std::vector<PozycjaMenu>& menu) {
  QMenuBar* pasek = menuBar();
  // The old items go with their actions: the bar's commands are its children, the entries the
  // drop-downs'.
  for (const auto& [nazwa, akcja] : akcje_) {
    if (akcja->parent() == pasek) delete akcja;
  }
  for (QMenu* lista : listy_) delete lista;
  pasek->clear();
  listy_.clear();
  akcje_.clear();
  mnuPrezentacje_ = nullptr;
  for (const PozycjaMenu& p : menu) {
    if (p.pozycje.empty()) {
      DodajPolecenie(pasek, p);
      continue;
    }
    QMenu* lista = pasek->addMenu(Q(p.podpis));
    listy_.push_back(lista);
    akcje_[p.nazwa] = lista->menuAction();
    PokazPozycje(p);
    if (p.nazwa == "mnuPrezentacje") mnuPrezentacje_ = lista;
    for (const PozycjaMenu& wpis : p.pozycje) DodajPolecenie(lista, wpis);
  }
}

QAction* OknoAnimacjiQt::DodajPolecenie(QWidget* gdzie, const PozycjaMenu& p) {
  auto* a = new QAction(Q(p.podpis), gdzie);
  gdzie->addAction(a);
  akcje_[p.nazwa] = a;
  if (p.wybor) {
    connect(a, &QAction::triggered, this,
            [this, wybor = *p.wybor] { zglos_(zdarzenia::Wybrano{wybor}); });
  }
  PokazPozycje(p);
  return a;
}

QAction* OknoAnimacjiQt::Akcja(const std::string& nazwa) const {
  const auto it = akcje_.find(nazwa);
  return it == akcje_.end() ? nullptr : it->second;
}

void OknoAnimacjiQt::PokazPozycje(const PozycjaMenu& p) {
  QAction* a = Akcja(p.nazwa);
  if (a == nullptr) return;
  const QString podpis = Q(p.podpis);
  if (a->text() != podpis) a->setText(podpis);
  if (a->isEnabled() != p.wlaczona) a->setEnabled(p.wlaczona);
  if (a->isVisible() != p.widoczna) a->setVisible(p.widoczna);
}

// Tries each caption on the real action and adds up the widest growth of each item. If the bar is
// 400 wide now and the items can reach 410, 425 and 400, the result is 400 + 10 + 25 + 0 = 435.
int OknoAnimacjiQt::SzerokoscPaskaMenu() {
  // The captions that change with the run state, each item with every caption it can show.
  const struct {
    const char* pozycja;
    std::initializer_list<const char*> podpisy;
  } zmienne[] = {
      {"mnuStartStop", {frmAnimacja::kStart, frmAnimacja::kStop}},
      {"mnuStat", {frmAnimacja::kPokazStatystyki, frmAnimacja::kUkryjStatystyki}},
      {"mnuUkrywanie", {frmAnimacja::kUkryjPoWyborze, frmAnimacja::kUkryj, frmAnimacja::kWyswietl}},
  };
  QMenuBar* pasek = menuBar();
  const int teraz = pasek->sizeHint().width();
  int szerokosc = teraz;
  for (const auto& z : zmienne) {
    QAction* a = Akcja(z.pozycja);
    const QString podpis = a->text();
    int najszerszy = teraz;
    for (const char* p : z.podpisy) {
      a->setText(QString::fromUtf8(p));
      najszerszy = std::max(najszerszy, pasek->sizeHint().width());
    }
    // Puts the shown caption back, so the next item is measured against the same starting width.
    a->setText(podpis);
    szerokosc += najszerszy - teraz;
  }
  return szerokosc;
}

void OknoAnimacjiQt::Pokaz(const ZmianyOknaGlownego& z) {
  if (z.tytul) setWindowTitle(Q(*z.tytul));
  if (z.menu) ZbudujMenu(*z.menu);
  for (const PozycjaMenu& p : z.pozycje) PokazPozycje(p);
  // A timer that runs keeps its beat: it is started only when it is off.
  if (z.timer1 && *z.timer1 != timer1_.isActive()) {
    if (*z.timer1) {
      timer1_.start();
    } else {
      timer1_.stop();
    }
  }
  if (z.pokaz && !isVisible()) show();
  if (z.opis) {
    obszar_->setAccessibleName(Q(z.opis->nazwa));
    obszar_->setAccessibleDescription(Q(z.opis->opis));
  }
  PokazObraz(z.obraz);
}

void OknoAnimacjiQt::PokazObraz(const std::vector<ProstokatPikseli>& zmiany) {
  if (zmiany.empty()) return;
  // Device pixels to the logical pixels that hold them.
  const double dpr = powierzchnia_.PikseleUrzadzenia();
  QRegion obszar;
  for (const ProstokatPikseli& z : zmiany) {
    const int lewo = static_cast<int>(std::floor(z.x / dpr));
    const int gora = static_cast<int>(std::floor(z.y / dpr));
    const int prawo = static_cast<int>(std::ceil(z.Prawo() / dpr));
    const int dol = static_cast<int>(std::ceil(z.Dol() / dpr));
    obszar += QRect(lewo, gora, prawo - lewo, dol - gora);
  }
  obszar_->update(obszar);
}

void OknoAnimacjiQt::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  PrzyciagnijDoMinimum();
  zglos_(
      zdarzenia::ZmianaRozmiaru{obszar_->width(), obszar_->height(), obszar_->devicePixelRatioF()});
}

void OknoAnimacjiQt::PrzyciagnijDoMinimum() {
  // The smallest outer size: the window manager's frame counts, so it is added to the window's
  // own size.
  const double dpi = dpiOkna(*this);
  const QSize minimum = twipyNaPiksele(frmAnimacja::kMinSzerokosc, frmAnimacja::kMinWysokosc, dpi);
  // Zero until the window has been shown, as Qt does not know the frame before that.
  const QSize ramka = frameGeometry().size() - geometry().size();
  const QSize zewnetrzny = size() + ramka;
  if (zewnetrzny.width() < minimum.width() || zewnetrzny.height() < minimum.height()) {
    // With a 16 x 39 frame and a 300 x 250 minimum, a 250 x 200 window becomes 284 x 211. Its
    // outer size then equals the minimum, so the resize event this causes does not resize again.
    resize(std::max(zewnetrzny.width(), minimum.width()) - ramka.width(),
           std::max(zewnetrzny.height(), minimum.height()) - ramka.height());
  }
}

void OknoAnimacjiQt::ZglosKolorOkna() {
  zglos_(zdarzenia::ZmianaKoloruOkna{KolorZQColor(palette().color(QPalette::Window))});
}

// A new colour scheme clears the box to its window colour, or to white where the gas would not
// show on it.
void OknoAnimacjiQt::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::PaletteChange) ZglosKolorOkna();
}

void OknoAnimacjiQt::closeEvent(QCloseEvent* e) {
  zglos_(zdarzenia::ZamkniecieGlownego{});
  QMainWindow::closeEvent(e);
}

// F10 enters the menu bar at its first item, as on the desktops' own windows; the arrows, Enter
// and Esc then work as after Alt.
void OknoAnimacjiQt::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
    QMenuBar* pasek = menuBar();
    pasek->setFocus(Qt::MenuBarFocusReason);
    // With an empty menu bar value(0) is null, and no item is activated.
    pasek->setActiveAction(pasek->actions().value(0));
    e->accept();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

}  // namespace kinemol::ui
