#pragma once

#include <string>

#include "common/messages.h"

namespace kinemol::bench {

// Benchmarks show no messages, neither as codes nor as texts.
class SilentSink : public MessageSink, public MessageDisplay {
 public:
  void show(const Komunikat&) override {}
  void show(const std::string&) override {}
};

}  // namespace kinemol::bench
