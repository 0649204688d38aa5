#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/errors.h"
#include "presentations/ustawienia_prezentacji.h"

namespace kinemol {

// A position or key that the collection does not hold.
class MissingItemError : public Coded<std::out_of_range> {
 public:
  using Coded::Coded;
};

// Add under a key that the collection already holds.
class DuplicateKeyError : public Coded<std::invalid_argument> {
 public:
  using Coded::Coded;
};

// Ordered collection of presentation records, by 1-based position or by an optional text key.
// Records are shared: what Add returns, what Item returns and the loaded presentation are the
// same object. Keys compare case-sensitively.
class KolekcjaPrezentacji {
 public:
  using Element = std::shared_ptr<UstawieniaPrezentacji>;

  // Creates a record, fills it from the 32 settings in order (whole-number masses, radii and
  // velocity bounds) and appends it, under sKey unless that is empty. On an error (a key held
  // already, a piston thickness outside 16 bits) nothing is appended.
  Element Add(std::int32_t IloscCzasteczekG1, std::int32_t IloscCzasteczekG2,
              std::int32_t XminPoczG1, std::int32_t XmaxPoczG1, std::int32_t YminPoczG1,
              std::int32_t YmaxPoczG1, std::int32_t VXminPoczG1, std::int32_t VXmaxPoczG1,
              std::int32_t VYminPoczG1, std::int32_t VYmaxPoczG1, std::int32_t MasaG1,
              std::int32_t PromienG1, std::int32_t XminPoczG2, std::int32_t XmaxPoczG2,
              std::int32_t YminPoczG2, std::int32_t YmaxPoczG2, std::int32_t VXminPoczG2,
              std::int32_t VXmaxPoczG2, std::int32_t VYminPoczG2, std::int32_t VYmaxPoczG2,
              std::int32_t MasaG2, std::int32_t PromienG2, std::int32_t CzyTlokRuchomy,
              std::int32_t TlokMasa, std::int32_t TlokGrubosc, std::int32_t TlokKolor,
              std::int32_t KolorG1, std::int32_t KolorG2, std::uint8_t vTypRozproszen,
              const std::string& NazwaDoMenu, const std::string& Opis,
              const std::string& sKey = {});

  // The record at a position from 1 to Count, or under a key; MissingItemError otherwise.
  Element Item(std::int32_t position) const;
  Element Item(const std::string& key) const;

  std::int32_t Count() const { return static_cast<std::int32_t>(elements_.size()); }

  // Removes the record at a position or under a key; MissingItemError otherwise.
  void Remove(std::int32_t position);
  void Remove(const std::string& key);

  // Iteration over the records in position order.
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::size_t indexOf(std::int32_t position) const;
  std::size_t indexOf(const std::string& key) const;

  std::vector<Element> elements_;
  std::vector<std::string> keys_;  // parallel to elements_; empty for an element without a key
};

}  // namespace kinemol
