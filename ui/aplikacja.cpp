#include "ui/aplikacja.h"

#include "ui/frm_about.h"

namespace kinemol::ui {

Aplikacja::Aplikacja()
    : symulacja_(komunikaty_), okno_(symulacja_, &komunikaty_), statystyki_(symulacja_, okno_) {
  okno_.UstawOknoStatystyk(&statystyki_);
  okno_.UstawOknoOProgramie([this] { PokazOProgramie(&okno_, {&statystyki_}); });
}

Aplikacja::~Aplikacja() { UsunOknoOProgramie(); }

void Aplikacja::Uruchom() { Main(symulacja_, okno_); }

}  // namespace kinemol::ui
