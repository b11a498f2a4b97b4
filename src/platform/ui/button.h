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
};

class Button : public Control {
 public:
  // Raised by a click with the left button or a tap.
  Event<> OnClick;
};

}  // namespace platform
