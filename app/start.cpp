/*
 * Sorts the command line into an action, detects a Unix session that names no display, and
 * replaces Qt's message handler while a guard object lives. The handler is a plain function, so
 * the guard passes it the previous handler through a file-level pointer. Only one guard may live
 * at a time: a second would record this handler as its own predecessor.
 */
#include "app/start.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/version.h"
#include "control/teksty.h"

namespace kinemol::app {

namespace {

// An unset variable and an empty one count alike.
bool Niepusta(const char* wartosc) { return wartosc != nullptr && wartosc[0] != '\0'; }

QtMessageHandler poprzedniaObsluga = nullptr;

void ObsluzKomunikatStartu(QtMsgType typ, const QMessageLogContext& kontekst,
                           const QString& tekst) {
  if (typ != QtFatalMsg) {
    if (poprzedniaObsluga != nullptr) poprzedniaObsluga(typ, kontekst, tekst);
    return;
  }
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::fprintf(stderr, "%s (DISPLAY=%s, WAYLAND_DISPLAY=%s).\nQt: %s\n",
               Tekst(IdTekstu::kEkranNiedostepny), display != nullptr ? display : "",
               wayland != nullptr ? wayland : "", tekst.toLocal8Bit().constData());
  std::fflush(stderr);
  // _Exit runs no destructors or atexit handlers and need not flush stdio, hence the fflush;
  // returning would let Qt abort.
  std::_Exit(1);
}

}  // namespace

Polecenie RozpoznajPolecenie(std::span<char* const> argumenty) {
  bool wersja = false;
  for (std::size_t i = 1; i < argumenty.size(); ++i) {
    const std::string_view argument = argumenty[i];
    if (argument == "--help") return Polecenie::Pomoc;
    // The scan goes on, so "--version --help" still gives Pomoc.
    if (argument == "--version") wersja = true;
  }
  return wersja ? Polecenie::Wersja : Polecenie::Okno;
}

std::string TekstWersji() {
  return std::string(Tekst(IdTekstu::kNazwaWWersji)) + ' ' + std::to_string(kVersionMajor) + '.' +
         std::to_string(kVersionMinor) + '.' + std::to_string(kVersionRevision) + '\n';
}

Srodowisko SrodowiskoProcesu() {
  return {std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")};
}

bool BrakEkranu(std::span<char* const> argumenty, const Srodowisko& srodowisko) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  if (Niepusta(srodowisko.platformaQt)) return false;
  for (std::size_t i = 1; i < argumenty.size(); ++i) {
    if (std::strcmp(argumenty[i], "-platform") == 0) return false;
  }
  return !Niepusta(srodowisko.display) && !Niepusta(srodowisko.waylandDisplay);
#else
  (void)argumenty;
  (void)srodowisko;
  return false;
#endif
}

StrazStartuQt::StrazStartuQt() : poprzedni_(qInstallMessageHandler(ObsluzKomunikatStartu)) {
  // Until this assignment the pointer is null and non-fatal messages are dropped.
  poprzedniaObsluga = poprzedni_;
}

StrazStartuQt::~StrazStartuQt() {
  qInstallMessageHandler(poprzedni_);
  poprzedniaObsluga = nullptr;
}

bool ZainstalujTlumaczeniaQt(QCoreApplication& aplikacja, const QLocale& jezyk) {
  // The application owns the translator, since installTranslator only keeps a pointer to it.
  auto* tlumacz = new QTranslator(&aplikacja);
  // For Polish in Poland this tries names such as qtbase_pl_PL, then qtbase_pl.
  if (!tlumacz->load(jezyk, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete tlumacz;
    return false;
  }
  return QCoreApplication::installTranslator(tlumacz);
}

}  // namespace kinemol::app
