#pragma once

#include "common/messages.h"

namespace kinemol::ui {

// Messages in a modal Qt message box with an OK button, titled with the application title.
class QtMessageSink : public MessageDisplay {
 public:
  void show(const std::string& text) override;
};

}  // namespace kinemol::ui
