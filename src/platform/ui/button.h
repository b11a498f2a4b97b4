#pragma once

#include <string>

#include "platform/render/graphic.h"
#include "platform/scene/action.h"
#include "platform/ui/pointer.h"

namespace platform {

// The base of buttons, toggles, sliders and fields: something that answers hover and press.
class Control : public Component, public PressHandler, public HoverHandler {
 public:
  bool Interactable = true;
  // Swells under the pointer, gives way when pressed, and is greyed while not interactable. It should be a child, so
  // that the control's own scale stays free for tweens.
  Ref<Object> Face;
  std::string ClickSound;

  // It is live and interactable, and no canvas group says otherwise.
  bool CanUse() const;
  // Gives it the input focus.
  void Select();
  static Control* Selected();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent&) override { pressed_ = false; }
  void OnPointerEnter(PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(PointerEvent&) override { hovered_ = false; }
  void OnDisable() override;
  void OnAnimate() override;

 protected:
  // Tells whether the event is a click that counts, and if so plays its sound. It counts only when the press that it
  // ends was taken by this control: one that came while it was not usable is no press on it.
  bool AcceptClick(const PointerEvent& event);

 private:
  bool hovered_ = false;
  bool pressed_ = false;
  bool pressTaken_ = false;
  bool greyed_ = false;
  float swell_ = 1;
};

class Button : public Control {
 public:
  // Raised by a click with the left button or a tap.
  Event<> OnClick;

  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace platform
