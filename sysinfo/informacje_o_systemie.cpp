/*
 * Starts a system information tool and shows a message if none could be started. StartSysInfo
 * tries, in order, a full program path from the registry, a folder from the registry joined with a
 * file name, and the substitute program names looked up in the folders of PATH. Registry reads go
 * through GetKeyValue, and the registry, files, launcher and messages are reached through
 * UslugiSystemu. PlikiLokalne does the file checks and the PATH lookup on the real file system.
 */
#include "sysinfo/informacje_o_systemie.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kinemol {

namespace {

constexpr std::size_t kRozmiarBufora = 1024;
constexpr const char* kKluczMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kKluczLokalizacji = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Closes an open key however GetKeyValue leaves.
class OtwartyKlucz {
 public:
  OtwartyKlucz(Rejestr& rejestr, Rejestr::Klucz klucz) : rejestr_(rejestr), klucz_(klucz) {}
  ~OtwartyKlucz() { rejestr_.ZamknijKlucz(klucz_); }
  // A copy would close the same key a second time.
  OtwartyKlucz(const OtwartyKlucz&) = delete;
  OtwartyKlucz& operator=(const OtwartyKlucz&) = delete;

 private:
  Rejestr& rejestr_;
  Rejestr::Klucz klucz_;
};

// An embedded NUL would cut the path short in the system call and name another file.
bool CzyPoprawnaSciezka(const std::string& sciezka) {
  return !sciezka.empty() && sciezka.find('\0') == std::string::npos;
}

bool Uruchom(UslugiSystemu& uslugi, const std::string& program) {
  return CzyPoprawnaSciezka(program) && uslugi.uruchamiacz.Uruchom(program);
}

// True once a tool has been started.
bool UruchomNarzedzie(UslugiSystemu& uslugi) {
  std::string wartosc;
  // The first candidate found decides: if its start fails, the result is false and the later
  // sources are not tried. Only a missing value, or below a missing file, moves the search on.
  if (GetKeyValue(uslugi.rejestr, kHkeyLocalMachine, kKluczMsinfo, "PATH", wartosc)) {
    return Uruchom(uslugi, wartosc);
  }
  if (GetKeyValue(uslugi.rejestr, kHkeyLocalMachine, kKluczLokalizacji, "MSINFO", wartosc)) {
    const std::string program = wartosc + "\\MSINFO32.EXE";
    if (uslugi.pliki.CzyPlikIstnieje(program)) return Uruchom(uslugi, program);
  }
  for (const std::string_view nazwa : uslugi.programyZastepcze) {
    const std::string program = uslugi.pliki.ZnajdzProgram(std::string(nazwa));
    if (!program.empty()) return Uruchom(uslugi, program);
  }
  return false;
}

}  // namespace

bool GetKeyValue(Rejestr& rejestr, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
  const std::optional<Rejestr::Klucz> klucz = rejestr.OtworzKlucz(KeyRoot, KeyName);
  if (!klucz) {
    KeyVal.clear();
    return false;
  }
  const OtwartyKlucz zamknij(rejestr, *klucz);

  std::array<std::byte, kRozmiarBufora> bufor{};
  const std::optional<Rejestr::Odczyt> odczyt = rejestr.CzytajWartosc(*klucz, SubKeyRef, bufor);
  // A size above the buffer's counts as a failed read, since the string below is built from that
  // many bytes of the buffer.
  if (!odczyt || odczyt->bajty > bufor.size()) {
    KeyVal.clear();
    return false;
  }
  // Thrown before KeyVal is touched; past this point tekst has at least one byte, which back()
  // needs.
  if (odczyt->bajty == 0) {
    throw EmptyRegistryValueError(Kod::kPustaWartoscRejestru, {SubKeyRef});
  }
  std::string tekst(reinterpret_cast<const char*>(bufor.data()), odczyt->bajty);
  // Drops one terminator at most, and does so before the type is known, so a number can lose its
  // top byte here: 01 02 00 00 becomes 01 02 00, which still gives 1 + 2 * 256 = "513".
  if (tekst.back() == '\0') tekst.pop_back();

  if (odczyt->typ == kRegSz) {
    KeyVal = std::move(tekst);
  } else if (odczyt->typ == kRegDword) {
    // Little-endian; bytes missing at the top (a dropped zero byte among them) count as zero.
    std::uint32_t liczba = 0;
    for (std::size_t i = 0; i < tekst.size() && i < 4; ++i) {
      liczba |= static_cast<std::uint32_t>(static_cast<unsigned char>(tekst[i])) << (8 * i);
    }
    KeyVal = std::to_string(liczba);
  }
  return true;
}

void StartSysInfo(UslugiSystemu& uslugi) {
  bool uruchomiono = false;
  try {
    uruchomiono = UruchomNarzedzie(uslugi);
  } catch (const std::exception&) {
    // A registry value without data ends the search: no tool, the message below.
  }
  if (!uruchomiono) uslugi.komunikaty.show({Kod::kBrakInformacjiOSystemie, {}});
}

bool PlikiLokalne::CzyPlikIstnieje(const std::string& sciezka) const {
  if (!CzyPoprawnaSciezka(sciezka)) return false;
  std::error_code blad;
  // With the error_code overload a path that cannot be examined gives false instead of an
  // exception.
  return std::filesystem::is_regular_file(sciezka, blad);
}

std::string PlikiLokalne::ZnajdzProgram(const std::string& nazwa) const {
  // Only a bare name is looked up; a separator could lead outside the PATH folder it is joined to.
  if (!CzyPoprawnaSciezka(nazwa) || nazwa.find('/') != std::string::npos ||
      nazwa.find('\\') != std::string::npos) {
    return {};
  }
  const char* zmienna = std::getenv("PATH");
  if (zmienna == nullptr) return {};
#ifdef _WIN32
  constexpr char kSeparator = ';';
#else
  constexpr char kSeparator = ':';
#endif
  const std::string_view sciezki(zmienna);
  std::size_t poczatek = 0;
  while (poczatek <= sciezki.size()) {
    std::size_t koniec = sciezki.find(kSeparator, poczatek);
    if (koniec == std::string_view::npos) koniec = sciezki.size();
    const std::filesystem::path folder(sciezki.substr(poczatek, koniec - poczatek));
    // Moved on before the checks, because each continue below would otherwise repeat the same
    // entry forever.
    poczatek = koniec + 1;
    // A relative entry would make the result depend on the current directory.
    if (folder.empty() || !folder.is_absolute()) continue;
    const std::filesystem::path kandydat = folder / nazwa;
    std::error_code blad;
    if (!std::filesystem::is_regular_file(kandydat, blad)) continue;
#ifndef _WIN32
    // A file without execute permission is passed over, so a later folder can still supply the
    // program.
    if (access(kandydat.c_str(), X_OK) != 0) continue;
#endif
    return kandydat.string();
  }
  return {};
}

}  // namespace kinemol
