#pragma once

namespace kinemol::detail {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kPiPolowa = 1.570796326794895;

// Inclination of the line from the origin through (x, y), the angle shared by Wektor and Punkt:
// arctan(y / x) in (-pi/2, pi/2) without quadrant correction; on the Y axis pi/2 (90 degrees)
// for y > 0 and 3pi/2 (270 degrees) for y < 0. UndefinedResultError for (0, 0), where `kto`
// names the operation in the error text.
double KatNachyleniaRad(float x, float y, const char* kto);
double KatNachyleniaSt(float x, float y, const char* kto);

// The diagnostic dump shared by Wektor and Punkt: the two coordinates and both angles.
void PrintujZKatami(float x, float y, float katRad, float katSt);

}  // namespace kinemol::detail
