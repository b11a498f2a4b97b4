#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace game {

class frameStoreTab;
class StoreButton;
class StoreTabContent;

// The store panel, which slides over the farm from the left. The player buys by dragging an entry out of it.
class frameStore : public Component {
 public:
  std::vector<Ref<StoreTabContent>> StoreTabs;
  // The part that slides. It is off while it is out of sight.
  Ref<Object> Panel;
  // Slides the panel on the triggers "Show" and "Hide".
  Ref<platform::Animator> Animator;
  // The layer of a dragged picture. It does not slide with the panel.
  Ref<Object> DragItemTransform;
  Ref<platform::CanvasGroup> CanvasGroup;
  Ref<frameStoreTab> Crops, Animals;
  Ref<Object> Message;
  Ref<Text> MessageLabel;
  bool Visible = false;
  Event<> UpdateOnShow;

  void ShowStore();
  // Closes the panel, and saves.
  void HideStore();
  // Only lets the panel slide away, as it does to uncover the pens.
  void Hide();
  void CancelHide();
  void ShowTab(frameStoreTab* tab);
  // A speech bubble to the right of a point in the interface.
  void ShowMessage(Vec3 position, std::string_view term);

  // Puts the entry's item under the pointer. It is paid for when it is put down.
  void Buy(StoreButton* storeButton);
  // The entry never becomes an item of its own.
  static bool CheckSpecialFarmItemDrag(const StoreButton* storeButton);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void UpdateBadges();
};

}  // namespace game
