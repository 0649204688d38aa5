#pragma once

#include <cstdint>
#include <string>

namespace kinemol {

// x cut down to n significant digits, towards minus infinity (-0.01234 with n = 3 gives
// -0.0124). Whole numbers below 10^n are returned as they are. The decimal exponent comes from
// a logarithm rounded to single precision, so a value just below a power of ten may lose one
// more digit (999.99999 with n = 3 gives 990). std::invalid_argument for x not finite or n < 1.
double ObetnijDoCyfrZnaczacych(double x, std::int32_t n);

// A figure as the statistics window writes it: whole numbers in plain decimal, otherwise
// 15 significant digits, no trailing zeros, `separator` as the decimal separator,
// exponent form ("1,23E-05") below 0.0001 and from 10^15. std::invalid_argument for x not
// finite.
std::string TekstLiczby(double x, char separator);

}  // namespace kinemol
