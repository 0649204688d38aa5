#pragma once

#include <cstdint>
#include <string>

namespace kinemol {

// Where one gas's particles start and how fast: its part of a presentation record.
struct PoczatekGazu {
  std::int32_t XminPocz, XmaxPocz, YminPocz, YmaxPocz;
  float VXminPocz, VXmaxPocz, VYminPocz, VYmaxPocz;
};

// Everything that describes one presentation: the two gases' counts, start rectangles,
// velocity ranges, masses, radii and colours, the piston, the collision kinds and the name.
// Colours are 24-bit RGB packed as 0x00BBGGRR. Every setter but that of TlokMasa stores its
// argument unchanged.
class UstawieniaPrezentacji {
 public:
  // Bits of TypRozproszen; higher bits are ignored.
  static constexpr std::uint8_t kRozproszeniaGaz1 = 4;    // within gas 1
  static constexpr std::uint8_t kRozproszeniaGaz2 = 2;    // within gas 2
  static constexpr std::uint8_t kRozproszeniaMiedzy = 1;  // between the gases

  std::int32_t IloscCzasteczekG1() const { return iloscCzasteczekG1_; }
  void setIloscCzasteczekG1(std::int32_t v) { iloscCzasteczekG1_ = v; }
  std::int32_t IloscCzasteczekG2() const { return iloscCzasteczekG2_; }
  void setIloscCzasteczekG2(std::int32_t v) { iloscCzasteczekG2_ = v; }

  std::int32_t XminPoczG1() const { return xminPoczG1_; }
  void setXminPoczG1(std::int32_t v) { xminPoczG1_ = v; }
  std::int32_t XminPoczG2() const { return xminPoczG2_; }
  void setXminPoczG2(std::int32_t v) { xminPoczG2_ = v; }
  std::int32_t XmaxPoczG1() const { return xmaxPoczG1_; }
  void setXmaxPoczG1(std::int32_t v) { xmaxPoczG1_ = v; }
  std::int32_t XmaxPoczG2() const { return xmaxPoczG2_; }
  void setXmaxPoczG2(std::int32_t v) { xmaxPoczG2_ = v; }
  std::int32_t YminPoczG1() const { return yminPoczG1_; }
  void setYminPoczG1(std::int32_t v) { yminPoczG1_ = v; }
  std::int32_t YmaxPoczG1() const { return ymaxPoczG1_; }
  void setYmaxPoczG1(std::int32_t v) { ymaxPoczG1_ = v; }
  std::int32_t YminPoczG2() const { return yminPoczG2_; }
  void setYminPoczG2(std::int32_t v) { yminPoczG2_ = v; }
  std::int32_t YmaxPoczG2() const { return ymaxPoczG2_; }
  void setYmaxPoczG2(std::int32_t v) { ymaxPoczG2_ = v; }

  float VXminPoczG1() const { return vxminPoczG1_; }
  void setVXminPoczG1(float v) { vxminPoczG1_ = v; }
  float VXmaxPoczG1() const { return vxmaxPoczG1_; }
  void setVXmaxPoczG1(float v) { vxmaxPoczG1_ = v; }
  float VYminPoczG1() const { return vyminPoczG1_; }
  void setVYminPoczG1(float v) { vyminPoczG1_ = v; }
  float VYmaxPoczG1() const { return vymaxPoczG1_; }
  void setVYmaxPoczG1(float v) { vymaxPoczG1_ = v; }
  float VXminPoczG2() const { return vxminPoczG2_; }
  void setVXminPoczG2(float v) { vxminPoczG2_ = v; }
  float VXmaxPoczG2() const { return vxmaxPoczG2_; }
  void setVXmaxPoczG2(float v) { vxmaxPoczG2_ = v; }
  float VYminPoczG2() const { return vyminPoczG2_; }
  void setVYminPoczG2(float v) { vyminPoczG2_ = v; }
  float VYmaxPoczG2() const { return vymaxPoczG2_; }
  void setVYmaxPoczG2(float v) { vymaxPoczG2_ = v; }

  float MasaG1() const { return masaG1_; }
  void setMasaG1(float v) { masaG1_ = v; }
  float MasaG2() const { return masaG2_; }
  void setMasaG2(float v) { masaG2_ = v; }
  float PromienG1() const { return promienG1_; }
  void setPromienG1(float v) { promienG1_ = v; }
  float PromienG2() const { return promienG2_; }
  void setPromienG2(float v) { promienG2_ = v; }

  const std::string& NazwaDoMenu() const { return nazwaDoMenu_; }
  void setNazwaDoMenu(const std::string& v) { nazwaDoMenu_ = v; }
  const std::string& Opis() const { return opis_; }
  void setOpis(const std::string& v) { opis_ = v; }

  bool CzyTlokRuchomy() const { return czyTlokRuchomy_; }
  void setCzyTlokRuchomy(bool v) { czyTlokRuchomy_ = v; }

  float TlokMasa() const { return tlokMasa_; }
  // A non-zero mass is stored unchanged; 0 stands for 0.6 times the total mass of both gases
  // as the record holds them now (OverflowError when that leaves the single-precision range).
  void setTlokMasa(float v);

  std::int16_t TlokGrubosc() const { return tlokGrubosc_; }
  void setTlokGrubosc(std::int16_t v) { tlokGrubosc_ = v; }
  std::int32_t TlokKolor() const { return tlokKolor_; }
  void setTlokKolor(std::int32_t v) { tlokKolor_ = v; }
  std::int32_t KolorG1() const { return kolorG1_; }
  void setKolorG1(std::int32_t v) { kolorG1_ = v; }
  std::int32_t KolorG2() const { return kolorG2_; }
  void setKolorG2(std::int32_t v) { kolorG2_ = v; }

  std::uint8_t TypRozproszen() const { return typRozproszen_; }
  void setTypRozproszen(std::uint8_t v) { typRozproszen_ = v; }

  // The start rectangle and velocity ranges of gas 2 when drugiGaz, else of gas 1.
  PoczatekGazu Poczatek(bool drugiGaz) const;

  // Number of gases with a positive count: 0, 1 or 2.
  std::int32_t IloscGazow() const;
  // Both counts added, negative ones included; OverflowError outside the 32-bit range.
  std::int32_t IloscCzasteczekAll() const;

 private:
  std::int32_t iloscCzasteczekG1_ = 0;
  std::int32_t iloscCzasteczekG2_ = 0;
  std::int32_t xminPoczG1_ = 0;
  std::int32_t xminPoczG2_ = 0;
  std::int32_t xmaxPoczG1_ = 0;
  std::int32_t xmaxPoczG2_ = 0;
  std::int32_t yminPoczG1_ = 0;
  std::int32_t ymaxPoczG1_ = 0;
  std::int32_t yminPoczG2_ = 0;
  std::int32_t ymaxPoczG2_ = 0;
  float vxminPoczG1_ = 0;
  float vxmaxPoczG1_ = 0;
  float vyminPoczG1_ = 0;
  float vymaxPoczG1_ = 0;
  float vxminPoczG2_ = 0;
  float vxmaxPoczG2_ = 0;
  float vyminPoczG2_ = 0;
  float vymaxPoczG2_ = 0;
  float masaG1_ = 0;
  float masaG2_ = 0;
  float promienG1_ = 0;
  float promienG2_ = 0;
  std::string nazwaDoMenu_;
  std::string opis_;
  bool czyTlokRuchomy_ = false;
  float tlokMasa_ = 0;
  std::int16_t tlokGrubosc_ = 0;
  std::int32_t tlokKolor_ = 0;
  std::int32_t kolorG1_ = 0;
  std::int32_t kolorG2_ = 0;
  std::uint8_t typRozproszen_ = 0;
};

}  // namespace kinemol
