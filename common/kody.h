#pragma once

#include <string_view>

namespace kinemol {

// Every message and error the program raises, by code. The code travels with its arguments
// (what the text is filled with) up to control/, whose catalogue of texts gives it the words the
// user reads; here it has only its name, for debugging.
// clang-format off
#define KINEMOL_KODY(X)                                                                            \
  /* common/ */                                                                                    \
  X(kPrzepelnienieZaokraglenia)       /* the value */                                              \
  X(kPrzepelnienieZamiany)            /* the value */                                              \
  X(kPrzepelnieniePojedynczej)        /* the value */                                              \
  /* geometry/ */                                                                                  \
  X(kZaMaloLiczbWTabeli)              /* the function, the numbers it needs, those it got */       \
  X(kZaMaloLiczbWTabeliProstej)       /* the function, the numbers it got */                       \
  X(kNachylenieKierunkuPionowego)     /* the function */                                           \
  X(kKatWektoraZerowego)              /* the function */                                           \
  X(kYProstejPionowej)                /* the function */                                           \
  X(kNieprawidloweDane)                                                                            \
  X(kNieZaimplementowano)                                                                          \
  /* presentations/ */                                                                             \
  X(kKluczPrezentacjiZajety)          /* the key */                                                \
  X(kBrakPrezentacjiNaPozycji)        /* the position, the collection's count */                   \
  X(kBrakPrezentacjiOKluczu)          /* the key */                                                \
  /* sysinfo/ */                                                                                   \
  X(kPustaWartoscRejestru)            /* the value's name */                                       \
  X(kBrakInformacjiOSystemie)                                                                      \
  /* engine/ */                                                                                    \
  X(kZaDuzoCzastek)                                                                                \
  X(kNieprawidloweDaneLimitu)                                                                      \
  X(kPromienGazuPozaLimitem)          /* the presentation, the gas, the radius */                  \
  X(kUjemnaLiczbaCzastekPrezentacji)  /* the presentation */                                       \
  X(kBrakPrezentacjiDoZaladowania)                                                                 \
  X(kUjemnaLiczbaCzastek)             /* the count */                                              \
  /* statistics/ */                                                                                \
  X(kLiczbaZerowaLubNieskonczona)     /* the function */                                           \
  X(kZlaLiczbaCyfrZapisu)             /* the function, the digits asked for, the digits there are */\
  X(kMniejNizJednaCyfra)              /* the function */                                           \
  X(kToNieCyfryZnaczace)              /* the function, the digits */                               \
  X(kLiczbaNieskonczona)              /* the function */                                           \
  X(kMniejNizJednaCyfraZnaczaca)      /* the function */                                           \
  X(kPrzepelnienieWyniku)             /* the function */                                           \
  X(kCzastkiPozaTablicami)            /* the function, the first, the last, the last there is */   \
  X(kZaMaloPrzedzialow)               /* the function, the intervals */                            \
  X(kBrakZapisanychPredkosci)         /* the function, the particles, the symbol */                \
  /* control/ */                                                                                   \
  X(kSymulacjaZatrzymana)             /* the error's text */                                       \
  X(kNieMoznaWykonacPolecenia)        /* the error's text */
// clang-format on

enum class Kod {
#define KINEMOL_KOD(nazwa) nazwa,
  KINEMOL_KODY(KINEMOL_KOD)
#undef KINEMOL_KOD
};

inline constexpr int kLiczbaKodow = 0
#define KINEMOL_KOD(nazwa) +1
    KINEMOL_KODY(KINEMOL_KOD)
#undef KINEMOL_KOD
    ;

// The code's own name ("kZaDuzoCzastek").
constexpr std::string_view NazwaKodu(Kod kod) {
  constexpr std::string_view kNazwy[] = {
#define KINEMOL_KOD(nazwa) #nazwa,
      KINEMOL_KODY(KINEMOL_KOD)
#undef KINEMOL_KOD
  };
  return kNazwy[static_cast<int>(kod)];
}

}  // namespace kinemol
