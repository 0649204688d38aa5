#include "ui/okno_wykresu_qt.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>

#include "ui/rozklad_na_wykresie.h"
#include "ui/twipy.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QRect Miejsce(const QWidget& okno, std::string_view kontrolka) {
  return miejsceWOknie(okno, Kontrolka(kKontrolkiOknaStatystyk, kontrolka));
}

void UstawTekst(QLabel* etykieta, const std::string& tekst) {
  const QString t = Q(tekst);
  if (etykieta->text() != t) etykieta->setText(t);
}

}  // namespace

char SeparatorSystemu() {
  const QString kropka = QLocale::system().decimalPoint();
  if (kropka.size() == 1 && kropka.at(0).unicode() > 0x20 && kropka.at(0).unicode() < 0x7f) {
    return kropka.at(0).toLatin1();
  }
  return '.';
}

OknoWykresuQt::OknoWykresuQt(frmWykres& okno, const QWidget* glowne,
                             std::function<void()> poZdarzeniu, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      okno_(okno),
      glowne_(glowne),
      poZdarzeniu_(std::move(poZdarzeniu)),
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
  okno_.setSeparatorDziesietny(SeparatorSystemu());
  UtworzOkno();
  UtworzWykres();
  UtworzEtykiety();
  UtworzListe();
  UtworzText1();
  timer2_->setObjectName(QStringLiteral("Timer2"));
  timer2_->setInterval(frmWykres::kInterwalTimer2);
  connect(timer2_, &QTimer::timeout, this, [this] { Zglos([this] { okno_.TykniecieTimer2(); }); });
  wersja_ = okno_.Wersja() - 1;  // the first mirroring shows the content
  zaladowania_ = okno_.Zaladowania();
  Odzwierciedl();
}

OknoWykresuQt::~OknoWykresuQt() { timer2_->stop(); }

void OknoWykresuQt::UtworzOkno() {
  const double dpi = dpiOkna(*this);
  setFixedSize(twipyNaPiksele(frmWykres::kSzerokoscOkna,
                              frmWykres::kWysokoscOkna + frmWykres::kWierszRozkladu, dpi));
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

void OknoWykresuQt::UstawMiejscePoczatkowe() {
  const QRect glowne = glowne_ != nullptr ? glowne_->frameGeometry() : QRect();
  // A window not shown yet has no frame of its own: it will get one like the main window's.
  const QSize ramka =
      glowne_ != nullptr ? glowne_->frameGeometry().size() - glowne_->size() : QSize();
  const QSize rozmiar = size() + ramka;
  const PunktPikseli p = MiejsceOknaStatystyk(ProstokatZQRect(glowne), rozmiar.width(),
                                              rozmiar.height(), dpiOkna(*this));
  move(p.x, p.y);
}

void OknoWykresuQt::UtworzWykres() {
  mschart1_->setObjectName(QStringLiteral("MSChart1"));
  mschart1_->setGeometry(Miejsce(*this, "MSChart1"));

  for (std::size_t i = 0; i < 3; ++i) {
    QLabel* l = lblNaWykresie_.at(i);
    l->setObjectName(QStringLiteral("LblNaWykresie_%1").arg(i));
    l->setGeometry(Miejsce(*this, "LblNaWykresie" + std::to_string(i)));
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
  rozklad_ = new RozkladNaWykresie(
      mschart1_, this, Miejsce(*this, "LblRozkladTeoretyczny"), [this](bool widoczny) {
        Zglos([this, widoczny] { okno_.UstawWidocznoscTeorii(widoczny); });
      });
}

void OknoWykresuQt::UtworzEtykiety() {
  line1_->setObjectName(QStringLiteral("Line1"));
  line1_->setFrameShape(QFrame::HLine);
  line1_->setFrameShadow(QFrame::Plain);
  line1_->setLineWidth(1);
  const QRect linia = Miejsce(*this, "Line1");
  line1_->setGeometry(linia.x(), linia.y() - 1, linia.width(), 3);

  const std::pair<QLabel*, const char*> etykiety[] = {
      {lblLiczbaCzastek_, "LblLiczbaCzastek"},
      {lblSrednia_, "LblSrednia"},
      {lblMaksimum_, "LblMaksimum"},
      {lblOdchylenieStand_, "LblOdchylenieStand"},
      {lblMinimum_, "LblMinimum"},
      {lblSzerokoscPrzedzialu_, "LblSzerokoscPrzedzialu"},
      {lblSumaKwadratow_, "LblSumaKwadratow"},
  };
  for (const auto& [etykieta, nazwa] : etykiety) {
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    etykieta->setGeometry(Miejsce(*this, nazwa));
  }
  // Every label, those under the chart included, in the colour of window backgrounds.
  QPalette paletaEtykiet = palette();
  paletaEtykiet.setColor(QPalette::Window, palette().color(QPalette::Base));
  for (QLabel* l : findChildren<QLabel*>()) {
    l->setPalette(paletaEtykiet);
    l->setAutoFillBackground(true);
  }
}

void OknoWykresuQt::UtworzListe() {
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setGeometry(Miejsce(*this, "List1"));
  list1_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list1_, &QListWidget::currentRowChanged, this,
          [this](int wiersz) { Zglos([this, wiersz] { okno_.List1_Click(wiersz); }); });
}

void OknoWykresuQt::UtworzText1() {
  // The box is narrow; its text is rewritten every second, so it is for reading only.
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(Miejsce(*this, "Text1"));
  text1_->setReadOnly(true);
  text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Thirty lines of a speed histogram fit the box's height only with a slightly smaller font.
  text1_->document()->setDocumentMargin(2);
  QFont czcionka = font();
  czcionka.setPointSizeF(7.5);
  text1_->setFont(czcionka);
}

void OknoWykresuQt::Zglos(const std::function<void()>& zdarzenie) {
  zdarzenie();
  if (poZdarzeniu_) poZdarzeniu_();
}

void OknoWykresuQt::Odzwierciedl() {
  if (okno_.Wersja() != wersja_) {
    wersja_ = okno_.Wersja();
    OdzwierciedlTresc();
    OdzwierciedlListe();
  }
  if (okno_.Zaladowania() != zaladowania_) {
    // A window loaded again starts from its designed place, not where it was left.
    zaladowania_ = okno_.Zaladowania();
    UstawMiejscePoczatkowe();
  }
  if (okno_.CzyTimer2Wlaczony() != timer2_->isActive()) {
    // A timer that runs keeps its beat: it is started only when it is off.
    if (okno_.CzyTimer2Wlaczony()) {
      timer2_->start();
    } else {
      timer2_->stop();
    }
  }
  if (okno_.CzyWidoczne() != isVisible()) setVisible(okno_.CzyWidoczne());
  // A repaint the program asks for (Odmalowania) is done by the mirroring above: every control
  // whose content changed repaints itself, and a repaint of the whole window on top of that
  // would draw the chart twice every second for nothing.
}

void OknoWykresuQt::OdzwierciedlTresc() {
  const TrescOknaStatystyk& t = okno_.Tresc();
  const QString tytul = Q(t.tytul);
  if (windowTitle() != tytul) setWindowTitle(tytul);
  for (std::size_t i = 0; i < 3; ++i) UstawTekst(lblNaWykresie_.at(i), t.lblNaWykresie.at(i));
  UstawTekst(lblLiczbaCzastek_, t.lblLiczbaCzastek);
  UstawTekst(lblSrednia_, t.lblSrednia);
  UstawTekst(lblMaksimum_, t.lblMaksimum);
  UstawTekst(lblOdchylenieStand_, t.lblOdchylenieStand);
  UstawTekst(lblMinimum_, t.lblMinimum);
  UstawTekst(lblSzerokoscPrzedzialu_, t.lblSzerokoscPrzedzialu);
  UstawTekst(lblSumaKwadratow_, t.lblSumaKwadratow);
  // The box shows one line per line of the text; it is laid out again only when the text changed.
  if (t.text1 != pokazanyText1_) {
    pokazanyText1_ = t.text1;
    QString wiersze = Q(t.text1);
    wiersze.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text1_->setPlainText(wiersze);
  }
  mschart1_->UstawDane(t.wykres.slupki, t.wykres.os);
  rozklad_->Ustaw(t.wykres.teoria, t.wykres.opisTeorii, okno_.CzyTeoriaWidoczna());
  mschart1_->Przerysuj();
}

void OknoWykresuQt::OdzwierciedlListe() {
  const QSignalBlocker blokada(list1_);
  const std::vector<std::string>& wpisy = okno_.List1();
  bool takieSame = list1_->count() == static_cast<int>(wpisy.size());
  for (int i = 0; takieSame && i < list1_->count(); ++i) {
    takieSame = list1_->item(i)->text() == Q(wpisy[static_cast<std::size_t>(i)]);
  }
  if (!takieSame) {
    list1_->clear();
    for (const std::string& w : wpisy) list1_->addItem(Q(w));
  }
  if (list1_->currentRow() != okno_.List1Wybrany()) list1_->setCurrentRow(okno_.List1Wybrany());
}

void OknoWykresuQt::closeEvent(QCloseEvent* event) {
  Zglos([this] { okno_.Zamknij(); });
  event->accept();
}

void OknoWykresuQt::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    const bool normalny = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    Zglos([this, normalny] { okno_.ZmianaStanuOkna(normalny); });
  }
}

// A double-click anywhere on the window that no control takes for itself (the labels pass it
// on).
void OknoWykresuQt::mouseDoubleClickEvent(QMouseEvent* event) {
  Zglos([this] { okno_.Form_DblClick(); });
  event->accept();
}

}  // namespace kinemol::ui
