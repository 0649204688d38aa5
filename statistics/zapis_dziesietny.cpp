#include "statistics/zapis_dziesietny.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/errors.h"

namespace kinemol {

namespace {

// n = n · podstawa^wykladnik, in steps whose factor fits 32 bits, for a whole number n of
// either kind below.
template <typename Liczba>
void RazyPotega(Liczba& n, std::uint32_t podstawa, std::int64_t wykladnik) {
  std::uint32_t krok = 1;
  std::int64_t krokow = 0;
  while (std::uint64_t{krok} * podstawa <= 0xFFFFFFFFu) {
    krok *= podstawa;
    ++krokow;
  }
  for (; wykladnik >= krokow; wykladnik -= krokow) n.RazyIDodaj(krok, 0);
  for (; wykladnik > 0; --wykladnik) n.RazyIDodaj(podstawa, 0);
}

// A whole number of any length in 32-bit limbs from the lowest, with no zero limb on top (zero
// has none at all), for reading a decimal. Only what that needs, written for clarity.
class DuzaLiczba {
 public:
  explicit DuzaLiczba(std::uint64_t v) {
    for (; v != 0; v >>= 32) limby_.push_back(static_cast<std::uint32_t>(v));
  }

  bool CzyZero() const { return limby_.empty(); }

  std::int32_t LiczbaBitow() const {
    if (limby_.empty()) return 0;
    std::int32_t bity = 32 * static_cast<std::int32_t>(limby_.size() - 1);
    for (std::uint32_t g = limby_.back(); g != 0; g >>= 1) ++bity;
    return bity;
  }

  // *this = *this · m + a.
  void RazyIDodaj(std::uint32_t m, std::uint32_t a) {
    std::uint64_t przeniesienie = a;
    for (std::uint32_t& l : limby_) {
      const std::uint64_t t = std::uint64_t{l} * m + przeniesienie;
      l = static_cast<std::uint32_t>(t);
      przeniesienie = t >> 32;
    }
    if (przeniesienie != 0) limby_.push_back(static_cast<std::uint32_t>(przeniesienie));
    Przytnij();
  }

  void PrzesunWLewo(std::int32_t bity) {
    if (CzyZero() || bity <= 0) return;
    const std::int32_t wLimbie = bity % 32;
    if (wLimbie != 0) {
      std::uint32_t wychodzi = 0;
      for (std::uint32_t& l : limby_) {
        const std::uint32_t gorne = l >> (32 - wLimbie);
        l = (l << wLimbie) | wychodzi;
        wychodzi = gorne;
      }
      if (wychodzi != 0) limby_.push_back(wychodzi);
    }
    limby_.insert(limby_.begin(), static_cast<std::size_t>(bity / 32), 0u);
  }

  void PrzesunWPrawoOJeden() {
    for (std::size_t i = 0; i < limby_.size(); ++i) {
      const std::uint32_t zGory = i + 1 < limby_.size() ? limby_[i + 1] << 31 : 0u;
      limby_[i] = (limby_[i] >> 1) | zGory;
    }
    Przytnij();
  }

  // *this = *this - b, for b not above *this.
  void Odejmij(const DuzaLiczba& b) {
    std::uint64_t pozyczka = 0;
    for (std::size_t i = 0; i < limby_.size(); ++i) {
      const std::uint64_t odjemnik = (i < b.limby_.size() ? b.limby_[i] : 0u) + pozyczka;
      pozyczka = limby_[i] < odjemnik ? 1 : 0;
      limby_[i] =
          static_cast<std::uint32_t>((std::uint64_t{limby_[i]} + (pozyczka << 32)) - odjemnik);
    }
    Przytnij();
  }

  friend int Porownaj(const DuzaLiczba& a, const DuzaLiczba& b) {
    if (a.limby_.size() != b.limby_.size()) return a.limby_.size() < b.limby_.size() ? -1 : 1;
    for (std::size_t i = a.limby_.size(); i-- > 0;) {
      if (a.limby_[i] != b.limby_[i]) return a.limby_[i] < b.limby_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Przytnij() {
    while (!limby_.empty() && limby_.back() == 0) limby_.pop_back();
  }

  std::vector<std::uint32_t> limby_;
};

// A whole number of any length in limbs of nine decimal digits from the lowest, for writing one
// out: its digits are its limbs', with no division. A double's exact value has at most 767
// significant digits.
class DziesietnaLiczba {
 public:
  explicit DziesietnaLiczba(std::uint64_t v) {
    for (; v != 0; v /= kPodstawa) limby_.push_back(static_cast<std::uint32_t>(v % kPodstawa));
  }

  // *this = *this · m + a.
  void RazyIDodaj(std::uint32_t m, std::uint32_t a) {
    std::uint64_t przeniesienie = a;
    for (std::uint32_t& l : limby_) {
      const std::uint64_t t = std::uint64_t{l} * m + przeniesienie;  // below 2^64: m < 2^32
      l = static_cast<std::uint32_t>(t % kPodstawa);
      przeniesienie = t / kPodstawa;
    }
    for (; przeniesienie != 0; przeniesienie /= kPodstawa) {
      limby_.push_back(static_cast<std::uint32_t>(przeniesienie % kPodstawa));
    }
  }

  // The digits, most significant first, for a number that is not 0.
  std::string Cyfry() const {
    std::string cyfry = std::to_string(limby_.back());
    for (std::size_t i = limby_.size() - 1; i-- > 0;) {
      const std::string grupa = std::to_string(limby_[i]);
      cyfry.append(9 - grupa.size(), '0');
      cyfry += grupa;
    }
    return cyfry;
  }

 private:
  static constexpr std::uint64_t kPodstawa = 1000000000;

  std::vector<std::uint32_t> limby_;
};

constexpr std::int32_t kNajnizszyBit = -1074;  // place of the last bit of the smallest double
constexpr std::int32_t kNajwyzszyBit = 971;    // place of the last bit of the largest double
constexpr std::int32_t kBitowMantysy = 53;

void UsunZeraKoncowe(ZapisDziesietny& z) { z.cyfry.erase(z.cyfry.find_last_not_of('0') + 1); }

// m · 2^e (m > 0) written out exactly: m · 2^e = m · 5^-e · 10^e for e below 0.
ZapisDziesietny DokladnyZapis(std::uint64_t m, std::int32_t e) {
  DziesietnaLiczba n(m);
  RazyPotega(n, e >= 0 ? 2 : 5, e >= 0 ? e : -std::int64_t{e});
  ZapisDziesietny z{n.Cyfry(), 0};
  z.wykladnik = static_cast<std::int32_t>(z.cyfry.size()) - 1 + (e >= 0 ? 0 : e);
  UsunZeraKoncowe(z);
  return z;
}

// |x| = m · 2^e exactly, with m as the double stores it (the hidden bit included).
struct Dwojkowo {
  std::uint64_t m;
  std::int32_t e;
};

Dwojkowo Rozloz(double x) {
  std::uint64_t bity = 0;
  std::memcpy(&bity, &x, sizeof bity);
  const auto wykladnik = static_cast<std::int32_t>((bity >> 52) & 0x7FF);
  const std::uint64_t ulamek = bity & ((std::uint64_t{1} << 52) - 1);
  if (wykladnik == 0) return {ulamek, kNajnizszyBit};  // below the normal range
  return {ulamek | (std::uint64_t{1} << 52), wykladnik - 1075};
}

ZapisDziesietny DokladnyZapis(double x) {
  const Dwojkowo d = Rozloz(x);
  return DokladnyZapis(d.m, d.e);
}

// The order of two numbers: by the place of the first digit, then digit by digit (with no
// trailing zeros, one that runs out first is the smaller).
int Porownaj(const ZapisDziesietny& a, const ZapisDziesietny& b) {
  if (a.wykladnik != b.wykladnik) return a.wykladnik < b.wykladnik ? -1 : 1;
  const int c = a.cyfry.compare(b.cyfry);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The decimals that read back as x: those between the midpoints to its two neighbours, the
// midpoints themselves too when x's last bit is even (a number halfway reads as the even one).
struct PrzedzialOdczytu {
  ZapisDziesietny dol;
  ZapisDziesietny gora;
  bool zKoncami;

  explicit PrzedzialOdczytu(Dwojkowo d)
      // Below a power of two the neighbour is half as far as above it (not so at the smallest
      // normal double: the subnormal ones below are as far apart).
      : dol(d.m == std::uint64_t{1} << 52 && d.e > kNajnizszyBit
                ? DokladnyZapis(4 * d.m - 1, d.e - 2)
                : DokladnyZapis(2 * d.m - 1, d.e - 1)),
        gora(DokladnyZapis(2 * d.m + 1, d.e - 1)),
        zKoncami(d.m % 2 == 0) {}

  bool Zawiera(const ZapisDziesietny& z) const {
    const int odDolu = Porownaj(dol, z);
    const int doGory = Porownaj(z, gora);
    return zKoncami ? odDolu <= 0 && doGory <= 0 : odDolu < 0 && doGory < 0;
  }
};

// ObcietyZapis, unchecked.
ZapisDziesietny Obciety(const ZapisDziesietny& z, std::size_t n, bool odZera) {
  ZapisDziesietny w{z.cyfry.substr(0, n), z.wykladnik};
  if (odZera) {
    std::size_t i = n;
    while (i > 0 && w.cyfry[i - 1] == '9') w.cyfry[--i] = '0';
    if (i == 0) {
      w.cyfry.insert(w.cyfry.begin(), '1');
      ++w.wykladnik;
    } else {
      ++w.cyfry[i - 1];
    }
  }
  UsunZeraKoncowe(w);
  return w;
}

// Whether z, cut to n of its digits (it has more), rounds away from zero: beyond a half of the
// n-th digit's unit, or exactly a half and the n-th digit odd.
bool ZaokraglaWGore(const ZapisDziesietny& z, std::size_t n) {
  const char nastepna = z.cyfry[n];
  if (nastepna != '5') return nastepna > '5';
  if (z.cyfry.size() > n + 1) return true;
  return (z.cyfry[n - 1] - '0') % 2 != 0;
}

void SprawdzLiczbe(double x, const char* operacja) {
  if (!std::isfinite(x) || x == 0) {
    throw InvalidArgumentError(Kod::kLiczbaZerowaLubNieskonczona, {operacja});
  }
}

// (q + r) · 2^b rounded to a double, for 2^62 <= q < 2^64 and 0 <= r < 1, where only whether
// r is 0 is known (`reszta`).
double Zaokraglij(std::uint64_t q, bool reszta, std::int32_t b) {
  const std::int32_t bitow = q >> 63 != 0 ? 64 : 63;
  std::int32_t ostatni = b + bitow - kBitowMantysy;  // the place of the last bit kept
  if (ostatni < kNajnizszyBit) ostatni = kNajnizszyBit;
  if (ostatni > kNajwyzszyBit) return HUGE_VAL;
  const std::int32_t odrzucone = ostatni - b;
  // All 64 bits dropped and more: the value lies below half the smallest unit.
  if (odrzucone > 64) return 0;
  const std::uint64_t polowa = std::uint64_t{1} << (odrzucone - 1);
  const std::uint64_t m = odrzucone == 64 ? 0 : q >> odrzucone;
  const std::uint64_t ogon = odrzucone == 64 ? q : q & ((polowa << 1) - 1);
  const bool wGore = ogon > polowa || (ogon == polowa && (reszta || (m & 1) != 0));
  // At most 2^53, so exact in a double; ldexp of it is exact, or infinite past the range.
  return std::ldexp(static_cast<double>(m + (wGore ? 1 : 0)), ostatni);
}

}  // namespace

ZapisDziesietny ObcietyZapis(const ZapisDziesietny& z, std::int32_t cyfr, bool odZera) {
  if (cyfr < 1 || static_cast<std::size_t>(cyfr) >= z.cyfry.size()) {
    throw InvalidArgumentError(Kod::kZlaLiczbaCyfrZapisu, {"ObcietyZapis", std::to_string(cyfr),
                                                           std::to_string(z.cyfry.size())});
  }
  return Obciety(z, static_cast<std::size_t>(cyfr), odZera);
}

ZapisDziesietny ZaokraglonyZapis(double x, std::int32_t cyfr) {
  SprawdzLiczbe(x, "ZaokraglonyZapis");
  if (cyfr < 1) throw InvalidArgumentError(Kod::kMniejNizJednaCyfra, {"ZaokraglonyZapis"});
  const ZapisDziesietny z = DokladnyZapis(x);
  const auto n = static_cast<std::size_t>(cyfr);
  if (z.cyfry.size() <= n) return z;
  return Obciety(z, n, ZaokraglaWGore(z, n));
}

ZapisDziesietny NajkrotszyZapis(double x) {
  SprawdzLiczbe(x, "NajkrotszyZapis");
  const Dwojkowo d = Rozloz(std::fabs(x));
  const ZapisDziesietny z = DokladnyZapis(d.m, d.e);
  const PrzedzialOdczytu przedzial(d);
  // Of the numbers of n digits, the two around x are the nearest below and above it; if
  // neither reads back as x, none does. 17 digits always do.
  for (std::size_t n = 1;; ++n) {
    if (z.cyfry.size() <= n) return z;
    const bool wGore = ZaokraglaWGore(z, n);
    for (const bool strona : {wGore, !wGore}) {  // the nearer first
      ZapisDziesietny kandydat = Obciety(z, n, strona);
      if (przedzial.Zawiera(kandydat)) return kandydat;
    }
  }
}

double ZZapisu(const ZapisDziesietny& zapis) {
  const std::string& c = zapis.cyfry;
  if (c.empty() || c.front() == '0' || c.back() == '0' ||
      c.find_first_not_of("0123456789") != std::string::npos) {
    throw InvalidArgumentError(Kod::kToNieCyfryZnaczace, {"ZZapisu", c});
  }
  // The number lies from 10^wykladnik up to, not including, 10^(wykladnik + 1).
  if (zapis.wykladnik > 308) return HUGE_VAL;
  if (zapis.wykladnik < -324) return 0;  // below 10^-324, under half the smallest double

  // The number is licznik / mianownik · 2^b.
  DuzaLiczba licznik(0);
  for (std::size_t i = 0; i < c.size(); i += 9) {  // nine digits at a time
    const std::string grupa = c.substr(i, 9);
    std::uint32_t mnoznik = 1;
    for (std::size_t k = 0; k < grupa.size(); ++k) mnoznik *= 10;
    licznik.RazyIDodaj(mnoznik, static_cast<std::uint32_t>(std::stoul(grupa)));
  }
  DuzaLiczba mianownik(1);
  const std::int64_t potegaDziesieci =
      static_cast<std::int64_t>(zapis.wykladnik) - static_cast<std::int64_t>(c.size() - 1);
  std::int32_t b = 0;
  if (potegaDziesieci >= 0) {
    RazyPotega(licznik, 10, potegaDziesieci);
  } else {
    RazyPotega(mianownik, 5, -potegaDziesieci);  // 10^-k = 5^-k · 2^-k
    b = static_cast<std::int32_t>(potegaDziesieci);
  }
  // Scaled by 2^s so that the quotient has 63 or 64 bits: enough for the 53 kept and the
  // rounding, and it fits 64.
  const std::int32_t s = 63 - licznik.LiczbaBitow() + mianownik.LiczbaBitow();
  if (s >= 0) {
    licznik.PrzesunWLewo(s);
  } else {
    mianownik.PrzesunWLewo(-s);
  }
  b -= s;
  // Long division, one bit of the quotient at a time.
  std::uint64_t q = 0;
  mianownik.PrzesunWLewo(63);
  for (int bit = 63; bit >= 0; --bit) {
    if (Porownaj(licznik, mianownik) >= 0) {
      licznik.Odejmij(mianownik);
      q |= std::uint64_t{1} << bit;
    }
    mianownik.PrzesunWPrawoOJeden();
  }
  return Zaokraglij(q, !licznik.CzyZero(), b);
}

}  // namespace kinemol
