/*
 * Works out what a presentation record does not store directly: a default piston mass, one gas's
 * start ranges, and totals over both gases.
 */
#include "presentations/ustawienia_prezentacji.h"

#include "common/rounding.h"

namespace kinemol {

void UstawieniaPrezentacji::setTlokMasa(float v) {
  if (v != 0) {
    tlokMasa_ = v;
    return;
  }
  // Counts and masses must be set first, as later changes do not update tlokMasa_; 64 particles of
  // mass 1 and 4 of mass 30 give 0.6 * 184 = 110.4.
  const double totalMass = static_cast<double>(masaG2_) * iloscCzasteczekG2_ +
                           static_cast<double>(masaG1_) * iloscCzasteczekG1_;
  tlokMasa_ = toSingle(0.6 * totalMass);
}

PoczatekGazu UstawieniaPrezentacji::Poczatek(bool drugiGaz) const {
  if (drugiGaz) {
    return {xminPoczG2_,  xmaxPoczG2_,  yminPoczG2_,  ymaxPoczG2_,
            vxminPoczG2_, vxmaxPoczG2_, vyminPoczG2_, vymaxPoczG2_};
  }
  return {xminPoczG1_,  xmaxPoczG1_,  yminPoczG1_,  ymaxPoczG1_,
          vxminPoczG1_, vxmaxPoczG1_, vyminPoczG1_, vymaxPoczG1_};
}

std::int32_t UstawieniaPrezentacji::IloscGazow() const {
  return (iloscCzasteczekG1_ > 0 ? 1 : 0) + (iloscCzasteczekG2_ > 0 ? 1 : 0);
}

std::int32_t UstawieniaPrezentacji::IloscCzasteczekAll() const {
  // Widened before adding, so a sum beyond 32 bits reaches toInt32 intact.
  return toInt32(static_cast<std::int64_t>(iloscCzasteczekG1_) + iloscCzasteczekG2_);
}

}  // namespace kinemol
