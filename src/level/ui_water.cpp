/*
 * Compares the saved water and its maximum with the values last shown, and rebuilds the label and
 * bucket picture when either differs.
 */
#include "level/ui_water.h"

#include "core/main.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {

void UIWater::OnUpdate() {
  if (CurrentValue != PlayerData().FarmSave.Water || CurrentMaxWater != Main::main->player().MaxWater()) {
    UpdateLabelImage();
  }
}

// Storing both values here is what stops OnUpdate from redrawing on the next frame.
void UIWater::UpdateLabelImage() {
  CurrentValue = PlayerData().FarmSave.Water;
  CurrentMaxWater = Main::main->player().MaxWater();
  labelWater->Set(fmt::format("{}/{}", CurrentValue, CurrentMaxWater));
  WaterImage->Sprite = SpriteNamed(CurrentValue > 0 ? "bucket_full" : "bucket_empty");
}

}  // namespace game
