#pragma once

#include "farm/plant_producer.h"

namespace platform {
class Timeline;
}

namespace game {

// A plant whose watering is shown by a timeline, which also carries whatever follows. It offers the food tool.
class FarmItemDragFood : public PlantProducer {
 public:
  // Its object also has the bucket's sprite.
  Ref<Timeline> Bucket;

  void ShowSelectedUI() override;
  void Select() override;
  void DisableItemsStartDrag() override;
  void ExecuteArrivedOnItem(Vec3 position) override;
  void OnUpdate() override;

 private:
  Routine Water(Vec3 position);
};

}  // namespace game
