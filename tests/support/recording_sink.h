#pragma once

#include <string>
#include <vector>

#include "common/messages.h"

namespace kinemol::testing {

// A message sink that keeps every text it is asked to show.
class RecordingSink : public MessageSink {
 public:
  void show(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

}  // namespace kinemol::testing
