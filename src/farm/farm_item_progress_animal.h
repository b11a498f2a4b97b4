#pragma once

#include "farm/farm_item_progress.h"

namespace game {

class FarmAnimal;

// The pop-up over a selected animal: the time left or a notice that it is hungry, a speed-up, and its removal.
class FarmItemProgressAnimal : public FarmItemProgress {
 public:
  Ref<Text> labelHungry;
  // The groups shown while it is producing and while it is hungry.
  Ref<Object> Progress;
  Ref<Object> Hungry;
  Ref<Button> btSpeedUp;
  Ref<Button> btRemove;
  Ref<game::FarmAnimal> FarmAnimal;

  void Show(game::FarmAnimal* animal);
  bool CanSpeedUp() const;
  void SpeedUp();
  void FinishSpeedUp();
  void Remove();

  void OnUpdate() override;
};

}  // namespace game
