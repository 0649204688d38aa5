#include "ui/okno_o_programie_qt.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/ikona_programu.h"
#include "ui/twipy.h"

namespace kinemol::ui {

namespace {

QString Q(const std::string& tekst) { return QString::fromStdString(tekst); }

void UstawCzarnyTekst(QLabel* etykieta) {
  QPalette paleta = etykieta->palette();
  paleta.setColor(QPalette::WindowText, Qt::black);
  etykieta->setPalette(paleta);
}

QFrame* Linia(QWidget* rodzic, QColor kolor) {
  auto* linia = new QFrame(rodzic);
  linia->setFrameShape(QFrame::NoFrame);
  linia->setAutoFillBackground(true);
  QPalette paleta = linia->palette();
  paleta.setColor(QPalette::Window, kolor);
  linia->setPalette(paleta);
  return linia;
}

}  // namespace

OknoOProgramieQt::OknoOProgramieQt(frmAbout& okno, std::function<void()> poZdarzeniu)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      okno_(okno),
      poZdarzeniu_(std::move(poZdarzeniu)) {
  UtworzOkno();
  UtworzNaglowek();
  UtworzOpis();
  UtworzPrzyciski();
  Form_Load();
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
  setFixedSize(twipyNaPiksele(frmAbout::kSzerokosc, frmAbout::kWysokosc, dpiOkna(*this)));
}

void OknoOProgramieQt::UtworzNaglowek() {
  picIcon = new QLabel(this);
  picIcon->setObjectName("picIcon");
  picIcon->setPixmap(IkonaProgramu().pixmap(twipyNaPiksele(540, 540, dpiOkna(*this))));
  picIcon->setGeometry(
      QRect(miejsceWOknie(*this, 240, 240, 0, 0).topLeft(), picIcon->pixmap().size()));

  lblTitle = Etykieta("lblTitle", miejsceWOknie(*this, 1050, 120, 3885, 225));
  UstawCzarnyTekst(lblTitle);
  Label1 = Etykieta("Label1", miejsceWOknie(*this, 1005, 465, 3990, 285));
  lblVersion = Etykieta("lblVersion", miejsceWOknie(*this, 1050, 780, 3885, 225));
}

void OknoOProgramieQt::UtworzOpis() {
  lblDescription = Etykieta("lblDescription", miejsceWOknie(*this, 135, 1125, 4800, 1170));
  UstawCzarnyTekst(lblDescription);

  // The etched rule: a grey line from x 90 and, a pixel below it, a white one 2 pixels wide from
  // x 105, both to x 5654.
  const double dpi = dpiOkna(*this);
  Line1[1] = Linia(this, QColor(0x80, 0x80, 0x80));
  Line1[1]->setObjectName("Line1_1");
  Line1[1]->setGeometry(QRect(miejsceWOknie(*this, 90, 2445, 0, 0).topLeft(),
                              QSize(twipyNaPiksele(5654 - 90, dpi), 1)));
  Line1[0] = Linia(this, Qt::white);
  Line1[0]->setObjectName("Line1_0");
  Line1[0]->setGeometry(QRect(miejsceWOknie(*this, 105, 2460, 0, 0).topLeft(),
                              QSize(twipyNaPiksele(5654 - 105, dpi), 2)));

  lblDisclaimer = Etykieta("lblDisclaimer", miejsceWOknie(*this, 255, 2625, 3870, 825));
  UstawCzarnyTekst(lblDisclaimer);
}

void OknoOProgramieQt::UtworzPrzyciski() {
  cmdOK = new QPushButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(miejsceWOknie(*this, 4245, 2625, 1260, 345));
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton(this);
  cmdSysInfo->setObjectName("cmdSysInfo");
  cmdSysInfo->setGeometry(miejsceWOknie(*this, 4260, 3075, 1245, 345));
  cmdOK->setFocus();

  connect(cmdOK, &QPushButton::clicked, this, [this] { Zglos([this] { okno_.cmdOK_Click(); }); });
  connect(cmdSysInfo, &QPushButton::clicked, this,
          [this] { Zglos([this] { okno_.cmdSysInfo_Click(); }); });
}

QLabel* OknoOProgramieQt::Etykieta(const char* nazwa, QRect geometria) {
  auto* l = new QLabel(this);
  l->setObjectName(nazwa);
  l->setGeometry(geometria);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextFormat(Qt::PlainText);
  return l;
}

void OknoOProgramieQt::Form_Load() {
  const TekstyOProgramie& t = okno_.Teksty();
  setWindowTitle(Q(t.tytulOkna));
  lblVersion->setText(Q(t.lblVersion));
  lblTitle->setText(Q(t.lblTitle));
  lblDescription->setText(Q(t.lblDescription));
  lblDisclaimer->setText(Q(t.lblDisclaimer));
  Label1->setText(Q(t.Label1));
  cmdOK->setText(Q(t.cmdOK));
  cmdSysInfo->setText(Q(t.cmdSysInfo));
}

void OknoOProgramieQt::Zglos(const std::function<void()>& zdarzenie) {
  zdarzenie();
  if (poZdarzeniu_) poZdarzeniu_();
}

void OknoOProgramieQt::closeEvent(QCloseEvent* event) {
  Zglos([this] { okno_.Zamknij(); });
  QDialog::closeEvent(event);
}

// Esc closes the window just as OK does.
void OknoOProgramieQt::reject() {
  Zglos([this] { okno_.Zamknij(); });
  QDialog::reject();
}

}  // namespace kinemol::ui
