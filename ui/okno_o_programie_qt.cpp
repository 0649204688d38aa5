/*
 * Builds the About dialog from a table of designed places and reports its clicks and its closing
 * through zglos_. The constructor sets up the window, creates the controls from top to bottom and
 * calls Form_Load() last, because that writes into controls that must already exist.
 */
#include "ui/okno_o_programie_qt.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "control/kontrast.h"
#include "ui/ikona_programu.h"
#include "ui/kolory_qt.h"
#include "ui/twipy.h"

namespace kinemol::ui {

namespace {

QString Q(const std::string& tekst) { return QString::fromStdString(tekst); }

// Black, as designed, where it is legible on the window's colour; a dark scheme gets white.
void UstawCzarnyTekst(QLabel* etykieta) {
  QPalette paleta = etykieta->palette();
  // KolorZQColor() puts red in the low byte, so QColor(255, 128, 0) becomes 0x000080FF; KolorQ()
  // turns the chosen colour back.
  const std::int32_t tlo = KolorZQColor(paleta.color(QPalette::Window));
  paleta.setColor(QPalette::WindowText, KolorQ(KolorTekstu(kKolorCzarny, tlo)));
  etykieta->setPalette(paleta);
}

QFrame* Linia(QWidget* rodzic, QColor kolor) {
  auto* linia = new QFrame(rodzic);
  linia->setFrameShape(QFrame::NoFrame);
  // With no frame shape the line is nothing but its background, which would not be painted in the
  // given colour without auto-fill.
  linia->setAutoFillBackground(true);
  QPalette paleta = linia->palette();
  paleta.setColor(QPalette::Window, kolor);
  linia->setPalette(paleta);
  return linia;
}

// The control is looked up by name, so the string has to match an entry of
// kKontrolkiOknaOProgramie.
QRect Miejsce(const QWidget& okno, std::string_view kontrolka) {
  return miejsceWOknie(okno, Kontrolka(kKontrolkiOknaOProgramie, kontrolka));
}

}  // namespace

// CustomizeWindowHint leaves only the title bar parts named here, so there is no minimise or
// maximise button. No parent owns the dialog: WA_DeleteOnClose frees it, so it must be created
// with new.
OknoOProgramieQt::OknoOProgramieQt(const TekstyOProgramie& teksty, Zglaszanie zglos)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      zglos_(std::move(zglos)) {
  UtworzOkno();
  UtworzNaglowek();
  UtworzOpis();
  UtworzPrzyciski();
  Form_Load(teksty);
}

void OknoOProgramieQt::UtworzOkno() {
  setObjectName("frmAbout");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowIcon(IkonaProgramu());
  // The window's places and sizes are laid out for a small dialog font.
  QFont czcionka = font();
  czcionka.setPointSize(8);
  setFont(czcionka);
  // A twip is 1/1440 inch, so 1440 twips make 96 pixels at 96 dpi.
  setFixedSize(twipyNaPiksele(frmAbout::kSzerokosc, frmAbout::kWysokosc, dpiOkna(*this)));
}

void OknoOProgramieQt::UtworzNaglowek() {
  picIcon = new QLabel(this);
  picIcon->setObjectName("picIcon");
  const QRect ikona = Miejsce(*this, "picIcon");
  picIcon->setPixmap(IkonaProgramu().pixmap(ikona.size()));
  // An icon may yield a pixmap of another size than asked for, so the label keeps the designed
  // corner but takes the pixmap's size.
  picIcon->setGeometry(QRect(ikona.topLeft(), picIcon->pixmap().size()));

  lblTitle = Etykieta("lblTitle", Miejsce(*this, "lblTitle"));
  UstawCzarnyTekst(lblTitle);
  Label1 = Etykieta("Label1", Miejsce(*this, "Label1"));
  lblVersion = Etykieta("lblVersion", Miejsce(*this, "lblVersion"));
}

void OknoOProgramieQt::UtworzOpis() {
  lblDescription = Etykieta("lblDescription", Miejsce(*this, "lblDescription"));
  UstawCzarnyTekst(lblDescription);

  // The etched rule: a grey line from x 90 and, a pixel below it, a white one 2 pixels wide from
  // x 105, both to x 5654.
  Line1[1] = Linia(this, QColor(0x80, 0x80, 0x80));
  Line1[1]->setObjectName("Line1_1");
  const QRect gorna = Miejsce(*this, "Line1_1");
  Line1[1]->setGeometry(gorna.x(), gorna.y(), gorna.width(), 1);
  Line1[0] = Linia(this, Qt::white);
  Line1[0]->setObjectName("Line1_0");
  const QRect dolna = Miejsce(*this, "Line1_0");
  Line1[0]->setGeometry(dolna.x(), dolna.y(), dolna.width(), 2);

  lblDisclaimer = Etykieta("lblDisclaimer", Miejsce(*this, "lblDisclaimer"));
  UstawCzarnyTekst(lblDisclaimer);
}

void OknoOProgramieQt::UtworzPrzyciski() {
  cmdOK = new QPushButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(Miejsce(*this, "cmdOK"));
  // Enter presses OK at first, but presses cmdSysInfo once that has the focus, as push buttons in
  // a dialog are auto-default.
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton(this);
  cmdSysInfo->setObjectName("cmdSysInfo");
  cmdSysInfo->setGeometry(Miejsce(*this, "cmdSysInfo"));
  cmdOK->setFocus();

  // The click is only reported; closing the window is left to the receiver.
  connect(cmdOK, &QPushButton::clicked, this, [this] { zglos_(zdarzenia::KlikniecieOK{}); });
  connect(cmdSysInfo, &QPushButton::clicked, this,
          [this] { zglos_(zdarzenia::KlikniecieSysInfo{}); });
}

QLabel* OknoOProgramieQt::Etykieta(const char* nazwa, QRect geometria) {
  auto* l = new QLabel(this);
  l->setObjectName(nazwa);
  l->setGeometry(geometria);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text keeps QLabel from reading markup into a text that contains tags.
  l->setTextFormat(Qt::PlainText);
  return l;
}

void OknoOProgramieQt::Form_Load(const TekstyOProgramie& t) {
  setWindowTitle(Q(t.tytulOkna));
  lblVersion->setText(Q(t.lblVersion));
  lblTitle->setText(Q(t.lblTitle));
  lblDescription->setText(Q(t.lblDescription));
  lblDisclaimer->setText(Q(t.lblDisclaimer));
  Label1->setText(Q(t.Label1));
  cmdOK->setText(Q(t.cmdOK));
  cmdSysInfo->setText(Q(t.cmdSysInfo));
}

// While the dialog is visible QDialog::closeEvent() calls the virtual reject(), so this path also
// runs the override below.
void OknoOProgramieQt::closeEvent(QCloseEvent* event) {
  zglos_(zdarzenia::ZamkniecieOProgramie{});
  QDialog::closeEvent(event);
}

// Esc closes the window just as OK does.
void OknoOProgramieQt::reject() {
  zglos_(zdarzenia::ZamkniecieOProgramie{});
  QDialog::reject();
}

}  // namespace kinemol::ui
