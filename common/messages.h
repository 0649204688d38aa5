#pragma once

#include <string>

namespace kinemol {

// Shows a message to the user in a modal box with an OK button only, titled with the
// application title, and returns once the user has closed it. The user interface provides
// the real one; tests use one that records the texts.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void show(const std::string& text) = 0;
};

}  // namespace kinemol
