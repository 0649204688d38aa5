#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kinemol {

// Root keys by their 32-bit handle values in the Windows registry.
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002u;

// Value types.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;

// The few registry operations the program needs: open a key for reading, read one value with
// its type and byte count, close the key. Names are in the system's 8-bit code page.
class Rejestr {
 public:
  using Klucz = std::uintptr_t;

  struct Odczyt {
    std::uint32_t typ = 0;
    // Bytes written to the buffer; never more than its size.
    std::size_t bajty = 0;
  };

  virtual ~Rejestr() = default;
  // Nothing when the key cannot be opened.
  virtual std::optional<Klucz> OtworzKlucz(std::uint32_t korzen, const std::string& nazwa) = 0;
  // Nothing when the value is missing, cannot be read or its data does not fit the buffer.
  virtual std::optional<Odczyt> CzytajWartosc(Klucz klucz, const std::string& nazwa,
                                              std::span<std::byte> bufor) = 0;
  virtual void ZamknijKlucz(Klucz klucz) = 0;
};

// A system without a registry: no key can be opened.
class BrakRejestru : public Rejestr {
 public:
  std::optional<Klucz> OtworzKlucz(std::uint32_t, const std::string&) override {
    return std::nullopt;
  }
  std::optional<Odczyt> CzytajWartosc(Klucz, const std::string&, std::span<std::byte>) override {
    return std::nullopt;
  }
  void ZamknijKlucz(Klucz) override {}
};

#ifdef _WIN32
// The Windows registry through RegOpenKeyExA, RegQueryValueExA and RegCloseKey.
class RejestrWindows : public Rejestr {
 public:
  std::optional<Klucz> OtworzKlucz(std::uint32_t korzen, const std::string& nazwa) override;
  std::optional<Odczyt> CzytajWartosc(Klucz klucz, const std::string& nazwa,
                                      std::span<std::byte> bufor) override;
  void ZamknijKlucz(Klucz klucz) override;
};
#endif

// The registry of the system the program runs on: the Windows one, or none.
Rejestr& RejestrSystemu();

}  // namespace kinemol
