#pragma once

#include "sysinfo/informacje_o_systemie.h"

namespace kinemol::ui {

// Starts a program detached through QProcess: the path as it is, no arguments, no shell.
class QtUruchamiacz : public Uruchamiacz {
 public:
  bool Uruchom(const std::string& program) override;
};

}  // namespace kinemol::ui
