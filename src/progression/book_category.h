#pragma once

#include "core/prelude.h"
#include "platform/ui/pointer.h"

namespace game {

// A tab of the book. A press on it shows its content in place of the others'.
class BookCategory : public Component, public PressHandler {
 public:
  // Shown while it is the open tab.
  Ref<Object> Mark;
  Ref<Object> Page;
  Event<> OnShow;

  void Show();
  void Hide();

  void OnPointerDown(PointerEvent&) override;
};

}  // namespace game
