/*
 * Turns the host's events into one steady picture of mouse, touches and keys per frame. StepInput
 * must run once as the frame begins; Hands::Step then drops what held for the last frame only, and
 * applies queued events in order until one would hide something already seen in this frame. That
 * event and those behind it wait. Left mouse events go through the same finger methods as real
 * touches, and these in turn set the left button. The input functions only read the result.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <vector>

#include "platform/base/per_run.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

// The mouse's touch has a finger of its own, so that it is never mistaken for a real one.
constexpr int kMouseFinger = -1;

struct ButtonState {
  bool Held = false;
  bool Pressed = false;
  bool Released = false;
};

class Hands {
 public:
  // A quick click, traced: MouseDown is applied and sets Pressed, so the MouseUp behind it stays
  // queued. The next call clears Pressed, makes the touch Stationary and applies the MouseUp.
  // Stopping at the first event that does not fit, rather than skipping it, keeps the events in
  // order.
  void Step(std::span<const InputEvent> events) {
    const Vec2 before = Mouse;
    ForgetLastFrame();
    queue_.insert(queue_.end(), events.begin(), events.end());
    while (!queue_.empty() && FitsThisFrame(queue_.front())) {
      Apply(queue_.front());
      queue_.pop_front();
    }
    MouseDelta = Mouse - before;
  }

  Vec2 Mouse{0};
  Vec2 MouseDelta{0};
  bool InWindow = false;
  float Wheel = 0;
  std::array<ButtonState, 3> Buttons;
  std::vector<Touch> Touches;
  std::set<std::string, std::less<>> HeldKeys;
  std::set<std::string, std::less<>> PressedKeys;
  std::string Typed;

 private:
  void ForgetLastFrame() {
    for (ButtonState& button : Buttons) button.Pressed = button.Released = false;
    std::erase_if(Touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    // Leaving out Delta sets it back to zero, so a finger that rests reports no movement.
    for (Touch& touch : Touches) touch = {touch.FingerId, TouchPhase::Stationary, touch.Position};
    PressedKeys.clear();
    Typed.clear();
    Wheel = 0;
  }

  Touch* TouchOf(int finger) {
    const auto found = std::ranges::find(Touches, finger, &Touch::FingerId);
    return found == Touches.end() ? nullptr : &*found;
  }

  // An event waits for the next frame if it would hide what has happened in this one.
  bool FitsThisFrame(const InputEvent& event) {
    const bool clicked =
        std::ranges::any_of(Buttons, [](ButtonState button) { return button.Pressed || button.Released; });
    // A finger that is not listed counts as Stationary, so that its FingerDown fits.
    const auto phase = [this](int finger) { return TouchOf(finger) ? TouchOf(finger)->Phase : TouchPhase::Stationary; };
    switch (event.What) {
      case Kind::MouseMove:
      case Kind::MouseDown: return !clicked;
      // A touch that began or moved in this frame must be seen doing so before LiftFinger makes it
      // Ended.
      case Kind::MouseUp: return !clicked && phase(kMouseFinger) == TouchPhase::Stationary;
      case Kind::FingerMove:
        return phase(event.Finger) == TouchPhase::Stationary || phase(event.Finger) == TouchPhase::Moved;
      // A new finger may press the left button, and that must not share a frame with the button's
      // release.
      case Kind::FingerDown: return phase(event.Finger) == TouchPhase::Stationary && !Buttons[0].Released;
      case Kind::FingerUp: return phase(event.Finger) == TouchPhase::Stationary;
      case Kind::KeyDown: return !PressedKeys.contains(event.Text);
      // A fresh press of whatever key holds back the releases of all keys until the next frame.
      case Kind::KeyUp: return PressedKeys.empty();
      default: return true;
    }
  }

  void Apply(const InputEvent& event) {
    const bool left = event.Button == MouseButton::Left;
    switch (event.What) {
      case Kind::MouseMove: PointAt(event.Position); return MoveFinger(kMouseFinger, event.Position);
      case Kind::MouseDown:
        PointAt(event.Position);
        return left ? PutFinger(kMouseFinger, event.Position) : SetButton(event.Button, true);
      case Kind::MouseUp:
        PointAt(event.Position);
        return left ? LiftFinger(kMouseFinger, event.Position) : SetButton(event.Button, false);
      case Kind::MouseLeave: InWindow = false; return;
      case Kind::Wheel: Wheel += event.Wheel; return;
      case Kind::FingerDown: return PutFinger(event.Finger, event.Position);
      case Kind::FingerMove: return MoveFinger(event.Finger, event.Position);
      case Kind::FingerUp: return LiftFinger(event.Finger, event.Position);
      case Kind::KeyDown: return PressKey(event.Text);
      case Kind::KeyUp: HeldKeys.erase(event.Text); return;
      case Kind::Text: Typed += event.Text; return;
    }
  }

  void PointAt(Vec2 position) {
    Mouse = position;
    InWindow = true;
  }

  void SetButton(MouseButton which, bool down) {
    ButtonState& button = Buttons[static_cast<std::size_t>(which)];
    if (button.Held == down) return;
    button.Held = down;
    (down ? button.Pressed : button.Released) = true;
  }

  // Only a finger that lands while no other touch is listed takes the mouse's part. When it lifts,
  // a finger that is still down does not inherit the button.
  void PutFinger(int finger, Vec2 position) {
    if (TouchOf(finger)) return;
    Touches.push_back({finger, TouchPhase::Began, position});
    if (Touches.size() > 1) return;
    leadingFinger_ = finger;
    PointAt(position);
    SetButton(MouseButton::Left, true);
  }

  // Several moves in one frame add up: going from 10 to 14 and then to 20 gives a Delta of 4, then
  // of 4 + 20 - 14 = 10.
  void MoveFinger(int finger, Vec2 position) {
    Touch* touch = TouchOf(finger);
    if (!touch || touch->Position == position) return;
    *touch = {finger, TouchPhase::Moved, position, touch->Delta + position - touch->Position};
    if (finger == leadingFinger_) Mouse = position;
  }

  // The last step goes through MoveFinger first, so that the Ended touch still carries its
  // movement.
  void LiftFinger(int finger, Vec2 position) {
    if (!TouchOf(finger)) return;
    MoveFinger(finger, position);
    TouchOf(finger)->Phase = TouchPhase::Ended;
    if (finger == leadingFinger_) SetButton(MouseButton::Left, false);
  }

  // A KeyDown for a key that is already held adds to Typed again, but does not count as a new
  // press.
  void PressKey(const std::string& key) {
    if (key == "Backspace") Typed += '\b';
    if (key == "Return") Typed += '\n';
    if (HeldKeys.insert(key).second) PressedKeys.insert(key);
  }

  std::deque<InputEvent> queue_;
  // The finger that stands for the left mouse button.
  int leadingFinger_ = kMouseFinger;
};

Hands& hands = PerRun<Hands>();

const ButtonState& StateOf(MouseButton button) { return hands.Buttons[static_cast<std::size_t>(button)]; }

}  // namespace

Vec2 input::MousePosition() { return hands.Mouse; }
Vec2 input::MouseDelta() { return hands.MouseDelta; }
bool input::MouseInWindow() { return hands.InWindow; }
bool input::MouseHeld(MouseButton button) { return StateOf(button).Held; }
bool input::MousePressed(MouseButton button) { return StateOf(button).Pressed; }
bool input::MouseReleased(MouseButton button) { return StateOf(button).Released; }
float input::Wheel() { return hands.Wheel; }
// The span looks into a vector that the next StepInput changes, so it must not be kept beyond the
// frame.
std::span<const Touch> input::Touches() { return hands.Touches; }
int input::TouchCount() { return static_cast<int>(hands.Touches.size()); }
bool input::KeyHeld(std::string_view key) { return hands.HeldKeys.contains(key); }
bool input::KeyPressed(std::string_view key) { return hands.PressedKeys.contains(key); }
const std::string& input::TypedText() { return hands.Typed; }

bool input::AnyPressed() {
  return !hands.PressedKeys.empty() || std::ranges::any_of(hands.Buttons, &ButtonState::Pressed);
}

void detail::StepInput(std::span<const InputEvent> events) { hands.Step(events); }

}  // namespace platform
