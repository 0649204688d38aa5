#pragma once

#include "engine/symulacja.h"

namespace kinemol {

// The energy balance of a run, for the physics checks and reports; the step itself never needs
// it. Sums run in double over the stored single-precision velocities.

// Σ ½·m·v² over the particles of one gas.
double EnergiaKinetycznaJednegoGazu(const Symulacja& s, const Gaz& gaz);

// Σ ½·m·v² over the particles of both gases.
double EnergiaKinetycznaGazu(const Symulacja& s);

// The gas's kinetic energy plus, for a movable piston, its kinetic energy ½·M·V² and its
// potential energy M·a·(1000 − PolozenieTloka) in the downward acceleration a. Kept by every
// step of an isolated system.
double EnergiaCalkowita(const Symulacja& s);

}  // namespace kinemol
