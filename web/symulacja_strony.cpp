#include "symulacja_strony.h"

namespace kinemol::web {

namespace {

// The piston's downward acceleration that the desktop's main window gives the simulation when
// it is created (ui/frm_animacja.cpp).
constexpr float kPrzyspieszenieTloka = 0.2f;

}  // namespace

SymulacjaStrony::SymulacjaStrony() : sim_(komunikaty_) {
  sim_.ObserwujTytul([this](const std::string& tytul) { tytul_ = tytul; });
  UstawStartowe(sim_);
  sim_.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);
  ZaladujPrezentacjeStartowa(sim_);
}

void SymulacjaStrony::ZaladujPrezentacje(std::int32_t k) {
  sim_.ZaladujPrezentacje(sim_.Prezentacje.Item(k));
}

void SymulacjaStrony::Kroki(std::int32_t n) {
  for (std::int32_t k = 0; k < n; ++k) sim_.KrokSymulacji();
}

}  // namespace kinemol::web
