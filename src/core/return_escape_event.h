#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

// Lets a screen hear Return and Escape, while no dialog is open and input is not blocked.
class ReturnEscapeEvent : public Component {
 public:
  Event<> ReturnEvent;
  Event<> EscapeEvent;

  // A press that no dialog took.
  inline static bool& OkPressed = PerRun<bool>();
  inline static bool& EscapePressed = PerRun<bool>();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  static void Raise(bool& pressed, Event<> ReturnEscapeEvent::*event);

  inline static std::vector<Ref<ReturnEscapeEvent>>& listeners_ = PerRun<std::vector<Ref<ReturnEscapeEvent>>>();
};

}  // namespace game
