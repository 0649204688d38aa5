#include <QApplication>
#include <clocale>
#include <cstdio>
#include <optional>
#include <span>

#include "app/start.h"
#include "common/version.h"
#include "control/teksty.h"
#include "ui/aplikacja.h"
#include "ui/ikona_programu.h"

int main(int argc, char* argv[]) {
  namespace start = kinemol::app;
  // --help and --version answer without a window, and so does a start without a display.
  const std::span<char* const> argumenty(argv, static_cast<std::size_t>(argc));
  switch (start::RozpoznajPolecenie(argumenty)) {
    case start::Polecenie::Pomoc:
      std::fputs(kinemol::Tekst(kinemol::IdTekstu::kPomoc), stdout);
      return 0;
    case start::Polecenie::Wersja:
      std::fputs(start::TekstWersji().c_str(), stdout);
      return 0;
    case start::Polecenie::Okno:
      break;
  }
  if (start::BrakEkranu(argumenty, start::SrodowiskoProcesu())) {
    std::fputs(kinemol::Tekst(kinemol::IdTekstu::kBrakEkranu), stderr);
    return 1;
  }
  std::optional<start::StrazStartuQt> straz(std::in_place);
  QApplication app(argc, argv);
  straz.reset();

  // QApplication adopts the user's C locale; numbers are formatted by the program itself.
  std::setlocale(LC_NUMERIC, "C");
  start::ZainstalujTlumaczeniaQt(app, QLocale::system());
  QApplication::setWindowIcon(kinemol::ui::IkonaProgramu());
  // Desktops that match windows by their application id (Wayland) find the menu entry by it.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kinemol::kApplicationId));

  kinemol::ui::Aplikacja program;
  program.Uruchom();
  return app.exec();
}
