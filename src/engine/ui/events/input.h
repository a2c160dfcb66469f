// Gathers what the player does and hands it to the event system at the start of the next frame. There is one,
// `Shared<Input>()`; the window, the driver and tests all post to it.
#pragma once

#include <vector>

#include "engine/base/application.h"
#include "engine/ui/events/input_event.h"

namespace brenix {

class Input {
 public:
  Input();

  void Post(InputEvent event) { queue_.push_back(std::move(event)); }

  // During this frame, unless it only ended an edit.
  bool BackKeyReleased() const { return backKeyReleased_; }

 private:
  void Deliver();

  std::vector<InputEvent> queue_;
  bool backKeyReleased_ = false;
};

}  // namespace brenix
