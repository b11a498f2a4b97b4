#pragma once

#include "core/prelude.h"

namespace game {

class FarmItem;

// The row of buttons under a selected item. It keeps its size on the screen as the camera zooms.
class FarmItemMenu : public Component {
 public:
  static constexpr Vec3 MaxScale{1.1f};

  Ref<game::FarmItem> FarmItem;
  bool AutoUpdatePositionScale = true;
  Ref<Button> btRemove;
  // It may be absent.
  Ref<Button> btSpeedUp;
  Ref<Button> btFlip;
  Ref<Button> btBuyAnother;
  // The tooltip.
  Ref<CanvasGroup> Info;
  Ref<Text> InfoLabel;
  // The item's name bubble, which can show without the menu.
  Ref<CanvasGroup> ProductInfo;
  Ref<Text> ProductInfoLabel;

  void Show();
  void UpdatePosition();

  void MoveWithInterface();
  void Flip();
  void RemoveFromFarm();
  void SpeedUp();
  void BuyAnother();

  void ShowInfo(Button* button);
  void HideInfo();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void UpdateButtons();

  Vec2 originalPos_{0};
};

}  // namespace game
