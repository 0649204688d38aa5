/*
 * Checks the collection of presentation records and the built-in set that UtworzPrezentacje puts
 * into it. Each test builds a collection of its own, so no state passes from one test to the next;
 * AddSimple supplies records where only the name, key, movable flag or thickness matters. Results
 * are read back through Item, Count and iteration, with positions counted from 1. Several failing
 * calls are followed by a look at the count, because a refused Add or Remove must leave the
 * collection as it was.
 */
#include "presentations/kolekcja_prezentacji.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/rounding.h"
#include "presentations/prezentacje_wbudowane.h"

namespace kinemol {
namespace {

// Adds a one-gas record with the given flags, thickness and key; everything else is small.
KolekcjaPrezentacji::Element AddSimple(KolekcjaPrezentacji& k, const std::string& name,
                                       const std::string& key = {}, std::int32_t movable = 0,
                                       std::int32_t thickness = 1) {
  // The arguments keep the order pinned in AddFillsEveryFieldInOrder: 10 particles of gas 1 and 0
  // of gas 2, then the start ranges, mass and radius of each gas. Gas 2 thus has values but no
  // particles.
  return k.Add(10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
               movable, 0, thickness, 0xFF0000, 0, 255, 4, name, "opis " + name, key);
}

// Neighbouring arguments differ, so two swapped fields show up as a wrong number. The movable flag
// sits between 22 and 23, which is why later values lag one behind their place in the call.
TEST(KolekcjaPrezentacji, AddFillsEveryFieldInOrder) {
  KolekcjaPrezentacji k;
  const auto r = k.Add(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                       22, 1, 23, 24, 25, 26, 27, 28, "nazwa", "opis");
  EXPECT_EQ(r->IloscCzasteczekG1(), 1);
  EXPECT_EQ(r->IloscCzasteczekG2(), 2);
  EXPECT_EQ(r->XminPoczG1(), 3);
  EXPECT_EQ(r->XmaxPoczG1(), 4);
  EXPECT_EQ(r->YminPoczG1(), 5);
  EXPECT_EQ(r->YmaxPoczG1(), 6);
  EXPECT_EQ(r->VXminPoczG1(), 7.0f);
  EXPECT_EQ(r->VXmaxPoczG1(), 8.0f);
  EXPECT_EQ(r->VYminPoczG1(), 9.0f);
  EXPECT_EQ(r->VYmaxPoczG1(), 10.0f);
  EXPECT_EQ(r->MasaG1(), 11.0f);
  EXPECT_EQ(r->PromienG1(), 12.0f);
  EXPECT_EQ(r->XminPoczG2(), 13);
  EXPECT_EQ(r->XmaxPoczG2(), 14);
  EXPECT_EQ(r->YminPoczG2(), 15);
  EXPECT_EQ(r->YmaxPoczG2(), 16);
  EXPECT_EQ(r->VXminPoczG2(), 17.0f);
  EXPECT_EQ(r->VXmaxPoczG2(), 18.0f);
  EXPECT_EQ(r->VYminPoczG2(), 19.0f);
  EXPECT_EQ(r->VYmaxPoczG2(), 20.0f);
  EXPECT_EQ(r->MasaG2(), 21.0f);
  EXPECT_EQ(r->PromienG2(), 22.0f);
  EXPECT_TRUE(r->CzyTlokRuchomy());
  EXPECT_EQ(r->TlokMasa(), 23.0f);
  EXPECT_EQ(r->TlokGrubosc(), 24);
  EXPECT_EQ(r->TlokKolor(), 25);
  EXPECT_EQ(r->KolorG1(), 26);
  EXPECT_EQ(r->KolorG2(), 27);
  EXPECT_EQ(r->TypRozproszen(), 28);
  EXPECT_EQ(r->NazwaDoMenu(), "nazwa");
  EXPECT_EQ(r->Opis(), "opis");
}

TEST(KolekcjaPrezentacji, AddReturnsTheRecordThatItemGives) {
  KolekcjaPrezentacji k;
  AddSimple(k, "a");
  const auto r = AddSimple(k, "b");
  EXPECT_EQ(k.Count(), 2);
  // Compares addresses: Add must hand back the stored record itself, not an equal copy.
  EXPECT_EQ(r.get(), k.Item(k.Count()).get());
}

TEST(KolekcjaPrezentacji, AnyNonZeroMovableFlagMeansMovable) {
  KolekcjaPrezentacji k;
  EXPECT_TRUE(AddSimple(k, "a", {}, 5)->CzyTlokRuchomy());
  EXPECT_FALSE(AddSimple(k, "b", {}, 0)->CzyTlokRuchomy());
}

TEST(KolekcjaPrezentacji, PistonThicknessBeyondSixteenBitsAppendsNothing) {
  KolekcjaPrezentacji k;
  AddSimple(k, "a");
  // 40000 is above 32767, the largest 16-bit signed value. The helper takes the thickness as 32
  // bits, so the number is still whole when it reaches Add, and the throw must leave only "a"
  // behind.
  EXPECT_THROW(AddSimple(k, "b", {}, 0, 40000), OverflowError);
  EXPECT_EQ(k.Count(), 1);
}

TEST(KolekcjaPrezentacji, KeysFindRecordsAndMustBeUnique) {
  KolekcjaPrezentacji k;
  AddSimple(k, "bez klucza");
  // Two records without a key may stand side by side: an empty key is not registered, so it cannot
  // clash as a duplicate.
  AddSimple(k, "też bez klucza");
  const auto keyed = AddSimple(k, "z kluczem", "klucz");
  EXPECT_EQ(k.Item("klucz").get(), keyed.get());
  EXPECT_THROW(AddSimple(k, "drugi", "klucz"), DuplicateKeyError);
  // Two unkeyed records and the keyed one; the refused duplicate has not been appended.
  EXPECT_EQ(k.Count(), 3);
  EXPECT_THROW(k.Item("KLUCZ"), MissingItemError);  // keys are case-sensitive
  EXPECT_THROW(k.Item(""), MissingItemError);       // an empty key names nothing
}

TEST(KolekcjaPrezentacji, MissingPositionsAndKeysFailAndChangeNothing) {
  KolekcjaPrezentacji k;
  UtworzPrezentacje(k);
  EXPECT_THROW(k.Item(0), MissingItemError);
  // With six records, 7 is the first position past the end, as 0 is the last one before the start.
  EXPECT_THROW(k.Item(7), MissingItemError);
  EXPECT_THROW(k.Remove(7), MissingItemError);
  EXPECT_THROW(k.Remove("brak"), MissingItemError);
  EXPECT_EQ(k.Count(), 6);
}

TEST(KolekcjaPrezentacji, RemoveShiftsTheLaterRecords) {
  KolekcjaPrezentacji k;
  UtworzPrezentacje(k);
  k.Remove(1);
  EXPECT_EQ(k.Count(), 5);
  EXPECT_EQ(k.Item(1)->NazwaDoMenu(), "Jeden gaz w stałej objętości bez rozproszeń");
}

// The removed record stands between two unkeyed ones, so "c" must move from position 3 to 2.
TEST(KolekcjaPrezentacji, RemoveByKeyDropsThatRecordOnly) {
  KolekcjaPrezentacji k;
  AddSimple(k, "a");
  AddSimple(k, "b", "b");
  AddSimple(k, "c");
  k.Remove("b");
  ASSERT_EQ(k.Count(), 2);
  EXPECT_EQ(k.Item(2)->NazwaDoMenu(), "c");
  EXPECT_THROW(k.Item("b"), MissingItemError);
}

// Removed by position or by key, a record takes its key with it: the key names nothing
// afterwards, and the keys of the records behind it still name those records.
TEST(KolekcjaPrezentacji, RemovedRecordTakesItsKeyWithIt) {
  // Both ways aim at the same record, "a" at position 1, so one set of checks serves for both. The
  // lambdas capture nothing, which lets them convert to plain function pointers.
  const struct {
    const char* nazwa;
    void (*usun)(KolekcjaPrezentacji&);
  } sposoby[] = {
      {"by position", [](KolekcjaPrezentacji& k) { k.Remove(1); }},
      {"by key", [](KolekcjaPrezentacji& k) { k.Remove("a"); }},
  };
  for (const auto& sposob : sposoby) {
    SCOPED_TRACE(sposob.nazwa);
    KolekcjaPrezentacji k;
    AddSimple(k, "a", "a");
    const auto b = AddSimple(k, "b", "b");
    sposob.usun(k);
    ASSERT_EQ(k.Count(), 1);
    // First: a key left behind would point one past the records that remain.
    ASSERT_THROW(k.Item("a"), MissingItemError);
    // The record moved from position 2 to 1, so its key must now lead to the new position; both
    // lookups must give the very same object.
    EXPECT_EQ(k.Item("b").get(), b.get());
    EXPECT_EQ(k.Item(1).get(), b.get());
    AddSimple(k, "a again", "a");  // the key is free again
    EXPECT_EQ(k.Item("a")->NazwaDoMenu(), "a again");
  }
}

TEST(KolekcjaPrezentacji, IterationGoesInPositionOrder) {
  KolekcjaPrezentacji k;
  UtworzPrezentacje(k);
  std::vector<std::string> names;
  for (const auto& r : k) names.push_back(r->NazwaDoMenu());
  // Pins the built-in order that other tests rely on when they ask for positions 1, 3, 4 or 6.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Ruchy Browna", "Jeden gaz w stałej objętości bez rozproszeń",
                                      "Jeden gaz w stałej objętości z rozproszeniami",
                                      "Dwa podobne gazy w stałej objętości z rozproszeniami",
                                      "Jeden gaz z rozproszeniami i ruchomym tłokiem", "Kulki"}));
}

// One expected row: number of gases, particles of both together, piston mass, movable flag,
// scattering type and piston thickness.
struct BuiltIn {
  std::int32_t gazow, all;
  float tlokMasa;
  bool ruchomy;
  std::uint8_t kolizje;
  std::int16_t grubosc;
};

TEST(UtworzPrezentacje, TheSixRecordsReportTheirValues) {
  KolekcjaPrezentacji k;
  UtworzPrezentacje(k);
  // Stops here on a wrong count, since Item would throw in the loop below if a record were absent.
  ASSERT_EQ(k.Count(), 6);
  // clang-format off
  const BuiltIn expected[] = {{2, 68, 110.4f, false, 7, 1},  {1, 256, 153.6f, false, 0, 1},
                              {1, 128, 76.8f, false, 4, 1},  {2, 192, 288.0f, false, 7, 3},
                              {1, 128, 76.8f, true, 4, 2},   {2, 12, 108.0f, false, 7, 3}};
  // clang-format on
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const auto r = k.Item(i);
    // Positions start at 1 but the array at 0, hence the shift by one.
    const BuiltIn& e = expected[i - 1];
    EXPECT_EQ(r->IloscGazow(), e.gazow);
    EXPECT_EQ(r->IloscCzasteczekAll(), e.all);
    // The masses agree with the default of six tenths of the gas mass: in record 4 the particle
    // masses are 3 and 2, and 96 particles of each give 0.6 · (288 + 192) = 288. The comparison
    // allows for rounding, as values such as 110.4 are not exact in binary.
    EXPECT_FLOAT_EQ(r->TlokMasa(), e.tlokMasa);
    EXPECT_EQ(r->CzyTlokRuchomy(), e.ruchomy);
    EXPECT_EQ(r->TypRozproszen(), e.kolizje);
    EXPECT_EQ(r->TlokGrubosc(), e.grubosc);
    EXPECT_EQ(r->Opis(), r->NazwaDoMenu());
    EXPECT_EQ(r->TlokKolor(), 0xFF0000);
    EXPECT_EQ(r->KolorG1(), 0);
    EXPECT_EQ(r->KolorG2(), 255);
  }
  EXPECT_EQ(k.Item(1)->NazwaDoMenu(), "Ruchy Browna");
  EXPECT_EQ(k.Item(6)->NazwaDoMenu(), "Kulki");
}

// Covers what the table above leaves out: masses, radii and start ranges, for the three records
// that have two gases.
TEST(UtworzPrezentacje, SecondGasesAreAsListed) {
  KolekcjaPrezentacji k;
  UtworzPrezentacje(k);
  const auto brown = k.Item(1);
  EXPECT_EQ(brown->MasaG2(), 30.0f);
  EXPECT_EQ(brown->PromienG2(), 5.0f);
  EXPECT_EQ(brown->VXmaxPoczG2(), 0.0f);
  const auto two = k.Item(4);
  EXPECT_EQ(two->MasaG1(), 3.0f);
  EXPECT_EQ(two->MasaG2(), 2.0f);
  EXPECT_EQ(two->YminPoczG2(), 600);
  const auto balls = k.Item(6);
  EXPECT_EQ(balls->PromienG1(), 20.0f);
  EXPECT_EQ(balls->XminPoczG2(), 700);
  EXPECT_EQ(balls->YminPoczG2(), 200);
  EXPECT_EQ(balls->VXminPoczG2(), 1.0f);
}

}  // namespace
}  // namespace kinemol
