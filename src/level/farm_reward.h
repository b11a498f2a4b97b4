#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

// Something earned on the farm that is credited when its flight ends, or sooner if the game cannot wait for that.
class FarmReward : public Component {
 public:
  // Credits whatever is still in the air. Call it before the last save that the farm will see.
  static void CreditAll();

 protected:
  // It carries something from now on.
  void Owe();
  // Hands over what it carries, unless that has been done.
  void Settle();

 private:
  virtual void Credit() = 0;

  inline static std::vector<Ref<FarmReward>>& owing_ = PerRun<std::vector<Ref<FarmReward>>>();
};

}  // namespace game
