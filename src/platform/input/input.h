#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/input/input_event.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position{0};
  // Since the last frame.
  Vec2 Delta{0};
};

// The state of the player's hands in this frame. Positions are pixels from the screen's bottom left. The left mouse
// button is also touch 0, and the first finger is also the left mouse button. A press and its release never share a
// frame, however quick they were, and the pointer is where the press or release happened in that frame.
namespace input {

Vec2 MousePosition();
Vec2 MouseDelta();
bool MouseInWindow();
bool MouseHeld(MouseButton button = MouseButton::Left);
bool MousePressed(MouseButton button = MouseButton::Left);
bool MouseReleased(MouseButton button = MouseButton::Left);
float Wheel();

// A touch is listed from the frame in which it begins to the one in which it ends.
std::span<const Touch> Touches();
int TouchCount();

bool KeyHeld(std::string_view key);
bool KeyPressed(std::string_view key);
// A key or a mouse button went down.
bool AnyPressed();
// The characters typed in this frame, with '\b' for Backspace and '\n' for Return.
const std::string& TypedText();

}  // namespace input

namespace detail {
// Begins a frame with the events that the host has gathered.
void StepInput(std::span<const InputEvent> events);
}  // namespace detail

}  // namespace platform
