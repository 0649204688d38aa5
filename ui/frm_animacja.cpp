#include "ui/frm_animacja.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <exception>
#include <initializer_list>

#include "common/rounding.h"
#include "ui/qt_message_sink.h"
#include "ui/twipy.h"

namespace kinemol::ui {

namespace {

// Window places and sizes, in twips.
constexpr int kLewo = 540;
constexpr int kGora = 1335;
constexpr int kSzerokoscKlienta = 6105;
constexpr int kWysokoscKlienta = 4395;
constexpr int kMinSzerokosc = 3000;
constexpr int kMinWysokosc = 2500;

constexpr float kPrzyspieszenieTloka = 0.2f;

QString Tekst(const char* s) { return QString::fromUtf8(s); }

// A presentation's name as a menu caption: an ampersand in it is shown, not taken as an access
// key.
QString NazwaWMenu(const std::string& nazwa) {
  return QString::fromStdString(nazwa).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

ObszarRysowania::ObszarRysowania(PowierzchniaRysowania& powierzchnia, QWidget* parent)
    : QWidget(parent), powierzchnia_(powierzchnia) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ObszarRysowania::paintEvent(QPaintEvent* e) {
  // The picture is in device pixels: the part to show is found in its own pixels.
  const QImage& obraz = powierzchnia_.Obraz();
  const qreal dpr = obraz.devicePixelRatio();
  const QRectF cel(e->rect());
  QPainter p(this);
  p.drawImage(cel, obraz, QRectF(cel.topLeft() * dpr, cel.size() * dpr));
}

frmAnimacja::frmAnimacja(Symulacja& sim, MessageSink* komunikaty, QWidget* parent)
    : QMainWindow(parent),
      sim_(sim),
      komunikaty_(komunikaty),
      obszar_(new ObszarRysowania(powierzchnia_, this)) {
  if (komunikaty_ == nullptr) {
    wlasneKomunikaty_ = std::make_unique<QtMessageSink>();
    komunikaty_ = wlasneKomunikaty_.get();
  }
  setCentralWidget(obszar_);
  setWindowTitle(Tekst(kTytulPoczatkowy));

  UtworzMenu();

  timer1_.setInterval(kInterwalTimer1);
  connect(&timer1_, &QTimer::timeout, this, &frmAnimacja::Timer1_Timer);

  // The client area has its designed size, widened where the menu bar needs more room to show
  // every command in one row: Qt's menu bar puts what does not fit behind a button instead of
  // wrapping it onto a second row.
  const double dpi = dpiOkna(*this);
  const QSize klient = twipyNaPiksele(kSzerokoscKlienta, kWysokoscKlienta, dpi);
  move(twipyNaPiksele(kLewo, dpi), twipyNaPiksele(kGora, dpi));
  resize(std::max(klient.width(), SzerokoscPaskaMenu()),
         klient.height() + menuBar()->sizeHint().height());

  Form_Load();
}

void frmAnimacja::UtworzMenu() {
  QMenuBar* pasek = menuBar();
  mnuStartStop_ = pasek->addAction(Tekst(kStart));
  mnuPrezentacje_ = pasek->addMenu(Tekst(kPrezentacje));
  for (int k = 1; k <= kLiczbaPrezentacji; ++k) {
    QAction* a = mnuPrezentacje_->addAction(QString());
    mnuPrezentacja_[k - 1] = a;
    connect(a, &QAction::triggered, this, [this, k] { mnuPrezentacja_Click(k); });
  }
  mnuStat_ = pasek->addAction(Tekst(kPokazStatystyki));
  mnuRestart_ = pasek->addAction(Tekst(kRestart));
  mnuUkrywanie_ = pasek->addAction(Tekst(kUkryjPoWyborze));
  mnuOKinemol_ = pasek->addAction(Tekst(kOKinemol));
  connect(mnuStartStop_, &QAction::triggered, this, &frmAnimacja::mnuStartStop_Click);
  connect(mnuStat_, &QAction::triggered, this, &frmAnimacja::mnuStat_Click);
  connect(mnuRestart_, &QAction::triggered, this, &frmAnimacja::mnuRestart_Click);
  connect(mnuUkrywanie_, &QAction::triggered, this, &frmAnimacja::mnuUkrywanie_Click);
  connect(mnuOKinemol_, &QAction::triggered, this, &frmAnimacja::mnuOKinemol_Click);
}

int frmAnimacja::SzerokoscPaskaMenu() {
  // The captions that change with the run state, each item with every caption it can show.
  const struct {
    QAction* pozycja;
    std::initializer_list<const char*> podpisy;
  } zmienne[] = {
      {mnuStartStop_, {kStart, kStop}},
      {mnuStat_, {kPokazStatystyki, kUkryjStatystyki}},
      {mnuUkrywanie_, {kUkryjPoWyborze, kUkryj, kWyswietl}},
  };
  QMenuBar* pasek = menuBar();
  const int teraz = pasek->sizeHint().width();
  int szerokosc = teraz;
  for (const auto& z : zmienne) {
    const QString podpis = z.pozycja->text();
    int najszerszy = teraz;
    for (const char* p : z.podpisy) {
      z.pozycja->setText(Tekst(p));
      najszerszy = std::max(najszerszy, pasek->sizeHint().width());
    }
    z.pozycja->setText(podpis);
    szerokosc += najszerszy - teraz;
  }
  return szerokosc;
}

frmAnimacja::~frmAnimacja() {
  timer1_.stop();
  sim_.ObserwujTytul(nullptr);
}

void frmAnimacja::Form_Load() {
  sim_.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);
  sim_.ObserwujTytul([this](const std::string& tytul) { PoUstawieniu(tytul); });
}

void frmAnimacja::PoUstawieniu(const std::string& tytul) {
  UstawTytul(tytul);
  ZerujStarePolozenia();
  rysowanie_.NarysowanePolozenieTloka = sim_.PolozenieTloka;
}

void frmAnimacja::ZerujStarePolozenia() {
  rysowanie_.StarePolozenieX.assign(sim_.PolozenieX.size(), 0.0f);
  rysowanie_.StarePolozenieY.assign(sim_.PolozenieY.size(), 0.0f);
}

void frmAnimacja::DopasujRysowanie() {
  const std::size_t n = sim_.PolozenieX.size();
  if (rysowanie_.StarePolozenieX.size() != n || rysowanie_.StarePolozenieY.size() != n) {
    ZerujStarePolozenia();
  }
}

void frmAnimacja::Utworz() {
  // The collection holds the six built-in presentations after start-up; an entry without an
  // item stays hidden rather than offering a command that cannot work.
  for (int k = 1; k <= kLiczbaPrezentacji; ++k) {
    QAction* a = mnuPrezentacja_[k - 1];
    const bool jest = k <= sim_.Prezentacje.Count();
    a->setText(jest ? NazwaWMenu(sim_.Prezentacje.Item(k)->NazwaDoMenu()) : QString());
    a->setVisible(jest);
  }
}

void frmAnimacja::UstawTytul(const std::string& tytul) {
  setWindowTitle(QString::fromStdString(tytul));
}

void frmAnimacja::Pokaz() { show(); }

// ---------------------------------------------------------------------------------------------
// Run control

void frmAnimacja::PrzelaczStartStop() {
  if (mnuStartStop_->text() == Tekst(kStart)) {
    mnuStartStop_->setText(Tekst(kStop));
    timer1_.start();
    isRunning_ = true;
    WznowStatystyki();
  } else {
    mnuStartStop_->setText(Tekst(kStart));
    timer1_.stop();
    isRunning_ = false;
    // The statistics window's timer stops by itself on its next tick.
  }
}

// On starting, the statistics refresh resumes in a window that is shown and in its normal state;
// starting never opens a window that is not open.
void frmAnimacja::WznowStatystyki() {
  OknoStatystyk* s = oknoStatystyk_;
  if (s == nullptr || !s->CzyOtwarte() || !s->CzyWidoczne()) return;
  if (s->CzyStanNormalny() && !s->CzyTimer2Wlaczony()) s->UstawTimer2(true);
}

void frmAnimacja::OdswiezStanAnimacji() {
  if (mnuStartStop_->text() == Tekst(kStop)) {
    timer1_.start();
    isRunning_ = true;
  } else {
    timer1_.stop();
    isRunning_ = false;
  }

  OknoStatystyk* s = oknoStatystyk_;
  if (isRunning_ && s != nullptr) {
    // A window that is open but hidden is shown as well, so that the caption and the refresh
    // follow what the user sees.
    if (!s->CzyOtwarte() || !s->CzyWidoczne()) s->Pokaz();
    // The window is shown now, minimised or not, and the caption says so: "Pokaż" over a
    // minimised window would make the statistics command show a window that is shown already
    // instead of hiding it. Only a window in its normal state is refreshed.
    mnuStat_->setText(Tekst(kUkryjStatystyki));
    s->UstawTimer2(s->CzyStanNormalny());
    if (s->CzyStanNormalny()) s->Odmaluj();
  }

  Odmaluj();
}

void frmAnimacja::UstawWidocznoscGazu(Gaz& gaz, bool widoczny) {
  sim_.UstawWidocznoscGazu(gaz, widoczny);
  if (gaz.NumPocz() != 1) return;  // only the base gas has a menu item
  mnuUkrywanie_->setText(Tekst(widoczny ? kUkryjPoWyborze : kWyswietl));
}

void frmAnimacja::ZamknietoStatystyki() {
  // The window is going away: only the caption follows. Running the whole statistics command
  // here would show a window that is being closed while hidden (for instance by the main
  // window's own closing) and keep the program alive.
  mnuStat_->setText(Tekst(kPokazStatystyki));
}

// ---------------------------------------------------------------------------------------------
// Menu commands

void frmAnimacja::mnuStartStop_Click() {
  Wykonaj([this] { PrzelaczStartStop(); });
}

void frmAnimacja::mnuPrezentacja_Click(int k) {
  Wykonaj([this, k] {
    // The set-up checks the record before it changes anything; on an error the loaded
    // presentation stays the one that is running.
    sim_.ZaladujPrezentacje(sim_.Prezentacje.Item(k));
    mnuUkrywanie_->setText(Tekst(kUkryjPoWyborze));
    mnuStartStop_->setText(Tekst(kStop));
    OdswiezStanAnimacji();
    timer1_.start();
    Odmaluj();
  });
}

void frmAnimacja::mnuStat_Click() {
  Wykonaj([this] {
    OknoStatystyk* s = oknoStatystyk_;
    if (s == nullptr) return;
    if (mnuStat_->text() == Tekst(kUkryjStatystyki)) {
      mnuStat_->setText(Tekst(kPokazStatystyki));
      s->Ukryj();
    } else {
      mnuStat_->setText(Tekst(kUkryjStatystyki));
      s->Pokaz();
    }
    if (!s->CzyTimer2Wlaczony() && s->CzyStanNormalny()) s->UstawTimer2(true);
  });
}

void frmAnimacja::mnuRestart_Click() {
  Wykonaj([this] {
    if (!sim_.BiezacaPrezentacja()) return;
    const bool bylWidoczny = sim_.Gaz1Widoczny();
    sim_.UstawPrezentacje(*sim_.BiezacaPrezentacja());
    mnuStartStop_->setText(Tekst(kStop));
    UstawWidocznoscGazu(sim_.Gaz1, bylWidoczny);
    mnuUkrywanie_->setText(Tekst(bylWidoczny ? kUkryj : kWyswietl));
    Odmaluj();
    timer1_.start();
    isRunning_ = true;
    WznowStatystyki();  // a shown statistics window refreshes whenever the animation runs
  });
}

void frmAnimacja::mnuUkrywanie_Click() {
  Wykonaj([this] {
    const bool pokaz = mnuUkrywanie_->text() == Tekst(kWyswietl);
    UstawWidocznoscGazu(sim_.Gaz1, pokaz);
    Odmaluj();
    mnuUkrywanie_->setText(Tekst(pokaz ? kUkryj : kWyswietl));
  });
}

void frmAnimacja::mnuOKinemol_Click() {
  Wykonaj([this] {
    if (pokazOProgramie_) pokazOProgramie_();
  });
}

void frmAnimacja::closeEvent(QCloseEvent* e) {
  timer1_.stop();
  isRunning_ = false;
  if (oknoStatystyk_ != nullptr && oknoStatystyk_->CzyOtwarte()) oknoStatystyk_->Zamknij();
  QMainWindow::closeEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Animation and drawing

void frmAnimacja::Timer1_Timer() {
  try {
    sim_.KrokSymulacji();
    if (sim_.Gaz1Widoczny()) WyswietlCzastki(sim_.Gaz1);
    if (sim_.LiczbaGazow > 1 && sim_.Gaz2Widoczny()) WyswietlCzastki(sim_.Gaz2);
    WyswietlTlok();
  } catch (const std::exception& e) {
    // A step that cannot go on (a value beyond its range) stops the animation where it is.
    Zatrzymaj();
    Pokaz_Komunikat(std::string("Symulacja została zatrzymana: ") + e.what());
  }
  obszar_->update();
}

void frmAnimacja::WyswietlCzastki(const Gaz& vGaz) {
  const std::int32_t c = vGaz.Kolor();
  const std::int32_t tlo = powierzchnia_.KolorTla();
  const std::int16_t rr = roundToInt16(vGaz.R());
  // The cut line lies 4 units below the piston's lower edge.
  const auto l = static_cast<float>(
      roundToInt32(static_cast<double>(sim_.GruboscTloka) + sim_.PolozenieTloka));

  // Only particle numbers that exist in the arrays are drawn (the one-gas placeholder 0..0 has
  // none).
  const auto [pierwsza, ostatnia] = sim_.ZakresCzastek(vGaz);

  auto& x = sim_.PolozenieX;
  auto& y = sim_.PolozenieY;
  DopasujRysowanie();
  auto& sx = rysowanie_.StarePolozenieX;
  auto& sy = rysowanie_.StarePolozenieY;
  for (std::int32_t i = pierwsza; i <= ostatnia; ++i) {
    if (rr == 1) {
      if (sy[i] > l) powierzchnia_.Punkt(sx[i], sy[i], tlo);
      if (y[i] > l) powierzchnia_.Punkt(x[i], y[i], c);
    } else {
      powierzchnia_.Okrag(sx[i], sy[i], rr, tlo);
      powierzchnia_.Okrag(x[i], y[i], rr, c);
    }
    sx[i] = x[i];
    sy[i] = y[i];
  }
}

void frmAnimacja::WyswietlTlok() {
  const std::int16_t p = roundToInt16(sim_.PolozenieTloka);
  if (p != rysowanie_.NarysowanePolozenieTloka) {
    const double n = rysowanie_.NarysowanePolozenieTloka;
    powierzchnia_.Prostokat(0, n - sim_.GruboscTloka - sim_.MarginesKroku, kBokPudla, n,
                            powierzchnia_.KolorTla());
    rysowanie_.NarysowanePolozenieTloka = p;
  }
  powierzchnia_.Prostokat(0, p, kBokPudla, static_cast<double>(p) - sim_.GruboscTloka, kKolorTloka);
}

void frmAnimacja::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  Form_Resize();
}

void frmAnimacja::Form_Resize() {
  // The smallest outer size: the window manager's frame counts, so it is added to the
  // window's own size.
  const double dpi = dpiOkna(*this);
  const QSize minimum = twipyNaPiksele(kMinSzerokosc, kMinWysokosc, dpi);
  const QSize ramka = frameGeometry().size() - geometry().size();
  const QSize zewnetrzny = size() + ramka;
  if (zewnetrzny.width() < minimum.width() || zewnetrzny.height() < minimum.height()) {
    resize(std::max(zewnetrzny.width(), minimum.width()) - ramka.width(),
           std::max(zewnetrzny.height(), minimum.height()) - ramka.height());
  }
  Odmaluj();
  UstawFormularz();
  OdswiezStanAnimacji();
}

void frmAnimacja::UstawFormularz() {
  // The world (0, 0)-(1000, 1000) follows the client area's size; the line width is the
  // surface's own 2 pixels. The picture has the screen's own pixels, so that it stays sharp
  // where a logical pixel is more than one pixel of the screen.
  powierzchnia_.UstawKolorTla(
      PowierzchniaRysowania::KolorZQColor(palette().color(QPalette::Window)));
  powierzchnia_.UstawRozmiar(obszar_->size(), obszar_->devicePixelRatioF());
}

void frmAnimacja::Odmaluj() {
  powierzchnia_.Wyczysc();
  obszar_->update();
}

// ---------------------------------------------------------------------------------------------

void frmAnimacja::Zatrzymaj() {
  if (mnuStartStop_->text() != Tekst(kStart)) PrzelaczStartStop();
}

void frmAnimacja::Wykonaj(const std::function<void()>& polecenie) {
  try {
    polecenie();
  } catch (const std::exception& e) {
    Pokaz_Komunikat(std::string("Nie można wykonać polecenia: ") + e.what());
  }
}

void frmAnimacja::Pokaz_Komunikat(const std::string& tekst) { komunikaty_->show(tekst); }

void Main(Symulacja& s, frmAnimacja& okno) {
  UstawStartowe(s);
  okno.Utworz();
  ZaladujPrezentacjeStartowa(s);
  okno.Pokaz();
}

}  // namespace kinemol::ui
