#pragma once

#include <stdexcept>

#include "common/errors.h"

namespace kinemol {

// A geometric quantity that does not exist for the given object: the angle of the zero vector
// or point, the slope of a vertical direction, the y of a vertical line at some x.
class UndefinedResultError : public Coded<std::domain_error> {
 public:
  using Coded::Coded;
};

}  // namespace kinemol
