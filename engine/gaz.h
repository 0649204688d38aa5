#pragma once

#include <cstdint>

#include "common/messages.h"

namespace kinemol {

// One gas species: the contiguous range of particle numbers NumPocz to NumKonc (both included;
// none when NumKonc is below NumPocz) sharing one mass, radius and colour (0x00BBGGRR).
class Gaz {
 public:
  // The program's own limit on particle numbers, enforced by the one-by-one setters.
  static constexpr std::int16_t kLimitCzastek = 1000;

  // A new gas has every field zero or false; rejected values are reported through komunikaty
  // (Kod::kZaDuzoCzastek, Kod::kNieprawidloweDaneLimitu).
  explicit Gaz(MessageSink& komunikaty) : komunikaty_(&komunikaty) {}

  // Stores all six fields at once, unchecked; the number range must fit 16 bits
  // (OverflowError, and nothing is stored).
  void Ustaw(float vMasa, std::int32_t vKolor, std::int32_t vNumPocz, std::int32_t vNumKonc,
             float vR, const bool& vCzyWyswietl);

  bool CzyWyswietl() const { return czyWyswietl_; }
  void setCzyWyswietl(bool v) { czyWyswietl_ = v; }

  // NumKonc - NumPocz + 1 in 16-bit arithmetic (OverflowError outside it).
  std::int16_t Ilosc() const;

  float R() const { return r_; }
  void setR(float v);
  float Masa() const { return masa_; }
  void setMasa(float v);
  std::int32_t Kolor() const { return kolor_; }
  void setKolor(std::int32_t v) { kolor_ = v; }

  // Above the limit: a message, nothing stored. Otherwise the value when it is above NumPocz,
  // else NumPocz itself.
  std::int16_t NumKonc() const { return numKonc_; }
  void setNumKonc(std::int16_t v);
  // Above the limit or negative: a message, nothing stored.
  std::int16_t NumPocz() const { return numPocz_; }
  void setNumPocz(std::int16_t v);

 private:
  MessageSink* komunikaty_;
  std::int16_t numPocz_ = 0;
  std::int16_t numKonc_ = 0;
  std::int32_t kolor_ = 0;
  float masa_ = 0;
  float r_ = 0;
  bool czyWyswietl_ = false;
};

// The momentum factor of an elastic collision of masses m1 and m2: 2·m1·m2/(m1 + m2), or 0
// when either mass is not positive.
float WspolczynnikZderzenia(float m1, float m2);

}  // namespace kinemol
