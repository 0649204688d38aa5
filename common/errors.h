#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/messages.h"

namespace kinemol {

// What an error of the program carries besides its class: the code and the arguments of its
// text. control/ gives that its words; what() only names the code and the arguments.
class CodedError {
 public:
  explicit CodedError(Komunikat komunikat) : komunikat_(std::move(komunikat)) {}
  virtual ~CodedError() = default;
  const Komunikat& komunikat() const { return komunikat_; }

 private:
  Komunikat komunikat_;
};

// "kZaDuzoCzastek(1001, 7)": a code and its arguments, for debugging.
std::string OpisDiagnostyczny(const Komunikat& komunikat);

// A standard exception class that carries a code: caught as the one or as the other.
template <class Standard>
class Coded : public Standard, public CodedError {
 public:
  explicit Coded(Kod kod, std::vector<std::string> argumenty = {})
      : Coded(Komunikat{kod, std::move(argumenty)}) {}
  explicit Coded(Komunikat komunikat)
      : Standard(OpisDiagnostyczny(komunikat)), CodedError(std::move(komunikat)) {}
};

using InvalidArgumentError = Coded<std::invalid_argument>;
using OutOfRangeError = Coded<std::out_of_range>;
using LogicError = Coded<std::logic_error>;

}  // namespace kinemol
