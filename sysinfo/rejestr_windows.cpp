#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <limits>

#include "sysinfo/rejestr.h"

namespace kinemol {

namespace {

HKEY DoHkey(Rejestr::Klucz klucz) { return reinterpret_cast<HKEY>(klucz); }

}  // namespace

std::optional<Rejestr::Klucz> RejestrWindows::OtworzKlucz(std::uint32_t korzen,
                                                          const std::string& nazwa) {
  // Root handles are 32-bit values sign-extended to the pointer width.
  const HKEY root = reinterpret_cast<HKEY>(
      static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(korzen))));
  HKEY klucz = nullptr;
  // Reading needs no more than KEY_READ, which any user has on these keys.
  if (RegOpenKeyExA(root, nazwa.c_str(), 0, KEY_READ, &klucz) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return reinterpret_cast<Rejestr::Klucz>(klucz);
}

std::optional<Rejestr::Odczyt> RejestrWindows::CzytajWartosc(Klucz klucz, const std::string& nazwa,
                                                             std::span<std::byte> bufor) {
  if (bufor.size() > std::numeric_limits<DWORD>::max()) return std::nullopt;
  DWORD typ = 0;
  DWORD bajty = static_cast<DWORD>(bufor.size());
  const LSTATUS wynik = RegQueryValueExA(DoHkey(klucz), nazwa.c_str(), nullptr, &typ,
                                         reinterpret_cast<LPBYTE>(bufor.data()), &bajty);
  // ERROR_MORE_DATA (data longer than the buffer) is a failure like any other.
  if (wynik != ERROR_SUCCESS || bajty > bufor.size()) return std::nullopt;
  return Odczyt{typ, bajty};
}

void RejestrWindows::ZamknijKlucz(Klucz klucz) { RegCloseKey(DoHkey(klucz)); }

}  // namespace kinemol

#endif  // _WIN32
