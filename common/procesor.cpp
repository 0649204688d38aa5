#include "common/procesor.h"

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <immintrin.h>
#include <intrin.h>
#endif

namespace kinemol {

namespace {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
bool MaAvx() { return __builtin_cpu_supports("avx"); }
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
bool MaAvx() {
  // CPUID 1: ECX bit 28 AVX, bit 27 OSXSAVE; the system must save the YMM state (XCR0 bits 1, 2).
  int rejestry[4];
  __cpuid(rejestry, 1);
  const bool avx = (rejestry[2] & (1 << 28)) != 0 && (rejestry[2] & (1 << 27)) != 0;
  return avx && (_xgetbv(0) & 0x6) == 0x6;
}
#endif

}  // namespace

void ZwolnijRejestryAvx() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  static const bool avx = MaAvx();
  if (avx) __asm__ volatile("vzeroupper");
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
  static const bool avx = MaAvx();
  if (avx) _mm256_zeroupper();
#endif
}

}  // namespace kinemol
