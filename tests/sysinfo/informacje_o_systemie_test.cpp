/*
 * Checks GetKeyValue and StartSysInfo against an in-memory registry and a fake system, so no real
 * key is read and no program is started. The GetKeyValue part runs a table of stored values
 * through one parameterised test, then covers a missing key, a value without data and the absence
 * of a registry. The StartSysInfo part uses a fixture whose helpers store the two registry values,
 * run the search and check its traces: messages shown, keys opened and starts attempted. Those
 * traces separate a source that was never consulted from one that was tried and failed. A test has
 * to fill the registry and the fake system before it calls Uruchom.
 */
#include "sysinfo/informacje_o_systemie.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/nazwa_wiersza.h"
#include "support/recording_sink.h"
#include "sysinfo/rejestr_w_pamieci.h"

namespace kinemol {
namespace {

using testing::Bajty;
using testing::RecordingSink;
using testing::RejestrWPamieci;
using testing::SystemTestowy;
using testing::Tekst;

// Both backslashes are needed: C++ reads the pair as the single one that separates registry keys.
constexpr const char* kKlucz = "SOFTWARE\\Test";

// A DWORD's data as the registry stores it, lowest byte first: 0x0001000A becomes 0A 00 01 00,
// which must read back as 65536 + 10 = 65546.
std::vector<std::byte> Liczba(std::uint32_t n) {
  return {std::byte(n & 0xFF), std::byte((n >> 8) & 0xFF), std::byte((n >> 16) & 0xFF),
          std::byte(n >> 24)};
}

// ---- GetKeyValue --------------------------------------------------------------------------

struct PrzypadekOdczytu {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* nazwa;
  std::optional<RejestrWPamieci::Wartosc> wartosc;  // none: the key has no such value
  // What GetKeyValue returns. True means the read succeeded, not that KeyVal changed: types it
  // doesn't convert give true and leave KeyVal alone.
  bool wynik;
  std::string keyVal;  // KeyVal afterwards; it holds "poprzednia" before the call
};

// How a row shows in test names and failure messages.
void PrintTo(const PrzypadekOdczytu& c, std::ostream* os) {
  // Only type and size are printed, since the data may hold NULs or run to a thousand bytes.
  if (c.wartosc) {
    *os << "type " << c.wartosc->typ << ", " << c.wartosc->dane.size() << " bytes";
  } else {
    *os << "no value";
  }
}

class GetKeyValueTest : public ::testing::TestWithParam<PrzypadekOdczytu> {};

TEST_P(GetKeyValueTest, ReadsTheValueAndClosesTheKey) {
  const PrzypadekOdczytu& p = GetParam();
  RejestrWPamieci rejestr;
  // The key is added even for a row without a value, so that row tests a missing value and not a
  // missing key.
  rejestr.DodajKlucz(kHkeyLocalMachine, kKlucz);
  if (p.wartosc) rejestr.Dodaj(kHkeyLocalMachine, kKlucz, "V", *p.wartosc);

  // A non-empty start value tells "emptied" apart from "left untouched" afterwards.
  std::string keyVal = "poprzednia";
  EXPECT_EQ(GetKeyValue(rejestr, kHkeyLocalMachine, kKlucz, "V", keyVal), p.wynik);
  EXPECT_EQ(keyVal, p.keyVal);
  // Checked for failing rows too: a read that fails after the key was opened must still close it,
  // and close it once.
  EXPECT_EQ(rejestr.IleOtwartych(), 0u);
  EXPECT_EQ(rejestr.zamknieciaBledne, 0);
}

// Exactly the longest data that fits. 1024 characters without a NUL, or 1023 with one, are read;
// 1024 with a NUL make 1025 bytes, and the read fails with KeyVal emptied.
const std::string k1024(1024, 'x');

INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    ::testing::Values(
        PrzypadekOdczytu{"FiveCharsWithNul", Tekst("abcde", true), true, "abcde"},
        PrzypadekOdczytu{"FiveCharsWithoutNul", Tekst("abcde", false), true, "abcde"},
        PrzypadekOdczytu{"OnlyTheLastNulIsDropped", Tekst(std::string("ab\0", 3), true), true,
                         std::string("ab\0", 3)},
        PrzypadekOdczytu{"OnlyANul", Tekst("", true), true, ""},
        PrzypadekOdczytu{"FillsTheBuffer", Tekst(k1024, false), true, k1024},
        PrzypadekOdczytu{"FillsTheBufferWithNul", Tekst(k1024.substr(1), true), true,
                         k1024.substr(1)},
        PrzypadekOdczytu{"LongerThanTheBuffer", Tekst(k1024, true), false, ""},
        PrzypadekOdczytu{"MissingValue", std::nullopt, false, ""},
        PrzypadekOdczytu{"NumberSmall", RejestrWPamieci::Wartosc{kRegDword, Liczba(1)}, true, "1"},
        // Every byte counts at its own place, a zero low nibble or a zero byte included.
        PrzypadekOdczytu{"NumberBytesInPlace",
                         RejestrWPamieci::Wartosc{kRegDword, Liczba(0x0001000A)}, true, "65546"},
        PrzypadekOdczytu{"NumberHighBitSet",
                         RejestrWPamieci::Wartosc{kRegDword, Liczba(0xFFFFFFFF)}, true,
                         "4294967295"},
        PrzypadekOdczytu{"NumberZero", RejestrWPamieci::Wartosc{kRegDword, Liczba(0)}, true, "0"},
        PrzypadekOdczytu{"NumberShort", RejestrWPamieci::Wartosc{kRegDword, Bajty("\x10")}, true,
                         "16"},
        PrzypadekOdczytu{"ExpandableTextLeavesKeyVal", RejestrWPamieci::Wartosc{2, Bajty("a")},
                         true, "poprzednia"},
        PrzypadekOdczytu{"BinaryLeavesKeyVal", RejestrWPamieci::Wartosc{3, Liczba(7)}, true,
                         "poprzednia"}),
    testing::NazwaWiersza());

TEST(GetKeyValue, MissingKeyEmptiesKeyVal) {
  RejestrWPamieci rejestr;
  rejestr.Dodaj(kHkeyLocalMachine, kKlucz, "V", Tekst("abc"));
  std::string keyVal = "poprzednia";
  EXPECT_FALSE(GetKeyValue(rejestr, kHkeyLocalMachine, "SOFTWARE\\Inny", "V", keyVal));
  EXPECT_EQ(keyVal, "");
  // The same key name under another root is another key.
  EXPECT_FALSE(GetKeyValue(rejestr, 0x80000001u, kKlucz, "V", keyVal));
}

// Zero bytes differ from a lone NUL, which is one byte and reads as an empty text. Here the call
// throws, and the key must be closed on that path as well.
TEST(GetKeyValue, NoDataBytesIsAnErrorAndTheKeyIsClosed) {
  RejestrWPamieci rejestr;
  rejestr.Dodaj(kHkeyLocalMachine, kKlucz, "V", RejestrWPamieci::Wartosc{kRegSz, {}});
  std::string keyVal = "poprzednia";
  EXPECT_THROW(GetKeyValue(rejestr, kHkeyLocalMachine, kKlucz, "V", keyVal),
               EmptyRegistryValueError);
  EXPECT_EQ(rejestr.IleOtwartych(), 0u);
}

TEST(GetKeyValue, NoRegistryFailsEveryRead) {
  BrakRejestru rejestr;
  std::string keyVal = "poprzednia";
  EXPECT_FALSE(GetKeyValue(rejestr, kHkeyLocalMachine, kKlucz, "V", keyVal));
  EXPECT_EQ(keyVal, "");
}

// ---- StartSysInfo -------------------------------------------------------------------------

constexpr const char* kMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLokalizacja = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kNarzedzie = "C:\\Program Files\\MSINFO\\msinfo32.exe";
constexpr const char* kFolder = "C:\\Windows\\System32";
// The second registry value names only a folder; this is kFolder with the file name the search
// appends to it.
constexpr const char* kWFolderze = "C:\\Windows\\System32\\MSINFO32.EXE";

class StartSysInfoTest : public ::testing::Test {
 protected:
  void UstawPath(RejestrWPamieci::Wartosc w) {
    rejestr.Dodaj(kHkeyLocalMachine, kMsinfo, "PATH", std::move(w));
  }
  void UstawFolder(RejestrWPamieci::Wartosc w) {
    rejestr.Dodaj(kHkeyLocalMachine, kLokalizacja, "MSINFO", std::move(w));
  }
  void Uruchom(std::span<const std::string_view> zastepcze = {}) {
    // The fake system is passed twice, once for file lookups and once as the starter, so both work
    // from the same list of files.
    UslugiSystemu uslugi{rejestr, system, system, komunikaty, zastepcze};
    StartSysInfo(uslugi);
    // Holds however the search ends, including when a read inside it threw.
    EXPECT_EQ(rejestr.IleOtwartych(), 0u);
  }
  bool CzytanoDrugi() const {
    // Looks at the keys opened, not at values read: the second value lives under a key of its own,
    // so opening that key is proof that the search went on.
    return std::find(rejestr.otwierane.begin(), rejestr.otwierane.end(), kLokalizacja) !=
           rejestr.otwierane.end();
  }
  void OczekujKomunikatu() {
    // Compares the whole list, so a second message or an unexpected argument fails too.
    EXPECT_EQ(komunikaty.komunikaty, (std::vector<Komunikat>{{Kod::kBrakInformacjiOSystemie, {}}}));
  }
  // A first value that ends the search: the message at once, no second read, nothing started,
  // although the second value would name an existing tool.
  void OczekujKoncaNaPierwszej(RejestrWPamieci::Wartosc pierwsza) {
    UstawPath(std::move(pierwsza));
    UstawFolder(Tekst(kFolder));
    system.pliki = {kWFolderze};
    Uruchom();
    OczekujKomunikatu();
    EXPECT_FALSE(CzytanoDrugi());
    EXPECT_TRUE(system.proby.empty());
  }
  // No usable first value: the second names an existing tool, which starts without a message.
  void OczekujNarzedziaZDrugiej() {
    UstawFolder(Tekst(kFolder));
    system.pliki = {kWFolderze};
    Uruchom();
    EXPECT_TRUE(komunikaty.komunikaty.empty());
    EXPECT_EQ(system.proby, std::vector<std::string>{kWFolderze});
  }

  RejestrWPamieci rejestr;
  SystemTestowy system;
  RecordingSink komunikaty;
};

TEST_F(StartSysInfoTest, NeitherValuePresent) {
  Uruchom();
  OczekujKomunikatu();
  EXPECT_TRUE(system.proby.empty());
}

TEST_F(StartSysInfoTest, FirstValueStartsItsProgram) {
  UstawPath(Tekst(kNarzedzie));
  UstawFolder(Tekst(kFolder));
  system.pliki = {kNarzedzie, kWFolderze};
  Uruchom();
  EXPECT_TRUE(komunikaty.komunikaty.empty());
  EXPECT_EQ(system.proby, std::vector<std::string>{kNarzedzie});
  EXPECT_FALSE(CzytanoDrugi());
}

TEST_F(StartSysInfoTest, FirstValueNamingAMissingFile) {
  UstawPath(Tekst(kNarzedzie));
  UstawFolder(Tekst(kFolder));
  system.pliki = {kWFolderze};
  Uruchom();
  OczekujKomunikatu();
  // The first value's path is tried without asking whether the file exists. The start fails, and
  // that ends the search although the second value would have worked.
  EXPECT_EQ(system.proby, std::vector<std::string>{kNarzedzie});
  EXPECT_FALSE(CzytanoDrugi());
}

TEST_F(StartSysInfoTest, OnlySecondValueWithTheTool) { OczekujNarzedziaZDrugiej(); }

TEST_F(StartSysInfoTest, OnlySecondValueWithoutTheTool) {
  UstawFolder(Tekst(kFolder));
  system.pliki = {"C:\\Windows\\System32\\notepad.exe"};
  Uruchom();
  OczekujKomunikatu();
  // Unlike the first value, the second is checked for the file before any start, so nothing is
  // attempted.
  EXPECT_TRUE(system.proby.empty());
}

TEST_F(StartSysInfoTest, FirstValueWithoutDataEndsAtOnce) {
  OczekujKoncaNaPierwszej(RejestrWPamieci::Wartosc{kRegSz, {}});
}

TEST_F(StartSysInfoTest, FirstValueOfAnotherTypeEndsAtOnce) {
  OczekujKoncaNaPierwszej(RejestrWPamieci::Wartosc{3, Bajty("C:\\x.exe")});
}

TEST_F(StartSysInfoTest, FirstValueTooLongFallsBackToTheSecond) {
  // 2000 characters exceed the 1024-byte buffer, so GetKeyValue returns false and the value counts
  // as absent.
  UstawPath(Tekst(std::string(2000, 'C')));
  OczekujNarzedziaZDrugiej();
}

TEST_F(StartSysInfoTest, NumberValueIsStartedAsItsText) {
  UstawPath(RejestrWPamieci::Wartosc{kRegDword, Liczba(42)});
  system.pliki = {"42"};
  Uruchom();
  EXPECT_TRUE(komunikaty.komunikaty.empty());
  EXPECT_EQ(system.proby, std::vector<std::string>{"42"});
}

// A NUL inside the value would cut the path short at the system call: C:\Windows\System32
// exists as a folder, but "C:\Windows\System32\0x\MSINFO32.EXE" is not that file.
TEST_F(StartSysInfoTest, EmbeddedNulIsNeverStarted) {
  // The length 2 is needed to keep the NUL and the x after it; without it the literal would end at
  // the NUL and add nothing.
  const std::string zNul = std::string(kNarzedzie) + std::string("\0x", 2);
  UstawPath(Tekst(zNul));
  // Both the full text and its part before the NUL are listed as files, so an attempt with either
  // would show up in proby.
  system.pliki = {kNarzedzie, zNul};
  Uruchom();
  OczekujKomunikatu();
  EXPECT_TRUE(system.proby.empty());
}

constexpr std::string_view kZastepcze[] = {"pierwszy", "drugi", "trzeci"};

TEST_F(StartSysInfoTest, WithoutTheRegistryTheFirstDesktopProgramFoundStarts) {
  // The first name is left off the path, so the search must skip it, take the second and stop
  // before the third.
  system.naSciezce = {{"drugi", "/usr/bin/drugi"}, {"trzeci", "/usr/bin/trzeci"}};
  system.pliki = {"/usr/bin/drugi", "/usr/bin/trzeci"};
  Uruchom(kZastepcze);
  EXPECT_TRUE(komunikaty.komunikaty.empty());
  EXPECT_EQ(system.proby, std::vector<std::string>{"/usr/bin/drugi"});
}

TEST_F(StartSysInfoTest, WithoutTheRegistryAndNoDesktopProgram) {
  Uruchom(kZastepcze);
  OczekujKomunikatu();
  EXPECT_TRUE(system.proby.empty());
}

TEST_F(StartSysInfoTest, DesktopProgramThatFailsToStart) {
  // Found on the path but absent from system.pliki, so the start is attempted and fails, which
  // must end in the message.
  system.naSciezce = {{"pierwszy", "/usr/bin/pierwszy"}};
  Uruchom(kZastepcze);
  OczekujKomunikatu();
  EXPECT_EQ(system.proby, std::vector<std::string>{"/usr/bin/pierwszy"});
}

TEST_F(StartSysInfoTest, RegistryToolComesBeforeTheDesktopProgram) {
  UstawFolder(Tekst(kFolder));
  system.pliki = {kWFolderze, "/usr/bin/pierwszy"};
  system.naSciezce = {{"pierwszy", "/usr/bin/pierwszy"}};
  Uruchom(kZastepcze);
  EXPECT_EQ(system.proby, std::vector<std::string>{kWFolderze});
}

}  // namespace
}  // namespace kinemol
