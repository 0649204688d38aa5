#pragma once

// The texts the program prints on its own before any window opens: its version, its short usage
// and why it cannot start. The usage says what the manual page's OPTIONS section says.
namespace kinemol::app {

// Followed by the version number, as "kinemol 0.9.0".
inline constexpr const char* kNazwaWWersji = "kinemol";

inline constexpr const char* kPomoc =
    "Użycie: kinemol [--help | --version]\n"
    "Kinemol, symulator gazów do lekcji fizyki statystycznej.\n"
    "\n"
    "Program nie ma innych opcji ani argumentów: wszystko wybiera się w jego menu.\n"
    "  --help     wypisuje ten krótki opis i kończy pracę\n"
    "  --version  wypisuje wersję programu i kończy pracę\n"
    "Opcje wspólne wszystkim programom Qt, na przykład -platform albo -style, obsługuje sama\n"
    "biblioteka Qt; pozostałe argumenty program pomija.\n";

inline constexpr const char* kBrakEkranu =
    "kinemol: nie można otworzyć okna: brak ekranu. Nie ustawiono ani zmiennej DISPLAY\n"
    "(ekran X11), ani WAYLAND_DISPLAY (ekran Waylanda); uruchom program w sesji graficznej.\n";

// Followed by Qt's own report of what failed.
inline constexpr const char* kEkranNiedostepny =
    "kinemol: nie można otworzyć okna: nie udało się połączyć z ekranem";

}  // namespace kinemol::app
