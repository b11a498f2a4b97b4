#pragma once

#include <vector>

#include "platform/ui/button.h"

namespace platform {

class ToggleGroup;

// A control that a click switches on and off.
class Toggle : public Control {
 public:
  // Shown exactly while it is on.
  Ref<Object> Mark;
  Event<bool> OnChanged;

  bool IsOn() const { return on_; }
  // A change raises OnChanged, unless `notify` is off.
  void SetOn(bool on, bool notify = true);
  void Join(ToggleGroup* group);

  void OnEnable() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  Ref<ToggleGroup> group_;
  bool on_ = false;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  // A click may switch off the one that is on.
  bool AllowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
