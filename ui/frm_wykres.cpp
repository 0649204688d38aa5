#include "ui/frm_wykres.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <exception>

#include "common/rounding.h"
#include "statistics/formatowanie.h"
#include "statistics/rozklad_teoretyczny.h"
#include "ui/rozklad_na_wykresie.h"
#include "ui/twipy.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {

namespace {

struct WpisListy {
  const char* tekst;
  const char* symbol;
};

// The quantities in List1, in list order.
constexpr std::array<WpisListy, 5> kWielkosci{{
    {"prędkości cząstek", "V"},
    {"prędkości X-owe cząstek", "Vx"},
    {"prędkości Y-owe cząstek", "Vy"},
    {"położenia X-owe cząstek", "X"},
    {"położenia Y-owe cząstek", "Y"},
}};
// The squared speed has a symbol at the index after the list's last entry but no entry.
constexpr int kIndeksV2 = 5;

constexpr int kTimer2Interwal = 1000;

// The window's client area, and one row more under every control for the theory's figure.
constexpr int kSzerokoscOkna = 7350, kWysokoscOkna = 5850;
constexpr int kWierszRozkladu = 300;
// The window's designed place, in twips: it opens there at every load.
constexpr int kLewo = 6510;
constexpr int kGora = 3630;

constexpr std::array<const char*, 3> kLblNaWykresiePoczatkowe{"min. indeks", "śr. indeks",
                                                              "maks. indeks"};

// The separator of the number texts is a single character; a locale whose separator is not
// plain ASCII gets the point.
char SeparatorSystemu() {
  const QString kropka = QLocale::system().decimalPoint();
  if (kropka.size() == 1 && kropka.at(0).unicode() > 0x20 && kropka.at(0).unicode() < 0x7f) {
    return kropka.at(0).toLatin1();
  }
  return '.';
}

}  // namespace

std::string HistogramJakoTekst(const TabelaHistogramu& h) {
  std::string tekst;
  for (std::size_t i = 0; i < h.size(); ++i) {
    const std::string numer = std::to_string(i + 1);
    const std::string liczba = h[i] ? std::to_string(*h[i]) : std::string();
    if (i + 1 < h.size()) {
      tekst += numer + "-" + std::to_string(i + 2) + ": " + liczba + "\r\n";
    } else {
      tekst += numer + "- ...:" + liczba;
    }
  }
  return tekst;
}

frmWykres::frmWykres(Symulacja& s, StanAnimacji& glowne, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      s_(s),
      glowne_(glowne),
      statystyka_(s.Czastki()),
      separator_(SeparatorSystemu()),
      mschart1_(new WykresSlupkowy(this)),
      lblNaWykresie_{new QLabel(this), new QLabel(this), new QLabel(this)},
      line1_(new QFrame(this)),
      lblLiczbaCzastek_(new QLabel(this)),
      lblSrednia_(new QLabel(this)),
      lblMaksimum_(new QLabel(this)),
      lblOdchylenieStand_(new QLabel(this)),
      lblMinimum_(new QLabel(this)),
      lblSzerokoscPrzedzialu_(new QLabel(this)),
      lblSumaKwadratow_(new QLabel(this)),
      list1_(new QListWidget(this)),
      text1_(new QPlainTextEdit(this)),
      timer2_(new QTimer(this)) {
  UtworzOkno();
  UtworzWykres();
  UtworzEtykiety();
  UtworzListe();
  UtworzText1();
  timer2_->setObjectName(QStringLiteral("Timer2"));
  timer2_->setInterval(kTimer2Interwal);
  connect(timer2_, &QTimer::timeout, this, &frmWykres::Timer2_Timer);
  StanPoczatkowy();
}

void frmWykres::UtworzOkno() {
  const double dpi = dpiOkna(*this);
  setFixedSize(twipyNaPiksele(kSzerokoscOkna, kWysokoscOkna + kWierszRozkladu, dpi));
  UstawMiejscePoczatkowe();

  // The window in the colour of title-bar text, its labels in that of window backgrounds:
  // light on light in the usual palettes, so the chart and the labels sit on one surface.
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, paleta.color(QPalette::HighlightedText));
  setPalette(paleta);
  setAutoFillBackground(true);
  // The controls are sized for a small dialog font; the usual desktop font would not fit the
  // figures into their labels.
  QFont czcionka = font();
  czcionka.setPointSizeF(8);
  setFont(czcionka);
}

void frmWykres::UstawMiejscePoczatkowe() {
  const double dpi = dpiOkna(*this);
  move(twipyNaPiksele(kLewo, dpi), twipyNaPiksele(kGora, dpi));
}

void frmWykres::UtworzWykres() {
  mschart1_->setObjectName(QStringLiteral("MSChart1"));
  mschart1_->setGeometry(miejsceWOknie(*this, 60, 60, 6225, 4050));

  const std::array<int, 3> lewoNaWykresie{600, 2925, 5160};
  for (int i = 0; i < 3; ++i) {
    QLabel* l = lblNaWykresie_.at(i);
    l->setObjectName(QStringLiteral("LblNaWykresie_%1").arg(i));
    l->setGeometry(miejsceWOknie(*this, lewoNaWykresie.at(i), 4110, 945, 195));
    l->setAlignment(Qt::AlignCenter);
  }
  // The bars span the chart's value axis from the middle of the left label under it to the
  // middle of the right one, so those labels stand at the ends of the scale.
  const double dpi = dpiOkna(*this);
  const QRect lewy = lblNaWykresie_[0]->geometry();
  const QRect prawy = lblNaWykresie_[2]->geometry();
  const double x0 = lewy.center().x() - mschart1_->x();
  const double x1 = prawy.center().x() - mschart1_->x();
  const double gora = twipyNaPiksele(150, dpi);
  const double dol = mschart1_->height() - twipyNaPiksele(90, dpi);
  mschart1_->chart()->setPlotArea(QRectF(x0, gora, x1 - x0, dol - gora));
  rozklad_ =
      new RozkladNaWykresie(mschart1_, this, miejsceWOknie(*this, 75, kWysokoscOkna, 7200, 240));
}

void frmWykres::UtworzEtykiety() {
  line1_->setObjectName(QStringLiteral("Line1"));
  line1_->setFrameShape(QFrame::HLine);
  line1_->setFrameShadow(QFrame::Plain);
  line1_->setLineWidth(1);
  const QRect linia = miejsceWOknie(*this, 60, 4350, 6195 - 60, 0);
  line1_->setGeometry(linia.x(), linia.y() - 1, linia.width(), 3);

  struct Etykieta {
    QLabel* label;
    const char* nazwa;
    int lewo, gora, szerokosc, wysokosc;
  };
  const std::array<Etykieta, 7> etykiety{{
      {lblLiczbaCzastek_, "LblLiczbaCzastek", 75, 4485, 1680, 240},
      {lblSrednia_, "LblSrednia", 1890, 4485, 1785, 240},
      {lblMaksimum_, "LblMaksimum", 120, 4830, 1680, 240},
      {lblOdchylenieStand_, "LblOdchylenieStand", 1890, 4830, 1995, 240},
      {lblMinimum_, "LblMinimum", 120, 5160, 1680, 240},
      {lblSzerokoscPrzedzialu_, "LblSzerokoscPrzedzialu", 1890, 5160, 1995, 240},
      {lblSumaKwadratow_, "LblSumaKwadratow", 75, 5430, 2565, 225},
  }};
  for (const Etykieta& e : etykiety) {
    e.label->setObjectName(QString::fromLatin1(e.nazwa));
    e.label->setGeometry(miejsceWOknie(*this, e.lewo, e.gora, e.szerokosc, e.wysokosc));
  }
  // Every label, those under the chart included, in the colour of window backgrounds.
  QPalette paletaEtykiet = palette();
  paletaEtykiet.setColor(QPalette::Window, palette().color(QPalette::Base));
  for (QLabel* l : findChildren<QLabel*>()) {
    l->setPalette(paletaEtykiet);
    l->setAutoFillBackground(true);
  }
}

void frmWykres::UtworzListe() {
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setGeometry(miejsceWOknie(*this, 3945, 4380, 2370, 1425));
  list1_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list1_, &QListWidget::currentRowChanged, this, &frmWykres::List1_Click);
}

void frmWykres::UtworzText1() {
  // The box is narrow; its text is rewritten every second, so it is for reading only.
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(miejsceWOknie(*this, 6345, 0, 990, 5805));
  text1_->setReadOnly(true);
  text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Thirty lines of a speed histogram fit the box's height only with a slightly smaller font.
  text1_->document()->setDocumentMargin(2);
  QFont czcionka = font();
  czcionka.setPointSizeF(7.5);
  text1_->setFont(czcionka);
}

frmWykres::~frmWykres() { timer2_->stop(); }

void frmWykres::StanPoczatkowy() {
  setWindowTitle(QStringLiteral("Wykres"));
  for (int i = 0; i < 3; ++i) {
    lblNaWykresie_.at(i)->setText(QString::fromUtf8(kLblNaWykresiePoczatkowe.at(i)));
  }
  lblLiczbaCzastek_->setText(QStringLiteral("Liczba cząstek"));
  lblSrednia_->setText(QStringLiteral("Średnia"));
  lblMaksimum_->setText(QStringLiteral("Maksimum"));
  lblOdchylenieStand_->setText(QStringLiteral("Odchylenie standard"));
  lblMinimum_->setText(QStringLiteral("Minimum:"));
  lblSzerokoscPrzedzialu_->setText(QStringLiteral("Szerokość przedziału"));
  lblSumaKwadratow_->setText(QStringLiteral("Średnia kwadratowa:"));
  // Emptying the list is no choice of the user's: the quantity last chosen stays.
  {
    const QSignalBlocker blokada(list1_);
    list1_->clear();
  }
  mschart1_->UstawDane({});
  rozklad_->Ustaw({}, {}, {}, separator_);
  UstawText1(QStringLiteral("Histogram"));
}

void frmWykres::UstawText1(const QString& tekst) {
  text1Tekst_ = tekst;
  QString wiersze = tekst;
  wiersze.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text1_->setPlainText(wiersze);
}

void frmWykres::Aktualizacja(const Gaz& vGaz, const std::string& vWielkosc) {
  // The window shows itself here; a window that is shown is a loaded one, whose close box
  // unloads it and tells the main window.
  if (!zaladowane_) Zaladuj();
  statystyka_.Ustaw(vGaz, vWielkosc);
  const TabelaHistogramu h = statystyka_.getHistogram(vWielkosc);
  const std::vector<double> teoria =
      RozkladTeoretyczny(s_.Czastki(), s_.PolozenieTloka, vGaz, statystyka_, vWielkosc);
  const Statystyka& st = statystyka_;

  // Every text first, so that a figure that cannot be written leaves the window as it was.
  auto liczba = [this](double x, std::int32_t cyfry) {
    return QString::fromStdString(TekstLiczby(ObetnijDoCyfrZnaczacych(x, cyfry), separator_));
  };
  const int listaIndeks = list1_->currentRow();
  const QString wybrany = listaIndeks >= 0 ? list1_->item(listaIndeks)->text() : QString();
  const QString tytul =
      QStringLiteral("Histogram - ") + wybrany + QStringLiteral(" gazu podstawowego");
  const QString srednia = QStringLiteral("Średnia: ") + liczba(st.Srednia(), 3);
  const QString maksimum = QStringLiteral("Maksimum: ") + liczba(st.Maksimum(), 3);
  const QString szerokosc = QStringLiteral("Szer. przedziału: ") + liczba(st.SzerPrzedzialu(), 3);
  const QString kwadraty = QStringLiteral("Średnia kwadratów: ") + liczba(st.SredniaKwadratow(), 3);
  const QString minimum = QStringLiteral("Minimum: ") + liczba(st.Minimum(), 3);
  const QString czastki = QStringLiteral("Liczba cząstek: ") + QString::number(st.LiczbaCzastek());
  const QString odchylenie =
      QStringLiteral("Odchylenie stand.: ") + liczba(st.OdchylenieStand(), 2);
  const double od = st.MinimumDostepne();
  const double doKonca = st.NajdalszyPrzedzialNaWykresie();
  const std::array<QString, 3> skala{QString::number(roundToInt32(od)),
                                     QString::number(roundToInt32((od + doKonca) / 2)),
                                     QString::number(roundToInt32(doKonca))};
  const QString tekst = QString::fromStdString(HistogramJakoTekst(h));

  mschart1_->UstawDane(h);
  rozklad_->Ustaw(teoria, h, vWielkosc, separator_);
  setWindowTitle(tytul);
  mschart1_->Przerysuj();
  lblSrednia_->setText(srednia);
  lblMaksimum_->setText(maksimum);
  lblSzerokoscPrzedzialu_->setText(szerokosc);
  lblSumaKwadratow_->setText(kwadraty);
  lblMinimum_->setText(minimum);
  lblLiczbaCzastek_->setText(czastki);
  lblOdchylenieStand_->setText(odchylenie);
  show();
  for (int i = 0; i < 3; ++i) lblNaWykresie_.at(i)->setText(skala.at(i));
  UstawText1(tekst);
}

void frmWykres::Odswiez() {
  try {
    Aktualizacja(s_.Gaz1, s_.WielkoscNaHistogramie());
  } catch (const std::exception&) {
    // A statistic that cannot be computed or written (a figure beyond the integer range, a gas
    // outside the particle arrays): the window keeps its last refresh, the next tick tries again.
  }
}

void frmWykres::ZmianaStanuAnimacji() { UstawTimer2(glowne_.IsRunning()); }

std::string frmWykres::PobierzZListyWielkoscNaHistogramie() const {
  const int i = list1_->currentRow();
  if (i >= 0 && i < static_cast<int>(kWielkosci.size())) return kWielkosci.at(i).symbol;
  if (i == kIndeksV2) return "V2";
  return {};
}

void frmWykres::Zaladuj() {
  zaladowane_ = true;
  // A window loaded again starts from its designed place, not where it was left.
  UstawMiejscePoczatkowe();
  UstawTimer2(true);
  Odswiez();  // before the list is filled: the caption names no quantity yet
  show();
  {
    const QSignalBlocker blokada(list1_);
    for (const WpisListy& w : kWielkosci) list1_->addItem(QString::fromUtf8(w.tekst));
    list1_->setCurrentRow(0);
  }
  List1_Click();
}

void frmWykres::Wyladuj() {
  if (!zaladowane_) return;
  UstawTimer2(false);
  zaladowane_ = false;
  StanPoczatkowy();
  hide();
  glowne_.ZamknietoStatystyki();
}

void frmWykres::List1_Click() {
  s_.UstawWielkoscNaHistogramie(PobierzZListyWielkoscNaHistogramie());
}

void frmWykres::Timer2_Timer() {
  if (isVisible()) {
    Odmaluj();
    Odswiez();
  }
  if (!glowne_.IsRunning()) UstawTimer2(false);
}

void frmWykres::Pokaz() {
  if (!zaladowane_) {
    Zaladuj();
  } else {
    show();
  }
}

void frmWykres::Ukryj() { hide(); }

bool frmWykres::CzyWidoczne() const { return isVisible(); }

bool frmWykres::CzyStanNormalny() const {
  return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

bool frmWykres::CzyTimer2Wlaczony() const { return timer2_->isActive(); }

void frmWykres::UstawTimer2(bool wlaczony) {
  // Switching on a running timer keeps its beat.
  if (!wlaczony) {
    timer2_->stop();
  } else if (!timer2_->isActive()) {
    timer2_->start();
  }
}

void frmWykres::Odmaluj() { update(); }

void frmWykres::Zamknij() { Wyladuj(); }

void frmWykres::closeEvent(QCloseEvent* event) {
  Wyladuj();
  event->accept();
}

// A window restored from its minimised state while the animation runs refreshes again: the
// main window switched Timer2 off while it was minimised, and no command of its own follows the
// restore.
void frmWykres::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && zaladowane_ && isVisible() &&
      CzyStanNormalny() && glowne_.IsRunning()) {
    UstawTimer2(true);
  }
}

// A double-click anywhere on the window that no control takes for itself (the labels pass it
// on) refreshes it at the next tick, even with the animation stopped.
void frmWykres::mouseDoubleClickEvent(QMouseEvent* event) {
  UstawTimer2(true);
  event->accept();
}

}  // namespace kinemol::ui
