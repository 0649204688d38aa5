#pragma once

#include <functional>

#include "control/zdarzenia.h"

namespace kinemol::ui {

// How a window reports its events: to the program, which runs each and shows its change set.
using Zglaszanie = std::function<void(const Zdarzenie&)>;

}  // namespace kinemol::ui
