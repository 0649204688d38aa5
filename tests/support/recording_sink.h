#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/messages.h"

namespace kinemol {

// A message in a test's failure as its code and arguments.
inline void PrintTo(const Komunikat& komunikat, std::ostream* os) {
  *os << OpisDiagnostyczny(komunikat);
}

}  // namespace kinemol

namespace kinemol::testing {

// A message sink that keeps every message it is given (as a code with its arguments), and a
// message display that keeps every text it is asked to show.
class RecordingSink : public MessageSink, public MessageDisplay {
 public:
  void show(const Komunikat& komunikat) override { komunikaty.push_back(komunikat); }
  void show(const std::string& text) override { texts.push_back(text); }
  std::vector<Komunikat> komunikaty;
  std::vector<std::string> texts;
};

}  // namespace kinemol::testing
