// The Windows registry backend against the real registry. Each test writes its own volatile key
// under HKEY_CURRENT_USER\Software, reads it back through GetKeyValue and removes it.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/folder_tymczasowy.h"
#include "support/recording_sink.h"
#include "sysinfo/informacje_o_systemie.h"
#include "sysinfo/rejestr.h"

namespace kinemol {
namespace {

using namespace std::string_literals;

// HKEY_CURRENT_USER as the 32-bit value the registry layer takes.
const std::uint32_t kHkeyCurrentUser =
    static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(HKEY_CURRENT_USER));

// Keys under the test's own key of HKEY_CURRENT_USER\Software, created volatile so that even a
// test that dies half-way leaves nothing behind after the next log-on.
class RejestrWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    klucz_ = "Software\\KinemolTest-" + std::to_string(GetCurrentProcessId()) + "-" +
             std::to_string(std::random_device{}());
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, klucz_.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(h);
  }
  void TearDown() override {
    EXPECT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, klucz_.c_str()), ERROR_SUCCESS);
    HKEY h = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, klucz_.c_str(), 0, KEY_READ, &h),
              ERROR_FILE_NOT_FOUND);
  }

  // The test's key, or a key below it, by its path under HKEY_CURRENT_USER.
  std::string Klucz(const std::string& podklucz = "") const {
    return podklucz.empty() ? klucz_ : klucz_ + "\\" + podklucz;
  }

  // Writes a value with these exact data bytes, creating the key below the test's key as needed.
  // RegSetValueEx stores a text's terminating NUL when one follows the bytes it is given, even
  // beyond their count: a guard byte after the data keeps a text without NUL as it is.
  void Zapisz(const std::string& podklucz, const std::string& nazwa, DWORD typ,
              const std::string& dane) {
    const std::string zeStraznikiem = dane + '#';
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, Klucz(podklucz).c_str(), 0, nullptr,
                              REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    const LSTATUS wynik = RegSetValueExA(h, nazwa.c_str(), 0, typ,
                                         reinterpret_cast<const BYTE*>(zeStraznikiem.data()),
                                         static_cast<DWORD>(dane.size()));
    RegCloseKey(h);
    ASSERT_EQ(wynik, ERROR_SUCCESS);
  }

  Rejestr& rejestr = RejestrSystemu();

 private:
  std::string klucz_;
};

TEST_F(RejestrWindowsTest, TheSystemRegistryIsTheWindowsOne) {
  EXPECT_NE(dynamic_cast<RejestrWindows*>(&rejestr), nullptr);
}

// The machine root, a 32-bit handle value, opens a key every Windows system has.
TEST_F(RejestrWindowsTest, OpensAMachineKeyForReading) {
  const std::optional<Rejestr::Klucz> klucz = rejestr.OtworzKlucz(kHkeyLocalMachine, "SOFTWARE");
  ASSERT_TRUE(klucz.has_value());
  rejestr.ZamknijKlucz(*klucz);
}

// ---- GetKeyValue --------------------------------------------------------------------------

struct ZapisanaWartosc {
  const char* nazwa;
  DWORD typ;
  std::string dane;  // the exact data bytes written
  bool wynik;
  std::string keyVal;  // KeyVal afterwards; it holds "poprzednia" before the call
};

// How a row shows in failure messages.
void PrintTo(const ZapisanaWartosc& w, std::ostream* os) { *os << w.nazwa; }

std::string Liczba(std::uint32_t n) {
  return {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
          static_cast<char>((n >> 16) & 0xFF), static_cast<char>(n >> 24)};
}

class GetKeyValueWindowsTest : public RejestrWindowsTest,
                               public ::testing::WithParamInterface<ZapisanaWartosc> {};

TEST_P(GetKeyValueWindowsTest, ReadsBackWhatWasWritten) {
  const ZapisanaWartosc& w = GetParam();
  Zapisz("", "Wartosc", w.typ, w.dane);
  std::string keyVal = "poprzednia";
  EXPECT_EQ(GetKeyValue(rejestr, kHkeyCurrentUser, Klucz(), "Wartosc", keyVal), w.wynik);
  EXPECT_EQ(keyVal, w.keyVal);
}

const std::string k1024(1024, 'x');

INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueWindowsTest,
    ::testing::Values(
        ZapisanaWartosc{"TextWithNul", REG_SZ, "abcde\0"s, true, "abcde"},
        ZapisanaWartosc{"TextWithoutNul", REG_SZ, "abcde", true, "abcde"},
        ZapisanaWartosc{"OnlyTheLastNulIsDropped", REG_SZ, "ab\0\0"s, true, "ab\0"s},
        ZapisanaWartosc{"FillsTheBuffer", REG_SZ, k1024, true, k1024},
        ZapisanaWartosc{"FillsTheBufferWithNul", REG_SZ, k1024.substr(1) + '\0', true,
                        k1024.substr(1)},
        ZapisanaWartosc{"LongerThanTheBuffer", REG_SZ, k1024 + '\0', false, ""},
        ZapisanaWartosc{"ExpandableTextLeavesKeyVal", REG_EXPAND_SZ, "%SystemRoot%\\x.exe\0"s, true,
                        "poprzednia"},
        ZapisanaWartosc{"NumberBytesInPlace", REG_DWORD, Liczba(0x0001000A), true, "65546"},
        ZapisanaWartosc{"NumberHighBitSet", REG_DWORD, Liczba(0xFFFFFFFF), true, "4294967295"},
        ZapisanaWartosc{"NumberZero", REG_DWORD, Liczba(0), true, "0"},
        ZapisanaWartosc{"BinaryLeavesKeyVal", REG_BINARY, "\x01\x02\x03", true, "poprzednia"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(RejestrWindowsTest, MissingValueOrKeyEmptiesKeyVal) {
  Zapisz("", "Inna", REG_SZ, "abc\0"s);
  std::string keyVal = "poprzednia";
  EXPECT_FALSE(GetKeyValue(rejestr, kHkeyCurrentUser, Klucz(), "Brak", keyVal));
  EXPECT_EQ(keyVal, "");
  keyVal = "poprzednia";
  EXPECT_FALSE(GetKeyValue(rejestr, kHkeyCurrentUser, Klucz("Brak"), "Inna", keyVal));
  EXPECT_EQ(keyVal, "");
  // The same path under the machine root is another key.
  keyVal = "poprzednia";
  EXPECT_FALSE(GetKeyValue(rejestr, kHkeyLocalMachine, Klucz(), "Inna", keyVal));
  EXPECT_EQ(keyVal, "");
}

TEST_F(RejestrWindowsTest, ValueWithoutDataIsAnError) {
  Zapisz("", "Pusta", REG_SZ, "");
  std::string keyVal;
  EXPECT_THROW(GetKeyValue(rejestr, kHkeyCurrentUser, Klucz(), "Pusta", keyVal),
               EmptyRegistryValueError);
}

// ---- StartSysInfo -------------------------------------------------------------------------

// The system registry with HKEY_LOCAL_MACHINE moved under a key of HKEY_CURRENT_USER: the search
// reads keys the test wrote, and the machine's own keys stay as they are.
class RejestrPrzeniesiony : public Rejestr {
 public:
  RejestrPrzeniesiony(Rejestr& rejestr, std::string maszyna)
      : rejestr_(rejestr), maszyna_(std::move(maszyna)) {}

  std::optional<Klucz> OtworzKlucz(std::uint32_t korzen, const std::string& nazwa) override {
    if (korzen != kHkeyLocalMachine) return rejestr_.OtworzKlucz(korzen, nazwa);
    return rejestr_.OtworzKlucz(kHkeyCurrentUser, maszyna_ + "\\" + nazwa);
  }
  std::optional<Odczyt> CzytajWartosc(Klucz klucz, const std::string& nazwa,
                                      std::span<std::byte> bufor) override {
    return rejestr_.CzytajWartosc(klucz, nazwa, bufor);
  }
  void ZamknijKlucz(Klucz klucz) override { rejestr_.ZamknijKlucz(klucz); }

 private:
  Rejestr& rejestr_;
  std::string maszyna_;
};

// Keeps the programs it is asked to start and starts none.
class ZapisUruchomien : public Uruchamiacz {
 public:
  bool Uruchom(const std::string& program) override {
    proby.push_back(program);
    return true;
  }
  std::vector<std::string> proby;
};

// The search over the real registry and the real file system; only the start is recorded.
class StartSysInfoWindowsTest : public RejestrWindowsTest {
 protected:
  void UstawPath(const std::string& dane) {
    Zapisz("HKLM\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", REG_SZ, dane);
  }
  void UstawFolder(const std::string& dane) {
    Zapisz("HKLM\\SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", REG_SZ, dane);
  }
  void Uruchom() {
    RejestrPrzeniesiony przeniesiony(rejestr, Klucz("HKLM"));
    UslugiSystemu uslugi{przeniesiony, pliki, uruchamiacz, komunikaty};
    StartSysInfo(uslugi);
  }
  bool PokazanoKomunikat() const {
    return komunikaty.komunikaty == std::vector<Komunikat>{{Kod::kBrakInformacjiOSystemie, {}}};
  }

  testing::FolderTymczasowy narzedzia;
  PlikiLokalne pliki;
  ZapisUruchomien uruchamiacz;
  testing::RecordingSink komunikaty;
};

TEST_F(StartSysInfoWindowsTest, NeitherValuePresent) {
  Uruchom();
  EXPECT_TRUE(PokazanoKomunikat());
  EXPECT_TRUE(uruchamiacz.proby.empty());
}

TEST_F(StartSysInfoWindowsTest, FirstValueStartsItsProgram) {
  UstawPath("C:\\Program Files\\Narzedzia\\msinfo32.exe\0"s);
  UstawFolder(narzedzia.sciezka().string() + '\0');
  Uruchom();
  EXPECT_TRUE(komunikaty.komunikaty.empty());
  EXPECT_EQ(uruchamiacz.proby,
            std::vector<std::string>{"C:\\Program Files\\Narzedzia\\msinfo32.exe"});
}

TEST_F(StartSysInfoWindowsTest, SecondValueStartsTheToolInThatFolder) {
  const std::filesystem::path narzedzie = narzedzia.sciezka() / "MSINFO32.EXE";
  std::ofstream(narzedzie) << "MZ";
  UstawFolder(narzedzia.sciezka().string() + '\0');
  Uruchom();
  EXPECT_TRUE(komunikaty.komunikaty.empty());
  EXPECT_EQ(uruchamiacz.proby, std::vector<std::string>{narzedzie.string()});
}

TEST_F(StartSysInfoWindowsTest, SecondValueNamingAFolderWithoutTheTool) {
  std::ofstream(narzedzia.sciezka() / "notepad.exe") << "MZ";
  UstawFolder(narzedzia.sciezka().string() + '\0');
  Uruchom();
  EXPECT_TRUE(PokazanoKomunikat());
  EXPECT_TRUE(uruchamiacz.proby.empty());
}

TEST_F(StartSysInfoWindowsTest, FirstValueWithoutDataEndsAtOnce) {
  const std::filesystem::path narzedzie = narzedzia.sciezka() / "MSINFO32.EXE";
  std::ofstream(narzedzie) << "MZ";
  UstawPath("");
  UstawFolder(narzedzia.sciezka().string() + '\0');
  Uruchom();
  EXPECT_TRUE(PokazanoKomunikat());
  EXPECT_TRUE(uruchamiacz.proby.empty());
}

}  // namespace
}  // namespace kinemol
