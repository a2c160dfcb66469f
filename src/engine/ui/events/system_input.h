// Between the window system and Input: its events come in, and requests for text entry go out.
#pragma once

#include "engine/base/maths.h"

union SDL_Event;

namespace brenix::SystemInput {

// Posts what the event means, if anything.
void Translate(const SDL_Event& event);

// Switch the input method and the screen keyboard on and off. Without an open window they do nothing.
void BeginTextEntry();
void EndTextEntry();
// The screen point below which an input method lists its candidates.
void SetTextEntryPoint(Vec2 point);

}  // namespace brenix::SystemInput
