/*
 * Provides a registry, a file system and a launcher held in memory for the registry and search
 * tests. A test adds keys and values with Dodaj and DodajKlucz; the code under test then opens a
 * key, reads with the handle it got and closes that handle. Opens, wrong closes and start attempts
 * are recorded, so a test can check the course of a run as well as its result.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sysinfo/informacje_o_systemie.h"
#include "sysinfo/rejestr.h"

namespace kinemol::testing {

// A registry held in memory that behaves as the Windows one does for reading, and keeps count
// of the keys it has opened and not closed.
class RejestrWPamieci : public Rejestr {
 public:
  struct Wartosc {
    std::uint32_t typ;
    std::vector<std::byte> dane;
  };

  void Dodaj(std::uint32_t korzen, const std::string& klucz, const std::string& nazwa,
             Wartosc wartosc) {
    klucze_[{korzen, klucz}][nazwa] = std::move(wartosc);
  }
  // operator[] creates the key without values, or leaves an existing one as it is.
  void DodajKlucz(std::uint32_t korzen, const std::string& klucz) { klucze_[{korzen, klucz}]; }

  std::optional<Klucz> OtworzKlucz(std::uint32_t korzen, const std::string& nazwa) override {
    otwierane.push_back(nazwa);
    const auto it = klucze_.find({korzen, nazwa});
    if (it == klucze_.end()) return std::nullopt;
    const Klucz klucz = nastepny_++;
    // The pointer stays valid while keys are added, as std::map does not move its entries.
    otwarte_[klucz] = &it->second;
    return klucz;
  }

  std::optional<Odczyt> CzytajWartosc(Klucz klucz, const std::string& nazwa,
                                      std::span<std::byte> bufor) override {
    const auto wartosci = otwarte_.find(klucz);
    if (wartosci == otwarte_.end()) return std::nullopt;
    const auto it = wartosci->second->find(nazwa);
    if (it == wartosci->second->end()) return std::nullopt;
    const Wartosc& w = it->second;
    if (w.dane.size() > bufor.size()) return std::nullopt;  // ERROR_MORE_DATA
    std::copy(w.dane.begin(), w.dane.end(), bufor.begin());
    return Odczyt{w.typ, w.dane.size()};
  }

  void ZamknijKlucz(Klucz klucz) override {
    // Handles are not reused, so a second close finds nothing and is counted as wrong.
    if (otwarte_.erase(klucz) == 0) ++zamknieciaBledne;
  }

  std::size_t IleOtwartych() const { return otwarte_.size(); }

  // The names of the keys asked for, in order, failed opens included and the root left out.
  std::vector<std::string> otwierane;
  int zamknieciaBledne = 0;

 private:
  std::map<std::pair<std::uint32_t, std::string>, std::map<std::string, Wartosc>> klucze_;
  std::map<Klucz, std::map<std::string, Wartosc>*> otwarte_;
  Klucz nastepny_ = 0x100;
};

inline std::vector<std::byte> Bajty(const std::string& tekst) {
  std::vector<std::byte> bajty(tekst.size());
  // data() of an empty vector may be null, which memcpy does not accept even for zero bytes.
  if (!tekst.empty()) std::memcpy(bajty.data(), tekst.data(), tekst.size());
  return bajty;
}

inline RejestrWPamieci::Wartosc Tekst(const std::string& tekst, bool zNul = true) {
  std::vector<std::byte> bajty = Bajty(tekst);
  if (zNul) bajty.push_back(std::byte{0});
  return {kRegSz, std::move(bajty)};
}

// Files that exist, programs found on PATH, and a launcher that can start only existing files.
class SystemTestowy : public PlikiSystemu, public Uruchamiacz {
 public:
  bool CzyPlikIstnieje(const std::string& sciezka) const override {
    return pliki.count(sciezka) > 0;
  }
  std::string ZnajdzProgram(const std::string& nazwa) const override {
    const auto it = naSciezce.find(nazwa);
    return it == naSciezce.end() ? std::string() : it->second;
  }
  bool Uruchom(const std::string& program) override {
    // Noted before the outcome is known, so failed starts appear too.
    proby.push_back(program);
    return pliki.count(program) > 0;
  }

  std::set<std::string> pliki;
  std::map<std::string, std::string> naSciezce;
  std::vector<std::string> proby;
};

}  // namespace kinemol::testing
