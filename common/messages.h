#pragma once

#include <string>
#include <vector>

#include "common/kody.h"

namespace kinemol {

// A message or an error as it crosses the layers: its code and the texts its words are filled
// with, in order. control/'s catalogue makes it the text the user reads.
struct Komunikat {
  Kod kod;
  std::vector<std::string> argumenty;
  bool operator==(const Komunikat&) const = default;
};

// Where the program sends a message for the user, as a code with its arguments. control/ keeps
// the real one (which turns each into its text for the front-end); tests use one that records
// them.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void show(const Komunikat& komunikat) = 0;
};

// Shows a message's text to the user in a modal box with an OK button only, titled with the
// application title, and returns once the user has closed it. A front-end provides the real one.
class MessageDisplay {
 public:
  virtual ~MessageDisplay() = default;
  virtual void show(const std::string& text) = 0;
};

}  // namespace kinemol
