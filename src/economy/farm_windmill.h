#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"
#include "farm/farm_item_base.h"

namespace game {

class DragToFarmItem;
class FarmWindmillFeedSlot;

// The feed mill. A feed tile dragged from its panel onto it starts that feed in the first free slot.
class FarmWindmill : public FarmItemBase {
 public:
  // The panel and its canvas, which is on while the mill is selected.
  Ref<platform::Canvas> Canvas;
  Ref<Object> Interface;
  // What the camera centres on meanwhile.
  Ref<Object> Focus;
  // The box that describes the tile pressed last, and its two pages.
  Ref<Object> GoodInfo;
  Ref<Object> frameInfo, frameLocked;
  Ref<Text> labelUnlockAt, FeedTitle, FeedTime;
  // It gives way to that box.
  Ref<Object> Hint;
  std::array<Ref<FarmWindmillFeedSlot>, 4> Slots;
  std::vector<Ref<DragToFarmItem>> ListDragToFarmItem;
  Ref<DragToFarmItem> SelectedItem;

  void UpdateSlots();
  void SelectItem(DragToFarmItem* tile);
  void StartItemProduction(DragToFarmItem* tile);

  void ShowSelectedUI() override;
  void DeSelect() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowGoodInfo(bool show);
};

}  // namespace game
