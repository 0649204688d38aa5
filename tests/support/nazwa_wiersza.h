#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kinemol::testing {

// Names each row of a parameterised suite by its `nazwa` field, so the test's name says which
// case it runs.
struct NazwaWiersza {
  template <typename Wiersz>
  std::string operator()(const ::testing::TestParamInfo<Wiersz>& wiersz) const {
    return std::string(wiersz.param.nazwa);
  }
};

}  // namespace kinemol::testing
