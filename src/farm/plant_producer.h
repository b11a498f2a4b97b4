#pragma once

#include <string>

#include "farm/farm_item_base.h"

namespace game {

enum class FarmItemStatus;

// What the two kinds of plant producer share: a progress clock with its panel, and the sparkle of a ripe plant.
class PlantProducer : public FarmItemBase {
 public:
  // A watering was accepted.
  bool UsingWater = false;
  Ref<Object> UIProgress;
  Ref<Image> UIProgessBar;
  Ref<Text> labelProgress;
  Ref<Text> labelTitle;
  Ref<ParticleSystem> Ready;
  // A tree's sway while young and while grown, with the triggers "Animate" and "Stop". Other plants have none.
  Ref<Animator> Tree1, Tree2;
  // The progress clock, in seconds from the watering.
  float ProgressTime = 0;
  float EndTime = 0;

  bool IsWorking() const { return ProgressTime < EndTime; }
  // The time left, or that it is ready.
  std::string TextProgress() const;

  void DeSelect() override;
  void Collect() override;
  void OnCreate() override;
  void OnUpdate() override;

 protected:
  bool IsTree() const;
  FarmItemStatus& Status() const;
  void AdvanceClock(float seconds);
  // Pops the panel up, if the plant is growing.
  void ShowProgress();
  void NudgeSign();
};

}  // namespace game
