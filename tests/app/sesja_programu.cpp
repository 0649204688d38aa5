// A short session of the whole program, as a user would run it, that ends with a normal exit:
// the statistics window, a few presentations, the About window, then the windows closed. Under
// LeakSanitizer it shows that the program frees everything it made by the time it exits.
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

#include "ui/aplikacja.h"

namespace {

// A step that did not do what the user would have seen fails the session.
void Sprawdz(bool warunek, const char* co, bool& udane) {
  if (!warunek) {
    std::fprintf(stderr, "nie wyszło: %s\n", co);
    udane = false;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");

  kinemol::ui::Aplikacja program;
  kinemol::ui::OknoAnimacjiQt& okno = program.OknoGlowne();
  kinemol::ui::OknoWykresuQt& statystyki = program.OknoStatystyk();
  program.Uruchom();
  auto polecenie = [&okno](const char* nazwa) { okno.Akcja(nazwa)->trigger(); };

  bool udane = true;
  // One step every 400 ms, so that the timers tick and the windows draw in between.
  const std::vector<std::function<void()>> kroki{
      [&] { polecenie("mnuStat"); },
      [&] {
        Sprawdz(statystyki.isVisible(), "okno statystyk", udane);
        polecenie("mnuPrezentacja1");
      },
      [&] {
        Sprawdz(okno.Timer1().isActive(), "prezentacja 1", udane);
        polecenie("mnuPrezentacja3");
      },
      [&] { polecenie("mnuOKinemol"); },
      [&] {
        Sprawdz(program.OknoOProgramie() != nullptr, "okno O Kinemol", udane);
        polecenie("mnuPrezentacja6");
      },
      [&] { polecenie("mnuStartStop"); },
      [&] {
        okno.close();  // the statistics window closes with it
        Sprawdz(!statystyki.isVisible(), "zamknięcie statystyk", udane);
      },
      [&] {
        // The last window: its closing ends the program.
        if (QWidget* o = program.OknoOProgramie()) o->close();
      },
  };
  std::size_t nastepny = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (nastepny < kroki.size()) kroki.at(nastepny++)();
  });
  timer.start(400);

  const int wynik = app.exec();
  std::puts(wynik == 0 && udane ? "sesja zakończona" : "sesja nieudana");
  return wynik == 0 && udane ? 0 : 1;
}
