/*
 * Shows water against its maximum, refreshed on enabling and after a change.
 */
#pragma once

#include "core/prelude.h"

namespace game {

// The farm's water counter.
class UIWater : public Component {
 public:
  Ref<Text> labelWater;
  Ref<Image> WaterImage;
  // What the label last showed; OnEnable overwrites the -1.
  int CurrentValue = -1;
  int CurrentMaxWater = -1;

  void UpdateLabelImage();

  void OnEnable() override { UpdateLabelImage(); }
  void OnUpdate() override;
};

}  // namespace game
