#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <span>
#include <string>

// What the program does before and while its QApplication starts: the arguments it answers
// without a window, the check for a display, and the translations of Qt's own texts.
namespace kinemol::app {

enum class Polecenie { Okno, Pomoc, Wersja };

// --help or --version anywhere among the arguments (--help first); every other argument is
// left to Qt, which takes its own, and then ignored.
Polecenie RozpoznajPolecenie(std::span<char* const> argumenty);

// "kinemol 0.9.0", with a line end.
std::string TekstWersji();

// What the process's environment tells about the window system.
struct Srodowisko {
  const char* platformaQt = nullptr;     // QT_QPA_PLATFORM
  const char* display = nullptr;         // DISPLAY
  const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
};
Srodowisko SrodowiskoProcesu();

// True where Qt would look for an X11 or Wayland display and none is named: no platform is
// chosen (by -platform or QT_QPA_PLATFORM) and DISPLAY and WAYLAND_DISPLAY are empty. Always
// false where Qt draws without them (Windows, macOS).
bool BrakEkranu(std::span<char* const> argumenty, const Srodowisko& srodowisko);

// While it lives, a fatal error of Qt (a display that cannot be reached, a platform plugin that
// cannot start) prints why the window cannot open and ends the program with status 1 instead
// of Qt's abort. Meant to cover the QApplication's construction.
class StrazStartuQt {
 public:
  StrazStartuQt();
  ~StrazStartuQt();
  StrazStartuQt(const StrazStartuQt&) = delete;
  StrazStartuQt& operator=(const StrazStartuQt&) = delete;

 private:
  QtMessageHandler poprzedni_;
};

// Installs Qt's translations of its own texts (qtbase: context menus, standard buttons) for the
// given language from Qt's translations folder; false when that language has none there.
bool ZainstalujTlumaczeniaQt(QCoreApplication& aplikacja, const QLocale& jezyk);

}  // namespace kinemol::app
