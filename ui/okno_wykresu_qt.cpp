#include "ui/okno_wykresu_qt.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>

#include "control/tekst_w_oknie.h"
#include "control/teksty.h"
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

// The window is a window to a screen reader too (a plain widget's is a mere part of one).
QAccessibleInterface* DostepDlaOkna(const QString& klasa, QObject* obiekt) {
  if (klasa != QLatin1String(OknoWykresuQt::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<OknoWykresuQt*>(obiekt), QAccessible::Window);
}

}  // namespace

char SeparatorSystemu() { return ZwyklySeparator(QLocale::system().decimalPoint().toStdString()); }

OknoWykresuQt::OknoWykresuQt(frmWykres& okno, const QWidget* glowne, Zglaszanie zglos,
                             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      glowne_(glowne),
      zglos_(std::move(zglos)),
      mschart1_(new WykresSlupkowy(this)),
      etykiety_{},
      line1_(new QFrame(this)),
      list1_(new QListWidget(this)),
      text1_(new QPlainTextEdit(this)),
      timer2_(new QTimer(this)) {
  QAccessible::installFactory(&DostepDlaOkna);
  okno.setSeparatorDziesietny(SeparatorSystemu());
  for (QLabel*& l : etykiety_) l = new QLabel(this);
  UtworzOkno();
  UtworzWykres();
  UtworzEtykiety();
  UtworzListe();
  UtworzText1();
  timer2_->setObjectName(QStringLiteral("Timer2"));
  timer2_->setInterval(frmWykres::kInterwalTimer2);
  connect(timer2_, &QTimer::timeout, this, [this] { zglos_(zdarzenia::TykniecieTimer2{}); });
  hide();
}

QLabel* OknoWykresuQt::Etykieta(std::string_view nazwa) const {
  for (std::size_t i = 0; i < etykiety_.size(); ++i) {
    if (nazwa == kEtykietyOknaStatystyk[i].nazwa) return etykiety_[i];
  }
  return nullptr;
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
  const QScreen* ekran = glowne_ != nullptr ? glowne_->screen() : screen();
  const PunktPikseli p = MiejsceOknaStatystyk(
      ProstokatZQRect(glowne), rozmiar.width(), rozmiar.height(), dpiOkna(*this),
      ekran != nullptr ? std::optional(ProstokatZQRect(ekran->availableGeometry())) : std::nullopt);
  move(p.x, p.y);
}

void OknoWykresuQt::UtworzWykres() {
  mschart1_->setObjectName(QStringLiteral("MSChart1"));
  mschart1_->setAccessibleName(QString::fromUtf8(Tekst(IdTekstu::kEtykietaMenuWykresu)));
  mschart1_->setGeometry(Miejsce(*this, "MSChart1"));

  const double naPiksele = dpiOkna(*this) / 1440.0;
  const ObszarWykresu o = ObszarWykresuStatystyk();
  mschart1_->chart()->setPlotArea(QRectF(o.lewo * naPiksele, o.gora * naPiksele,
                                         (o.prawo - o.lewo) * naPiksele,
                                         (o.dol - o.gora) * naPiksele));
  rozklad_ = new RozkladNaWykresie(
      mschart1_, this, Miejsce(*this, "LblRozkladTeoretyczny"),
      [this](bool widoczna) { zglos_(zdarzenia::WidocznoscTeorii{widoczna}); });
}

void OknoWykresuQt::UtworzEtykiety() {
  line1_->setObjectName(QStringLiteral("Line1"));
  line1_->setFrameShape(QFrame::HLine);
  line1_->setFrameShadow(QFrame::Plain);
  line1_->setLineWidth(1);
  const QRect linia = Miejsce(*this, "Line1");
  line1_->setGeometry(linia.x(), linia.y() - 1, linia.width(), 3);

  for (std::size_t i = 0; i < etykiety_.size(); ++i) {
    const char* nazwa = kEtykietyOknaStatystyk[i].nazwa;
    etykiety_[i]->setObjectName(QString::fromLatin1(nazwa));
    etykiety_[i]->setGeometry(Miejsce(*this, nazwa));
  }
  // The scale under the chart stands centred under its place, and labels the chart for a screen
  // reader, as the row of the theory under the window does.
  for (int i = 0; i < 3; ++i) {
    LblNaWykresie(i)->setAlignment(Qt::AlignCenter);
    LblNaWykresie(i)->setBuddy(mschart1_);
  }
  rozklad_->Opis()->setBuddy(mschart1_);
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
  list1_->setAccessibleName(QString::fromUtf8(Tekst(IdTekstu::kEtykietaListy)));
  list1_->setGeometry(Miejsce(*this, "List1"));
  list1_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list1_, &QListWidget::currentRowChanged, this,
          [this](int wiersz) { zglos_(zdarzenia::WybranoWiersz{wiersz}); });
}

void OknoWykresuQt::UtworzText1() {
  // The box is narrow; its text is rewritten every second, so it is for reading only.
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setAccessibleName(QString::fromUtf8(Tekst(IdTekstu::kEtykietaTekstuHistogramu)));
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

void OknoWykresuQt::Pokaz(const ZmianyOknaStatystyk& z) {
  if (z.tresc) {
    tresc_ = *z.tresc;
    PokazTresc();
  }
  if (z.teoria) teoria_ = *z.teoria;
  if (z.tresc || z.teoria) PokazWykres();
  if (z.wybrany) wybrany_ = *z.wybrany;
  if (z.lista) PokazListe(*z.lista);
  if (z.lista || z.wybrany) PokazWybrany();
  // A window loaded again starts from its designed place, not where it was left.
  if (z.zaladowano) UstawMiejscePoczatkowe();
  // A timer that runs keeps its beat: it is started only when it is off.
  if (z.timer2 && *z.timer2 != timer2_->isActive()) {
    if (*z.timer2) {
      timer2_->start();
    } else {
      timer2_->stop();
    }
  }
  if (z.widoczne && *z.widoczne != isVisible()) setVisible(*z.widoczne);
  // A repaint the program asks for (odmaluj) is done above: every control whose content changed
  // repaints itself, and a repaint of the whole window on top of that would draw the chart twice
  // every second for nothing.
}

void OknoWykresuQt::PokazTresc() {
  const TrescOknaStatystyk& t = tresc_;
  const QString tytul = Q(t.tytul);
  if (windowTitle() != tytul) setWindowTitle(tytul);
  for (std::size_t i = 0; i < etykiety_.size(); ++i) {
    UstawTekst(etykiety_[i], kEtykietyOknaStatystyk[i].tekst(t));
  }
  // The scale's bare numbers are read with what they are.
  const IdTekstu skala[] = {IdTekstu::kSkalaOd, IdTekstu::kSkalaSrodek, IdTekstu::kSkalaDo};
  for (int i = 0; i < 3; ++i) {
    LblNaWykresie(i)->setAccessibleName(
        Q(Tekst(skala[i], {t.lblNaWykresie[static_cast<std::size_t>(i)]})));
  }
  // The box shows one line per line of the text; it is laid out again only when the text changed.
  const QString wiersze = Q(WierszeLF(t.text1));
  if (text1_->toPlainText() != wiersze) text1_->setPlainText(wiersze);
}

void OknoWykresuQt::PokazWykres() {
  const TrescWykresu& w = tresc_.wykres;
  // Told in words, with the way to the theory's command, which has no key of its own.
  mschart1_->setAccessibleDescription(
      Q(w.opis + (w.opis.empty() ? "" : " ") + Tekst(IdTekstu::kOpisMenuWykresu)));
  mschart1_->UstawDane(w.slupki, w.os);
  rozklad_->Ustaw(w.teoria, w.opisTeorii, teoria_);
  mschart1_->Przerysuj();
}

void OknoWykresuQt::PokazListe(const std::vector<std::string>& wpisy) {
  const QSignalBlocker blokada(list1_);
  list1_->clear();
  for (const std::string& w : wpisy) list1_->addItem(Q(w));
}

void OknoWykresuQt::PokazWybrany() {
  const QSignalBlocker blokada(list1_);
  if (list1_->currentRow() != wybrany_) list1_->setCurrentRow(wybrany_);
}

void OknoWykresuQt::closeEvent(QCloseEvent* event) {
  zglos_(zdarzenia::ZamkniecieStatystyk{});
  event->accept();
}

void OknoWykresuQt::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    const bool normalny = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    zglos_(zdarzenia::ZmianaStanuStatystyk{normalny});
  }
}

// A double-click anywhere on the window that no control takes for itself (the labels pass it
// on).
void OknoWykresuQt::mouseDoubleClickEvent(QMouseEvent* event) {
  zglos_(zdarzenia::PodwojneKlikniecie{});
  event->accept();
}

}  // namespace kinemol::ui
