#pragma once

#include <optional>

#include "platform/input/input_event.h"

union SDL_Event;

namespace platform {

// What the player did, if the event is about that. SDL measures the window in points, which may be several pixels.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels);

}  // namespace platform
