#pragma once

#include <string>

#include "common/messages.h"

namespace kinemol::bench {

// Benchmarks show no messages.
class SilentSink : public MessageSink {
 public:
  void show(const std::string&) override {}
};

}  // namespace kinemol::bench
