#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "support/folder_tymczasowy.h"
#include "sysinfo/informacje_o_systemie.h"

namespace kinemol {
namespace {

#ifdef _WIN32
constexpr char kSeparatorPath = ';';
#else
constexpr char kSeparatorPath = ':';
#endif

void UstawPath(const std::string& wartosc) {
#ifdef _WIN32
  _putenv_s("PATH", wartosc.c_str());
#else
  setenv("PATH", wartosc.c_str(), 1);
#endif
}

void UsunPath() {
#ifdef _WIN32
  _putenv_s("PATH", "");  // an empty value removes the variable
#else
  unsetenv("PATH");
#endif
}

// A fresh folder with an executable file, a plain file and a subfolder in it.
class PlikiLokalneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Utworz(folder / "narzedzie", 0755);
    Utworz(folder / "zwykly", 0644);
    std::filesystem::create_directory(folder / "katalog");
    std::filesystem::permissions(folder / "katalog", std::filesystem::perms::all);
    if (const char* p = std::getenv("PATH")) staryPath = p;
  }
  void TearDown() override {
    UstawPath(staryPath);
    if (!staryKatalog.empty()) std::filesystem::current_path(staryKatalog);
  }
  // Permission bits as chmod takes them; on Windows they only set or clear read-only.
  static void Utworz(const std::filesystem::path& p, unsigned prawa) {
    std::ofstream(p) << "#!/bin/sh\n";
    std::filesystem::permissions(p, static_cast<std::filesystem::perms>(prawa));
  }

  testing::FolderTymczasowy tymczasowy;
  const std::filesystem::path& folder = tymczasowy.sciezka();
  std::string staryPath;
  std::filesystem::path staryKatalog;
  PlikiLokalne pliki;
};

TEST_F(PlikiLokalneTest, FileExistsOnlyForRegularFiles) {
  EXPECT_TRUE(pliki.CzyPlikIstnieje((folder / "zwykly").string()));
  EXPECT_FALSE(pliki.CzyPlikIstnieje((folder / "katalog").string()));
  EXPECT_FALSE(pliki.CzyPlikIstnieje((folder / "brak").string()));
  EXPECT_FALSE(pliki.CzyPlikIstnieje(""));
  // Cut at the NUL this would name an existing file.
  EXPECT_FALSE(pliki.CzyPlikIstnieje((folder / "zwykly").string() + std::string("\0x", 2)));
}

TEST_F(PlikiLokalneTest, FindsOnlyExecutableFilesInAbsoluteFolders) {
  const std::string f = folder.string();
  UstawPath(std::string("/nonexistent_kinemol") + kSeparatorPath + kSeparatorPath + f +
            kSeparatorPath);
  EXPECT_EQ(pliki.ZnajdzProgram("narzedzie"), (folder / "narzedzie").string());
#ifndef _WIN32
  // Windows has no executable bit: there every file counts.
  EXPECT_EQ(pliki.ZnajdzProgram("zwykly"), "");
#endif
  EXPECT_EQ(pliki.ZnajdzProgram("katalog"), "");
  EXPECT_EQ(pliki.ZnajdzProgram("brak"), "");
  EXPECT_EQ(pliki.ZnajdzProgram(""), "");
  // A name with a folder in it is not looked up.
  EXPECT_EQ(pliki.ZnajdzProgram("../" + folder.filename().string() + "/narzedzie"), "");
  EXPECT_EQ(pliki.ZnajdzProgram("..\\" + folder.filename().string() + "\\narzedzie"), "");
}

TEST_F(PlikiLokalneTest, RelativeFoldersOfPathAreNotSearched) {
  staryKatalog = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  for (const std::string& path :
       std::initializer_list<std::string>{".", "", std::string(1, kSeparatorPath), "./"}) {
    UstawPath(path);
    EXPECT_EQ(pliki.ZnajdzProgram("narzedzie"), "") << "PATH=" << path;
  }
  UsunPath();
  EXPECT_EQ(pliki.ZnajdzProgram("narzedzie"), "");
}

}  // namespace
}  // namespace kinemol
