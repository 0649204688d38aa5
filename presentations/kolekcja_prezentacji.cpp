/*
 * Keeps presentation settings in insertion order, in two parallel lists: the records and their
 * keys. Index i must mean the same presentation in both, so Add appends to both and Remove erases
 * from both. Item and Remove first call indexOf, which turns a position or key into an index or
 * throws MissingItemError.
 */
#include "presentations/kolekcja_prezentacji.h"

#include <algorithm>

#include "common/rounding.h"

namespace kinemol {

// Fills a new record and returns a pointer to the same record that the collection holds, not to a
// copy.
KolekcjaPrezentacji::Element KolekcjaPrezentacji::Add(
    std::int32_t IloscCzasteczekG1, std::int32_t IloscCzasteczekG2, std::int32_t XminPoczG1,
    std::int32_t XmaxPoczG1, std::int32_t YminPoczG1, std::int32_t YmaxPoczG1,
    std::int32_t VXminPoczG1, std::int32_t VXmaxPoczG1, std::int32_t VYminPoczG1,
    std::int32_t VYmaxPoczG1, std::int32_t MasaG1, std::int32_t PromienG1, std::int32_t XminPoczG2,
    std::int32_t XmaxPoczG2, std::int32_t YminPoczG2, std::int32_t YmaxPoczG2,
    std::int32_t VXminPoczG2, std::int32_t VXmaxPoczG2, std::int32_t VYminPoczG2,
    std::int32_t VYmaxPoczG2, std::int32_t MasaG2, std::int32_t PromienG2,
    std::int32_t CzyTlokRuchomy, std::int32_t TlokMasa, std::int32_t TlokGrubosc,
    std::int32_t TlokKolor, std::int32_t KolorG1, std::int32_t KolorG2, std::uint8_t vTypRozproszen,
    const std::string& NazwaDoMenu, const std::string& Opis, const std::string& sKey) {
  // An empty key means no key and may repeat; other keys must be unique by exact comparison. The
  // check comes first, so a refused call adds nothing.
  if (!sKey.empty() && std::find(keys_.begin(), keys_.end(), sKey) != keys_.end()) {
    throw DuplicateKeyError(Kod::kKluczPrezentacjiZajety, {sKey});
  }
  auto r = std::make_shared<UstawieniaPrezentacji>();
  // The declaration order of the record: TlokMasa comes after both counts and both masses,
  // so its default is worked out from this call's values.
  r->setIloscCzasteczekG1(IloscCzasteczekG1);
  r->setIloscCzasteczekG2(IloscCzasteczekG2);
  r->setXminPoczG1(XminPoczG1);
  r->setXminPoczG2(XminPoczG2);
  r->setXmaxPoczG1(XmaxPoczG1);
  r->setXmaxPoczG2(XmaxPoczG2);
  r->setYminPoczG1(YminPoczG1);
  r->setYmaxPoczG1(YmaxPoczG1);
  r->setYminPoczG2(YminPoczG2);
  r->setYmaxPoczG2(YmaxPoczG2);
  // The conversion to float is exact up to 16777216; 16777217 would be rounded to 16777216.
  r->setVXminPoczG1(static_cast<float>(VXminPoczG1));
  r->setVXmaxPoczG1(static_cast<float>(VXmaxPoczG1));
  r->setVYminPoczG1(static_cast<float>(VYminPoczG1));
  r->setVYmaxPoczG1(static_cast<float>(VYmaxPoczG1));
  r->setVXminPoczG2(static_cast<float>(VXminPoczG2));
  r->setVXmaxPoczG2(static_cast<float>(VXmaxPoczG2));
  r->setVYminPoczG2(static_cast<float>(VYminPoczG2));
  r->setVYmaxPoczG2(static_cast<float>(VYmaxPoczG2));
  r->setMasaG1(static_cast<float>(MasaG1));
  r->setMasaG2(static_cast<float>(MasaG2));
  r->setPromienG1(static_cast<float>(PromienG1));
  r->setPromienG2(static_cast<float>(PromienG2));
  r->setNazwaDoMenu(NazwaDoMenu);
  r->setOpis(Opis);
  // Any nonzero number counts as movable, -1 as well as 1.
  r->setCzyTlokRuchomy(CzyTlokRuchomy != 0);
  r->setTlokMasa(static_cast<float>(TlokMasa));
  r->setTlokGrubosc(toInt16(TlokGrubosc));
  r->setTlokKolor(TlokKolor);
  r->setKolorG1(KolorG1);
  r->setKolorG2(KolorG2);
  r->setTypRozproszen(vTypRozproszen);

  // The record joins only after every setter has run, so one that throws leaves the collection
  // unchanged.
  elements_.push_back(r);
  keys_.push_back(sKey);
  return r;
}

std::size_t KolekcjaPrezentacji::indexOf(std::int32_t position) const {
  // Positions count from 1: with three records 1 to 3 become indexes 0 to 2, while 0 and 4 fail.
  // An empty collection has no valid position.
  if (position < 1 || position > Count()) {
    throw MissingItemError(Kod::kBrakPrezentacjiNaPozycji,
                           {std::to_string(position), std::to_string(Count())});
  }
  return static_cast<std::size_t>(position - 1);
}

std::size_t KolekcjaPrezentacji::indexOf(const std::string& key) const {
  // An empty key goes straight to the error; a search would match the first record stored without
  // a key.
  const auto it = key.empty() ? keys_.end() : std::find(keys_.begin(), keys_.end(), key);
  if (it == keys_.end()) throw MissingItemError(Kod::kBrakPrezentacjiOKluczu, {key});
  return static_cast<std::size_t>(it - keys_.begin());
}

KolekcjaPrezentacji::Element KolekcjaPrezentacji::Item(std::int32_t position) const {
  return elements_[indexOf(position)];
}

KolekcjaPrezentacji::Element KolekcjaPrezentacji::Item(const std::string& key) const {
  return elements_[indexOf(key)];
}

// Later records move down one position, so a loop removing several by position should run from the
// highest to the lowest. Keys still find their records.
void KolekcjaPrezentacji::Remove(std::int32_t position) {
  const auto i = static_cast<std::ptrdiff_t>(indexOf(position));
  elements_.erase(elements_.begin() + i);
  keys_.erase(keys_.begin() + i);
}

void KolekcjaPrezentacji::Remove(const std::string& key) {
  // An unknown key throws here, before either list is touched.
  const auto i = static_cast<std::ptrdiff_t>(indexOf(key));
  elements_.erase(elements_.begin() + i);
  // Once erased, the key can be used in Add again.
  keys_.erase(keys_.begin() + i);
}

}  // namespace kinemol
