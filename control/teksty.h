#pragma once

#include <cstddef>
#include <exception>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/messages.h"

// The catalogue of the program's texts: every text it shows, by id, in the program's Polish, and
// the words of every message and error code of the libraries below. A text with arguments marks
// their places "{0}", "{1}", ... in the order given. Both front-ends and the page read their
// texts here.

namespace kinemol {

// clang-format off
#define KINEMOL_TEKSTY(X)                                                                          \
  X(kTytulProgramu,            "Kinemol - symulator gazów")                                       \
  /* The main window: the initial caption and the menu's captions, '&' before an access key. */  \
  X(kTytulPoczatkowy,          "Symulacja gazu")                                                  \
  X(kMenuStart,                "&Start")                                                          \
  X(kMenuStop,                 "&Stop")                                                           \
  X(kMenuPrezentacje,          "&Prezentacje")                                                    \
  X(kMenuPokazStatystyki,      "Pokaż S&tatystyki")                                               \
  X(kMenuUkryjStatystyki,      "Ukryj S&tatystyki")                                               \
  X(kMenuRestart,              "&Restart")                                                        \
  X(kMenuUkryjPoWyborze,       "&Ukryj")                                                          \
  X(kMenuUkryj,                "Ukryj")                                                           \
  X(kMenuWyswietl,             "Wyświetl")                                                        \
  X(kMenuOKinemol,             "O Kinemol")                                                       \
  /* The statistics window before its first refresh. */                                           \
  X(kTytulWykresu,             "Wykres")                                                          \
  X(kLblMinIndeks,             "min. indeks")                                                     \
  X(kLblSrIndeks,              "śr. indeks")                                                      \
  X(kLblMaksIndeks,            "maks. indeks")                                                    \
  X(kLblLiczbaCzastek,         "Liczba cząstek")                                                  \
  X(kLblSrednia,               "Średnia")                                                         \
  X(kLblMaksimum,              "Maksimum")                                                        \
  X(kLblOdchylenieStand,       "Odchylenie standard")                                             \
  X(kLblMinimum,               "Minimum:")                                                        \
  X(kLblSzerokoscPrzedzialu,   "Szerokość przedziału")                                            \
  X(kLblSumaKwadratow,         "Średnia kwadratowa:")                                             \
  X(kText1,                    "Histogram")                                                       \
  /* The statistics window refreshed: the quantity's name, the figures. */                        \
  X(kTytulHistogramu,          "Histogram - {0} gazu podstawowego")                               \
  X(kLiczbaCzastek,            "Liczba cząstek: {0}")                                             \
  X(kSrednia,                  "Średnia: {0}")                                                    \
  X(kMaksimum,                 "Maksimum: {0}")                                                   \
  X(kOdchylenieStand,          "Odchylenie stand.: {0}")                                          \
  X(kMinimum,                  "Minimum: {0}")                                                    \
  X(kSzerokoscPrzedzialu,      "Szer. przedziału: {0}")                                           \
  X(kSredniaKwadratow,         "Średnia kwadratów: {0}")                                          \
  /* The chart: its bars and the theory's line by name, the theory's command and row. */          \
  X(kSlupkiWykresu,            "Histogram")                                                       \
  X(kLiniaTeorii,              "Rozkład teoretyczny")                                             \
  X(kPolecenieTeorii,          "Pokaż rozkład teoretyczny")                                       \
  X(kOpisTeorii,               "Teoria: {0}")                /* the distribution */               \
  X(kOpisTeoriiZRoznica,       "Teoria: {0}; największa różnica dystrybuant: {1}% cząstek")       \
  X(kOpisBleduTeorii,          "Teoria: {0} nie do wyznaczenia dla tego gazu ({1})")              \
  X(kRozkladBezNazwy,          "rozkład")                    /* the distribution when unnamed */  \
  /* The histogram quantities' rows of the list, and their theories' distributions. */         \
  X(kWielkoscPredkosc,         "prędkości cząstek")                                               \
  X(kWielkoscPredkoscX,        "prędkości X-owe cząstek")                                         \
  X(kWielkoscPredkoscY,        "prędkości Y-owe cząstek")                                         \
  X(kWielkoscPolozenieX,       "położenia X-owe cząstek")                                         \
  X(kWielkoscPolozenieY,       "położenia Y-owe cząstek")                                         \
  X(kRozkladMaxwella,          "rozkład Maxwella 2D")                                             \
  X(kRozkladNormalny,          "rozkład normalny")                                                \
  X(kRozkladJednostajny,       "rozkład jednostajny")                                             \
  /* The About window. */                                                                         \
  X(kTytulOProgramie,          "O {0}")                      /* the application title */          \
  X(kWersja,                   "Versja {0}.{1}.{2}")                                              \
  X(kAutorzy,                  "Zespół Kinemol")                                                  \
  X(kOpisProgramu,             "Program edukacyjny demonstrujący idee fizyki statystycznej. ")    \
  X(kLicencja,                 "Wolne oprogramowanie na licencji MIT.")                           \
  X(kAutorzyOpis,              "Autorzy: Zespół Kinemol.")                                        \
  X(kKomentarzAplikacji,       "© Zespół Kinemol")                                                \
  X(kZastrzezenie1,            "Program jest udostępniany bez gwarancji.")                        \
  X(kZastrzezenie2,            "Pełny tekst licencji dołączono do programu.")                     \
  X(kPrzyciskOK,               "OK")                                                              \
  X(kPrzyciskSysInfo,          "&System Info...")                                                 \
  /* The page's own labels, for what the desktop's windows show by themselves. */                 \
  X(kEtykietaPaskaMenu,        "Menu")                                                            \
  X(kEtykietaObrazu,           "Cząstki gazu w pudle")                                            \
  X(kZamknij,                  "Zamknij")                                                         \
  X(kEtykietaListy,            "Wielkość na histogramie")                                         \
  X(kEtykietaTekstuHistogramu, "Histogram jako tekst")                                            \
  X(kEtykietaMenuWykresu,      "Wykres")                                                          \
  X(kPrzesuwanieOkna,          "Pasek tytułu: strzałki przesuwają okno, Enter lub Esc kończy")    \
  /* The drawing told in words, for a screen reader, and what is announced after a command. */  \
  X(kOpisGazuPodstawowego,     "Gaz podstawowy: {0} {1}.")  /* the count, the word */            \
  X(kOpisGazuUkrytego,         "Gaz podstawowy, ukryty: {0} {1}.")                                \
  X(kOpisDrugiegoGazu,         "Drugi gaz: {0} {1}.")                                             \
  X(kOpisTloka,                "Tłok ruchomy na wysokości około {0} nad dnem pudła.")             \
  X(kOpisBiegnie,              "Animacja trwa.")                                                  \
  X(kOpisStoi,                 "Animacja zatrzymana.")                                            \
  X(kCzastka,                  "cząstka")                    /* 1 */                              \
  X(kCzastki,                  "cząstki")                    /* 2, 3, 4, 22, ... */               \
  X(kCzastek,                  "cząstek")                    /* 0, 5, ..., 12, 13, 14, ... */     \
  X(kOpisWykresu,              "Histogram: {0}; najliczniejszy przedział {1}: {2} {3}.")          \
  X(kOpisPustegoWykresu,       "Histogram: {0}; brak cząstek.")                                   \
  X(kOpisOsiLicznosci,         "Oś pionowa: liczba cząstek od 0 do {0}, co {1}.")                 \
  X(kOpisMenuWykresu,          "Klawisz menu lub Shift+F10: Pokaż rozkład teoretyczny.")          \
  X(kSkalaOd,                  "Skala od {0}")                                                    \
  X(kSkalaSrodek,              "Środek skali {0}")                                                \
  X(kSkalaDo,                  "Skala do {0}")                                                    \
  X(kOgloszeniePrezentacji,    "Prezentacja: {0}.")                                               \
  X(kOgloszenieStartu,         "Animacja uruchomiona.")                                           \
  X(kOgloszenieStopu,          "Animacja zatrzymana.")                                            \
  /* What the program prints on its own before any window opens. The usage says what the */     \
  /* manual page's OPTIONS section says. */                                                       \
  X(kNazwaWWersji,             "kinemol")                    /* followed by the version */        \
  X(kPomoc,                                                                                       \
    "Użycie: kinemol [--help | --version]\n"                                                      \
    "Kinemol, symulator gazów do lekcji fizyki statystycznej.\n"                                  \
    "\n"                                                                                          \
    "Program nie ma innych opcji ani argumentów: wszystko wybiera się w jego menu.\n"             \
    "  --help     wypisuje ten krótki opis i kończy pracę\n"                                      \
    "  --version  wypisuje wersję programu i kończy pracę\n"                                      \
    "Opcje wspólne wszystkim programom Qt, na przykład -platform albo -style, obsługuje sama\n"   \
    "biblioteka Qt; pozostałe argumenty program pomija.\n")                                       \
  X(kBrakEkranu,                                                                                  \
    "kinemol: nie można otworzyć okna: brak ekranu. Nie ustawiono ani zmiennej DISPLAY\n"         \
    "(ekran X11), ani WAYLAND_DISPLAY (ekran Waylanda); uruchom program w sesji graficznej.\n")   \
  X(kEkranNiedostepny,         /* followed by Qt's own report of what failed */                   \
    "kinemol: nie można otworzyć okna: nie udało się połączyć z ekranem")                         \
  /* A window's control asked for by a name it does not have. */                                  \
  X(kBrakKontrolki,            "nie ma kontrolki {0}")
// clang-format on

enum class IdTekstu {
#define KINEMOL_TEKST(id, tekst) id,
  KINEMOL_TEKSTY(KINEMOL_TEKST)
#undef KINEMOL_TEKST
};

namespace detail {

struct WpisKatalogu {
  std::string_view nazwa;
  const char* tekst;
};

inline constexpr WpisKatalogu kTeksty[] = {
#define KINEMOL_TEKST(id, tekst) {#id, tekst},
    KINEMOL_TEKSTY(KINEMOL_TEKST)
#undef KINEMOL_TEKST
};

struct TekstKodu {
  Kod kod;
  const char* tekst;
};

// The words of the codes, in the codes' order.
// clang-format off
inline constexpr TekstKodu kTekstyKodow[] = {
    {Kod::kPrzepelnienieZaokraglenia,
     "przepełnienie (zaokrąglenie do liczby całkowitej): {0} nie mieści się w typie docelowym"},
    {Kod::kPrzepelnienieZamiany,
     "przepełnienie (zamiana liczby całkowitej): {0} nie mieści się w typie docelowym"},
    {Kod::kPrzepelnieniePojedynczej,
     "przepełnienie (wynik pojedynczej precyzji): {0} nie mieści się w typie docelowym"},
    {Kod::kZaMaloLiczbWTabeli,             "{0}: tabela musi mieć {1} liczby, ma {2}"},
    {Kod::kZaMaloLiczbWTabeliProstej,      "{0}: tabela musi mieć 2 lub 3 liczby, ma {1}"},
    {Kod::kNachylenieKierunkuPionowego,    "{0}: nachylenie kierunku pionowego jest nieokreślone"},
    {Kod::kKatWektoraZerowego,             "{0}: kąt wektora (0, 0) jest nieokreślony"},
    {Kod::kYProstejPionowej,               "{0}: nieokreślone dla prostej pionowej"},
    {Kod::kNieprawidloweDane,              "nieprawidłowe dane"},
    {Kod::kNieZaimplementowano,            "nie zaimplementowano"},
    {Kod::kKluczPrezentacjiZajety,         "klucz prezentacji jest już w kolekcji: {0}"},
    {Kod::kBrakPrezentacjiNaPozycji,       "brak prezentacji na pozycji {0} (kolekcja liczy {1})"},
    {Kod::kBrakPrezentacjiOKluczu,         "brak prezentacji o kluczu \"{0}\""},
    {Kod::kPustaWartoscRejestru,           "Wartość rejestru {0} nie ma danych"},
    {Kod::kBrakInformacjiOSystemie,        "System Information Is Unavailable At This Time"},
    {Kod::kZaDuzoCzastek,                  "Za dużo cząstek - przekroczenie limitu programu"},
    {Kod::kNieprawidloweDaneLimitu,        "Nieprawidłowe dane - przekroczenie limitu programu"},
    {Kod::kPromienGazuPozaLimitem,
     "prezentacja \"{0}\": promień gazu {1} ({2}) przekracza limit programu"},
    {Kod::kUjemnaLiczbaCzastekPrezentacji, "prezentacja \"{0}\" ma ujemną liczbę cząstek"},
    {Kod::kBrakPrezentacjiDoZaladowania,   "brak prezentacji do załadowania"},
    {Kod::kUjemnaLiczbaCzastek,            "ujemna liczba cząstek: {0}"},
    {Kod::kLiczbaZerowaLubNieskonczona,    "{0}: liczba zerowa lub nieskończona"},
    {Kod::kZlaLiczbaCyfrZapisu,            "{0}: {1} z {2} cyfr"},
    {Kod::kMniejNizJednaCyfra,             "{0}: mniej niż jedna cyfra"},
    {Kod::kToNieCyfryZnaczace,             "{0}: \"{1}\" to nie cyfry znaczące"},
    {Kod::kLiczbaNieskonczona,             "{0}: liczba nie jest skończona"},
    {Kod::kMniejNizJednaCyfraZnaczaca,     "{0}: mniej niż jedna cyfra znacząca"},
    {Kod::kPrzepelnienieWyniku,            "{0}: przepełnienie wyniku"},
    {Kod::kCzastkiPozaTablicami,           "{0}: cząstki od {1} do {2} wychodzą poza cząstki od 1 do {3}"},
    {Kod::kZaMaloPrzedzialow,              "{0}: {1} przedziałów nie wystarcza na histogram"},
    {Kod::kBrakZapisanychPredkosci,
     "{0}: brak zapisanych prędkości {1} cząstek; najpierw Ustaw z \"{2}\""},
    {Kod::kSymulacjaZatrzymana,            "Symulacja została zatrzymana: {0}"},
    {Kod::kNieMoznaWykonacPolecenia,       "Nie można wykonać polecenia: {0}"},
};
// clang-format on

constexpr bool KazdyKodMaTekst() {
  if (std::size(kTekstyKodow) != static_cast<std::size_t>(kLiczbaKodow)) return false;
  for (std::size_t i = 0; i < std::size(kTekstyKodow); ++i) {
    if (static_cast<std::size_t>(kTekstyKodow[i].kod) != i) return false;
  }
  return true;
}
static_assert(KazdyKodMaTekst(), "every code has its words, in the codes' order");

}  // namespace detail

inline constexpr std::size_t kLiczbaTekstow = std::size(detail::kTeksty);

// The text of that id, its argument places unfilled.
constexpr const char* Tekst(IdTekstu id) {
  return detail::kTeksty[static_cast<std::size_t>(id)].tekst;
}
// The words of that code, its argument places unfilled.
constexpr const char* Tekst(Kod kod) {
  return detail::kTekstyKodow[static_cast<std::size_t>(kod)].tekst;
}
// The id's own name ("kZamknij"), by which the page's HTML names its texts.
constexpr std::string_view NazwaTekstu(IdTekstu id) {
  return detail::kTeksty[static_cast<std::size_t>(id)].nazwa;
}

// The pattern with "{k}" replaced by argumenty[k]; a place with no argument stays as it is.
std::string Wypelnij(std::string_view wzor, const std::vector<std::string>& argumenty);

// The text of that id with its arguments filled in.
std::string Tekst(IdTekstu id, const std::vector<std::string>& argumenty);
// What the user reads for a message or an error code with its arguments.
std::string Tekst(const Komunikat& komunikat);
// What the user reads for an error: the words of its code, or the text of an error that carries
// none (one of the standard library's own).
std::string TekstBledu(const std::exception& e);

// Whether a text the program shows is one of the few it keeps in English, as the desktop's own
// system tools word them (the About window's button, the message when they are missing), so
// that a front-end marks its language for a screen reader's voice.
bool TekstPoAngielsku(std::string_view tekst);

}  // namespace kinemol
