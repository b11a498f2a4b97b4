#pragma once

#include <optional>

#include "farm/farm_item_progress.h"
#include "farm/farm_selectable.h"

namespace game {

class FarmItemAnimalPen;

// One animal of a pen: hungry, then producing once it is fed, then ready until its product is collected.
class FarmAnimal : public FarmSelectable {
 public:
  Ref<game::FarmItemAnimalPen> FarmItemAnimalPen;
  // It has the triggers "Eat" and "Fat" and the flag "Hungry".
  Ref<platform::Animator> Animator;
  bool Hungry = true;
  bool ProductionCompleted = false;
  ProductionTime Production;

  bool IsProducing() const { return !Hungry && !ProductionCompleted; }
  void Feed(Vec3 position);
  // With `saveGame` the farm record is refreshed.
  void CompleteProduction(bool saveGame);
  // Sends the product to storage, if it is ready and there is room.
  void CollectAnimaProduct();

  bool Select() override;
  void ItemDragged(DragToFarmItem* tool) override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  // What the animator was last told, which keeps it; nothing since the animal was enabled.
  std::optional<bool> hungryShown_;
};

}  // namespace game
