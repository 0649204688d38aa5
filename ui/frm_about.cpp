#include "ui/frm_about.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <string>

#include "common/version.h"
#include "ui/ikona_programu.h"
#include "ui/qt_message_sink.h"
#include "ui/qt_uruchamiacz.h"
#include "ui/twipy.h"

namespace kinemol::ui {

namespace {

constexpr const char* kNowaLinia = "\r\n";

constexpr const char* kOpis = "Program edukacyjny demonstrujący idee fizyki statystycznej. ";
constexpr const char* kAutorzy = "Zespół Kinemol";
constexpr const char* kLicencja = "Wolne oprogramowanie na licencji MIT.";
constexpr const char* kAutorzyOpis = "Autorzy: Zespół Kinemol.";
// The application's comment text, the last part of the author credit.
constexpr const char* kKomentarzAplikacji = "© Zespół Kinemol";
constexpr const char* kZastrzezenie1 = "Program jest udostępniany bez gwarancji.";
constexpr const char* kZastrzezenie2 = "Pełny tekst licencji: plik LICENSE.";

// Gap between the main window and the About window placed beside it, in pixels.
constexpr int kOdstep = 8;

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

// The system's own registry, file system, program start and message box.
const UslugiSystemu& UslugiDomyslne() {
  static PlikiLokalne pliki;
  static QtUruchamiacz uruchamiacz;
  static QtMessageSink komunikaty;
  static const UslugiSystemu uslugi{RejestrSystemu(), pliki, uruchamiacz, komunikaty};
  return uslugi;
}

// The nearest place for a window of that size that keeps it on the screen (its top left corner
// on it, when the window is larger than the screen).
QPoint NaEkranie(QPoint miejsce, QSize rozmiar, const QRect& dostepne) {
  return {std::clamp(miejsce.x(), dostepne.left(),
                     std::max(dostepne.left(), dostepne.right() + 1 - rozmiar.width())),
          std::clamp(miejsce.y(), dostepne.top(),
                     std::max(dostepne.top(), dostepne.bottom() + 1 - rozmiar.height()))};
}

// Beside obok on the right, or on the left where the right has no room, kept on its screen.
QPoint MiejsceObok(const QRect& glowne, QSize rozmiar, const QRect& dostepne) {
  QPoint miejsce(glowne.right() + 1 + kOdstep, glowne.top());
  if (miejsce.x() + rozmiar.width() > dostepne.right() + 1) {
    miejsce.setX(glowne.left() - kOdstep - rozmiar.width());
  }
  return NaEkranie(miejsce, rozmiar, dostepne);
}

// Below obok, then on its right, then on its left, each moved onto the screen where it reaches
// beyond an edge: the first of these places that leaves obok and every shown window of omijane
// uncovered; beside obok when none does.
void UmiescOkno(QWidget& okno, const QWidget& obok, const QList<const QWidget*>& omijane) {
  const QRect glowne = obok.frameGeometry();
  // A window not shown yet has no frame: it will get one like obok's.
  const QSize rozmiar = okno.size() + (glowne.size() - obok.size());
  const QScreen* ekran = obok.screen();
  if (ekran == nullptr) {
    okno.move(glowne.right() + 1 + kOdstep, glowne.top());
    return;
  }
  const QRect dostepne = ekran->availableGeometry();
  QList<QRect> zajete{glowne};
  for (const QWidget* w : omijane) {
    if (w != nullptr && w->isVisible()) zajete.append(w->frameGeometry());
  }
  const QPoint miejsca[] = {
      {glowne.left(), glowne.bottom() + 1 + kOdstep},
      {glowne.right() + 1 + kOdstep, glowne.top()},
      {glowne.left() - kOdstep - rozmiar.width(), glowne.top()},
  };
  for (const QPoint& miejsce : miejsca) {
    // Moved onto the screen where it reaches beyond an edge; that may bring it over a window.
    const QRect prostokat(NaEkranie(miejsce, rozmiar, dostepne), rozmiar);
    const bool wolne = std::none_of(zajete.begin(), zajete.end(),
                                    [&](const QRect& z) { return z.intersects(prostokat); });
    if (wolne) {
      okno.move(prostokat.topLeft());
      return;
    }
  }
  okno.move(MiejsceObok(glowne, rozmiar, dostepne));
}

QPointer<frmAbout>& OtwarteOkno() {
  static QPointer<frmAbout> okno;
  return okno;
}

}  // namespace

frmAbout::frmAbout(UslugiSystemu uslugi, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      uslugi_(uslugi) {
  UtworzOkno();
  UtworzNaglowek();
  UtworzOpis();
  UtworzPrzyciski();
  Form_Load();
}

void frmAbout::UtworzOkno() {
  setObjectName("frmAbout");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowIcon(IkonaProgramu());
  // The window's places and sizes are laid out for a small dialog font.
  QFont czcionka = font();
  czcionka.setPointSize(8);
  setFont(czcionka);
  setFixedSize(twipyNaPiksele(5730, 3555, dpiOkna(*this)));
}

void frmAbout::UtworzNaglowek() {
  picIcon = new QLabel(this);
  picIcon->setObjectName("picIcon");
  picIcon->setPixmap(IkonaProgramu().pixmap(twipyNaPiksele(540, 540, dpiOkna(*this))));
  picIcon->setGeometry(
      QRect(miejsceWOknie(*this, 240, 240, 0, 0).topLeft(), picIcon->pixmap().size()));

  lblTitle = Etykieta("lblTitle", miejsceWOknie(*this, 1050, 120, 3885, 225));
  UstawCzarnyTekst(lblTitle);
  Label1 = Etykieta("Label1", miejsceWOknie(*this, 1005, 465, 3990, 285));
  Label1->setText(QString::fromUtf8(kAutorzy));
  lblVersion = Etykieta("lblVersion", miejsceWOknie(*this, 1050, 780, 3885, 225));
}

void frmAbout::UtworzOpis() {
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

void frmAbout::UtworzPrzyciski() {
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(miejsceWOknie(*this, 4245, 2625, 1260, 345));
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
  cmdSysInfo->setObjectName("cmdSysInfo");
  cmdSysInfo->setGeometry(miejsceWOknie(*this, 4260, 3075, 1245, 345));
  cmdOK->setFocus();

  // Esc comes through reject(), which closes the window just as OK does.
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

QLabel* frmAbout::Etykieta(const char* nazwa, QRect geometria) {
  auto* l = new QLabel(this);
  l->setObjectName(nazwa);
  l->setGeometry(geometria);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextFormat(Qt::PlainText);
  return l;
}

void frmAbout::Form_Load() {
  const std::string tytul = kApplicationTitle;
  setWindowTitle(Q("O " + tytul));
  lblVersion->setText(Q("Versja " + std::to_string(kVersionMajor) + "." +
                        std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision)));
  lblTitle->setText(Q(tytul));
  lblDescription->setText(Q(std::string(kOpis) + kNowaLinia + kLicencja + kNowaLinia +
                            kAutorzyOpis + kNowaLinia + kKomentarzAplikacji));
  lblDisclaimer->setText(Q(std::string(kZastrzezenie1) + kNowaLinia + kZastrzezenie2));
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(uslugi_); }

frmAbout* PokazOProgramie(QWidget* obok, const QList<const QWidget*>& omijane) {
  return PokazOProgramie(obok, UslugiDomyslne(), omijane);
}

frmAbout* PokazOProgramie(QWidget* obok, const UslugiSystemu& uslugi,
                          const QList<const QWidget*>& omijane) {
  if (frmAbout* otwarte = OtwarteOknoOProgramie()) {
    otwarte->raise();
    otwarte->activateWindow();
    return otwarte;
  }
  QPointer<frmAbout>& okno = OtwarteOkno();
  // A window closed a moment ago may still wait for its deletion.
  if (okno) okno->deleteLater();
  // No owner: the About window is a window of its own and keeps the program running when the
  // main window closes first. It deletes itself when closed.
  okno = new frmAbout(uslugi);
  if (obok != nullptr) {
    UmiescOkno(*okno, *obok, omijane);
  } else {
    okno->move(twipyNaPiksele(2340, dpiOkna(*okno)), twipyNaPiksele(1935, dpiOkna(*okno)));
  }
  okno->show();
  return okno;
}

frmAbout* OtwarteOknoOProgramie() {
  const QPointer<frmAbout>& okno = OtwarteOkno();
  return okno && okno->isVisible() ? okno.data() : nullptr;
}

void UsunOknoOProgramie() { delete OtwarteOkno().data(); }

}  // namespace kinemol::ui
