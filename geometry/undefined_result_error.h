#pragma once

#include <stdexcept>

namespace kinemol {

// A geometric quantity that does not exist for the given object: the angle of the zero vector
// or point, the slope of a vertical direction, the y of a vertical line at some x.
class UndefinedResultError : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

}  // namespace kinemol
