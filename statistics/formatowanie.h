#pragma once

#include <cstdint>
#include <string>

namespace kinemol {

// x cut down to n significant digits, towards minus infinity (-0.01234 with n = 3 gives
// -0.0124), on the digits of its shortest decimal form (0.3 with n = 1 gives 0.3), exactly at
// every magnitude: the result keeps the sign of x and is 0 only for 0. Whole numbers below 10^n
// are returned as they are. The place of the first digit comes from a logarithm rounded to
// single precision, so a value just below a power of ten may lose one more digit (999.99999
// with n = 3 gives 990), but never its first (9.9999999 with n = 1 gives 9).
// std::invalid_argument for x not finite or n < 1; OverflowError for a cut away from zero past
// the largest double.
double ObetnijDoCyfrZnaczacych(double x, std::int32_t n);

// A figure as the statistics window writes it: whole numbers in plain decimal, otherwise
// 15 significant digits, no trailing zeros, `separator` as the decimal separator,
// exponent form ("1,23E-05") below 0.0001 and from 10^15. std::invalid_argument for x not
// finite.
std::string TekstLiczby(double x, char separator);

}  // namespace kinemol
