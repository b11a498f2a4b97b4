/*
 * Turns one SDL event into the game's InputEvent, or into nothing when the game has no use for it.
 * Positions come out in pixels counted from the bottom left, although SDL counts from the top, in
 * points for the mouse and in fractions of the window for fingers. It keeps no state, so the
 * caller must pass window sizes that are up to date.
 */
#include "platform/host/sdl_input.h"

#include <SDL.h>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

std::optional<MouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    // The extra side buttons end here, and their events are dropped.
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels) {
  // In a window of 800 by 600 points and 1600 by 1200 pixels, the point (200, 150) is flipped to
  // (200, 450) and scaled to (400, 900). Neither side of `windowPoints` may be zero.
  const auto mouseAt = [&](int x, int y) {
    return Vec2(x, windowPoints.y - static_cast<float>(y)) / windowPoints * windowPixels;
  };
  // Fingers need no size in points: (0.25, 0.25) in 1600 by 1200 pixels is (0.25, 0.75) of the
  // window, and so (400, 900).
  const auto finger = [&](Kind kind) {
    return InputEvent{.What = kind,
                      .Position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * windowPixels,
                      .Finger = static_cast<int>(event.tfinger.fingerId)};
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{.What = Kind::MouseMove, .Position = mouseAt(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button.button)) {
        return InputEvent{.What = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                          .Position = mouseAt(event.button.x, event.button.y),
                          .Button = *button};
      }
      break;
    case SDL_MOUSEWHEEL:
      return InputEvent{.What = Kind::Wheel,
                        .Position = mouseAt(event.wheel.mouseX, event.wheel.mouseY),
                        .Wheel = event.wheel.preciseY};
    case SDL_FINGERDOWN: return finger(Kind::FingerDown);
    case SDL_FINGERMOTION: return finger(Kind::FingerMove);
    case SDL_FINGERUP: return finger(Kind::FingerUp);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends further key-down events, which would look like new presses. Typed text
      // still repeats, as it arrives through SDL_TEXTINPUT.
      if (event.key.repeat != 0) break;
      return InputEvent{.What = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                        .Text = SDL_GetKeyName(event.key.keysym.sym)};
    case SDL_TEXTINPUT: return InputEvent{.What = Kind::Text, .Text = event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) return InputEvent{.What = Kind::MouseLeave};
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace platform
