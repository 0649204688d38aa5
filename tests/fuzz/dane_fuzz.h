#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <span>
#include <string>

namespace kinemol::fuzz {

// Reads typed values off a fuzz input from the front; once the bytes run out every value is 0
// and every text empty, so any input decodes to something.
class DaneFuzz {
 public:
  DaneFuzz(const std::uint8_t* dane, std::size_t rozmiar) : p_(dane), reszta_(rozmiar) {}

  bool Koniec() const { return reszta_ == 0; }

  std::uint8_t Bajt() {
    std::uint8_t b = 0;
    Czytaj(&b, 1);
    return b;
  }
  bool Flaga() { return (Bajt() & 1) != 0; }
  std::int16_t Int16() { return Surowe<std::int16_t>(); }
  std::int32_t Int32() { return Surowe<std::int32_t>(); }
  // Any bit pattern, NaN and infinities included.
  float Float() { return Surowe<float>(); }
  double Double() { return Surowe<double>(); }

  // A whole number that is usually small: a selector byte says whether a 16-bit or a full
  // 32-bit value follows, so both ordinary settings and the extremes are easy to reach.
  std::int32_t Liczba() {
    if (Bajt() % 4 == 0) return Int32();
    return Int16();
  }

  // A text of up to 255 bytes, its length first.
  std::string Tekst() {
    const std::size_t n = std::min<std::size_t>(Bajt(), reszta_);
    std::string t(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    reszta_ -= n;
    return t;
  }

 private:
  template <typename T>
  T Surowe() {
    T v{};
    Czytaj(&v, sizeof v);
    return v;
  }
  void Czytaj(void* cel, std::size_t n) {
    const std::size_t k = std::min(n, reszta_);
    std::memcpy(cel, p_, k);
    p_ += k;
    reszta_ -= k;
  }

  const std::uint8_t* p_;
  std::size_t reszta_;
};

// The same bits, so that -0 and 0 differ and a NaN matches itself.
inline bool TeSameBity(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool TeSameBity(std::span<const float> a, std::span<const float> b) {
  return std::ranges::equal(a, b, [](float x, float y) { return TeSameBity(x, y); });
}

inline bool Skonczone(std::span<const float> t) {
  return std::ranges::all_of(t, [](float f) { return std::isfinite(f); });
}

// A property that does not hold: the message goes to stderr and the program aborts, which the
// fuzzer records as a crash together with the input.
[[noreturn]] inline void Naruszenie(const char* plik, int wiersz, const std::string& co) {
  std::fprintf(stderr, "%s:%d: property violated: %s\n", plik, wiersz, co.c_str());
  std::abort();
}

#define KINEMOL_WYMAGAJ(warunek, opis)                                       \
  do {                                                                       \
    if (!(warunek)) ::kinemol::fuzz::Naruszenie(__FILE__, __LINE__, (opis)); \
  } while (false)

// Runs a call that may fail only with one of the errors Bledy; true when it succeeded. Any
// other exception escapes, and the fuzzer records it as a crash.
template <typename... Bledy, typename Wywolanie>
bool Udane(Wywolanie&& wywolanie) {
  try {
    wywolanie();
    return true;
  } catch (const std::exception& e) {
    if ((... || (dynamic_cast<const Bledy*>(&e) != nullptr))) return false;
    throw;
  }
}

}  // namespace kinemol::fuzz
