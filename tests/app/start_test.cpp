// The program's start before its windows: the arguments it answers itself, the check for a
// display, and Qt's own texts in the system's language.
#include "app/start.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

namespace kinemol::app {
namespace {

// An argv as main() gets it: the program's name first.
class Argumenty {
 public:
  // The name goes in before any pointer is taken, because inserting at the front moves the strings
  // and can reallocate the vector, which would leave earlier pointers dangling. The pointers reach
  // into the strings' own buffers, so the span is usable only while this object lives.
  explicit Argumenty(std::vector<std::string> teksty) : teksty_(std::move(teksty)) {
    teksty_.insert(teksty_.begin(), "kinemol");
    for (auto& tekst : teksty_) wskazniki_.push_back(tekst.data());
  }
  std::span<char* const> span() const { return wskazniki_; }

 private:
  std::vector<std::string> teksty_;
  std::vector<char*> wskazniki_;
};

struct PrzypadekPolecenia {
  std::vector<std::string> argumenty;
  Polecenie polecenie;
};

// Arguments must match exactly: "-h", "version" and "--help=1" all fall through to opening the
// window. Help wins over version even when it stands second, as in "--version --help".
TEST(RozpoznajPolecenie, AnswersHelpAndVersionWhereverTheyStandAndIgnoresTheRest) {
  const PrzypadekPolecenia przypadki[] = {
      {{}, Polecenie::Okno},
      {{"--version"}, Polecenie::Wersja},
      {{"--help"}, Polecenie::Pomoc},
      {{"-platform", "offscreen", "--version"}, Polecenie::Wersja},
      {{"--version", "--help"}, Polecenie::Pomoc},
      {{"plik.txt", "--foo", "-h", "-v", "version"}, Polecenie::Okno},
      {{"--help=1", "--versions"}, Polecenie::Okno},
  };
  for (const auto& przypadek : przypadki) {
    const Argumenty argumenty(przypadek.argumenty);
    EXPECT_EQ(RozpoznajPolecenie(argumenty.span()), przypadek.polecenie)
        << testing::PrintToString(przypadek.argumenty);
  }
}

// With "--help" as the sole element of argv, the answer is still the window, so the search has to
// begin at the second element.
TEST(RozpoznajPolecenie, TheProgramsNameIsNoArgument) {
  char nazwa[] = "--help";
  char* argv[] = {nazwa};
  EXPECT_EQ(RozpoznajPolecenie(argv), Polecenie::Okno);
}

struct PrzypadekEkranu {
  const char* opis;
  std::vector<std::string> argumenty;
  Srodowisko srodowisko;
  bool brak;
};

// The environment's three fields are, in order, the platform, the X display and the Wayland
// display. An empty text counts as unset, just like a null pointer. The platform argument is
// recognised with one dash; "--platform" does not name one.
TEST(BrakEkranu, OnlyWhereQtWouldLookForADisplayAndNoneIsNamed) {
  const PrzypadekEkranu przypadki[] = {
      {"nothing set", {}, {}, true},
      {"empty variables", {}, {"", "", ""}, true},
      {"an X display", {}, {nullptr, ":0", nullptr}, false},
      {"a Wayland display", {}, {nullptr, nullptr, "wayland-0"}, false},
      {"a platform in the environment", {}, {"offscreen", nullptr, nullptr}, false},
      {"a platform among the arguments", {"-platform", "offscreen"}, {}, false},
      {"an unrelated argument", {"--platform"}, {}, true},
  };
  for (const auto& przypadek : przypadki) {
    const Argumenty argumenty(przypadek.argumenty);
    EXPECT_EQ(BrakEkranu(argumenty.span(), przypadek.srodowisko), przypadek.brak) << przypadek.opis;
  }
}

// The texts of a text box's own context menu, as the statistics window's counts box has it,
// without their keys.
QStringList TekstyMenuKontekstowego() {
  QPlainTextEdit pole;
  pole.setPlainText(QStringLiteral("1 2 3"));
  // The text box hands ownership of the new menu to the caller, hence the unique_ptr.
  const std::unique_ptr<QMenu> menu(pole.createStandardContextMenu());
  QStringList teksty;
  for (const QAction* akcja : menu->actions()) {
    // Qt puts the shortcut after a tab in the action's text, so the part before the first tab is
    // the label alone.
    if (!akcja->isSeparator()) teksty << akcja->text().section(QLatin1Char('\t'), 0, 0);
  }
  return teksty;
}

TEST(ZainstalujTlumaczeniaQt, QtsOwnMenuSpeaksPolishUnderAPolishLocale) {
  const QStringList angielskie = TekstyMenuKontekstowego();
  // The English label must be there at first; otherwise its absence at the end would prove
  // nothing. It is read before the installation, since the translator is not removed again here.
  ASSERT_TRUE(angielskie.contains(QStringLiteral("Select All")))
      << angielskie.join('|').toStdString();

  ASSERT_TRUE(ZainstalujTlumaczeniaQt(*QCoreApplication::instance(), QLocale(QLocale::Polish)));
  const QStringList polskie = TekstyMenuKontekstowego();
  EXPECT_TRUE(polskie.contains(QStringLiteral("Zaznacz wszystko")))
      << polskie.join('|').toStdString();
  EXPECT_FALSE(polskie.contains(QStringLiteral("Select All")));
}

// A language without a Qt translation is reported by false, not by an exception.
TEST(ZainstalujTlumaczeniaQt, ALanguageQtHasNoTranslationForInstallsNothing) {
  EXPECT_FALSE(ZainstalujTlumaczeniaQt(*QCoreApplication::instance(), QLocale(QLocale::Esperanto)));
}

}  // namespace
}  // namespace kinemol::app
