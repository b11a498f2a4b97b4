#pragma once

#include "core/prelude.h"

namespace game {

// The host of the routines that go on while the farm is switched off for a level: growth, honey and reward flights.
class FarmEvents : public Component {
 public:
  inline static Ref<FarmEvents> instance;

  void OnCreate() override { instance = this; }
};

}  // namespace game
