#pragma once

#include "core/prelude.h"

namespace game {

// The barn indicator, which slides in while goods fly to storage, and the space check that every producer asks.
class BarnSilo : public Component {
 public:
  // Its anchored x while it is out of sight and while it is in.
  static constexpr float kOutX = 150;
  static constexpr float kInX = -125;

  Ref<Toggle> checkShowInterface;
  Ref<platform::Image> Image;
  Ref<platform::Image> FillBar;
  Ref<Text> labelQtde;
  // Where goods fly to while the indicator is allowed.
  Ref<Object> BarnSiloCollectCrop;
  bool Visible = false;
  float VisibleTickCount = 0;
  // Goods that take up space before they are stored: those in flight, and feed in the mill.
  int CollectingItemsAnimating = 0;
  int WindmillProducing = 0;

  bool IsThereEnoughSpace(int qtdeToAdd) const;
  // Refreshes it and, if the player allows that, keeps it in sight for five seconds.
  void Show();
  void UpdateQtdeFillAmmount();
  void ShowInterface(bool isOn);

  void OnEnable() override;
  void OnUpdate() override;
};

}  // namespace game
