#pragma once

namespace kinemol {

// The side of the square box in world units: the walls stand at X = 0, X = 1000 and Y = 1000
// (the floor), the piston closes the box from above.
inline constexpr float kBokPudla = 1000;

}  // namespace kinemol
