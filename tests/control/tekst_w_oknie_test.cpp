#include "control/tekst_w_oknie.h"

#include <gtest/gtest.h>

namespace kinemol {
namespace {

TEST(TekstWOknie, LineBreaksBecomeSingleLf) {
  EXPECT_EQ(WierszeLF("1-2: 4\r\n2-3: 5\r\n30- ...:1"), "1-2: 4\n2-3: 5\n30- ...:1");
  EXPECT_EQ(WierszeLF("a\rb\n\r\n"), "a\rb\n\n");  // a lone CR or LF stays as it is
  EXPECT_EQ(WierszeLF(""), "");
}

TEST(TekstWOknie, TheSeparatorIsOnePlainCharacter) {
  EXPECT_EQ(ZwyklySeparator(","), ',');
  EXPECT_EQ(ZwyklySeparator("."), '.');
  for (const char* inny : {"", " ", ",,", "\xD9\xAB", "\x7f", "\t"}) {
    EXPECT_EQ(ZwyklySeparator(inny), '.') << inny;
  }
}

}  // namespace
}  // namespace kinemol
