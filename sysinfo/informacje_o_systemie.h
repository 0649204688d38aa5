#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/errors.h"
#include "common/messages.h"
#include "sysinfo/rejestr.h"

namespace kinemol {

// A registry value that was read but holds no data bytes at all.
class EmptyRegistryValueError : public Coded<std::runtime_error> {
 public:
  using Coded::Coded;
};

// Starts programs. Texts are in the system's 8-bit code page, as the registry gives them.
class Uruchamiacz {
 public:
  virtual ~Uruchamiacz() = default;
  // Starts the program at that path with no arguments and without a shell; does not wait for
  // it. False when it could not be started.
  virtual bool Uruchom(const std::string& program) = 0;
};

// The questions asked of the file system.
class PlikiSystemu {
 public:
  virtual ~PlikiSystemu() = default;
  virtual bool CzyPlikIstnieje(const std::string& sciezka) const = 0;
  // The full path of the executable of that name in a folder of PATH, or empty when none.
  virtual std::string ZnajdzProgram(const std::string& nazwa) const = 0;
};

// The real file system. Relative folders in PATH (the current folder among them) are skipped.
class PlikiLokalne : public PlikiSystemu {
 public:
  bool CzyPlikIstnieje(const std::string& sciezka) const override;
  std::string ZnajdzProgram(const std::string& nazwa) const override;
};

// The desktop programs that show system information, tried in this order when the registry
// names no system information tool. Windows has its own tool, found through the registry.
#ifdef _WIN32
inline constexpr std::span<const std::string_view> kProgramyInformacjiOSystemie{};
#else
inline constexpr std::string_view kProgramyInformacjiOSystemieLista[] = {
    "gnome-system-monitor", "kinfocenter", "hardinfo", "lshw-gtk"};
inline constexpr std::span<const std::string_view> kProgramyInformacjiOSystemie{
    kProgramyInformacjiOSystemieLista};
#endif

// Reads the value SubKeyRef of the key KeyName under KeyRoot into KeyVal. False, with KeyVal
// empty, when the key cannot be opened or the value cannot be read (data longer than 1024 bytes
// included). A text value loses one trailing NUL; a number becomes its unsigned decimal text;
// any other type counts as read and leaves KeyVal as it was. A value with no data bytes throws
// EmptyRegistryValueError (Kod::kPustaWartoscRejestru). The key is closed on every path.
bool GetKeyValue(Rejestr& rejestr, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// What StartSysInfo works with.
struct UslugiSystemu {
  Rejestr& rejestr;
  PlikiSystemu& pliki;
  Uruchamiacz& uruchamiacz;
  MessageSink& komunikaty;
  std::span<const std::string_view> programyZastepcze = kProgramyInformacjiOSystemie;
};

// Starts the system information tool named by the registry, else the first desktop program
// of programyZastepcze found on PATH; otherwise, or on any error on the way, shows
// Kod::kBrakInformacjiOSystemie.
void StartSysInfo(UslugiSystemu& uslugi);

}  // namespace kinemol
