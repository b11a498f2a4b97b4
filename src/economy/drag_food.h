#pragma once

#include "economy/drag_to_farm_item.h"

namespace game {

// A feed out of storage. Every hungry animal of its kind that it passes eats one, and so does a hive at rest.
class DragFood : public DragToFarmItem {
 public:
  // Shown while there is none in stock.
  Ref<Object> Empty;

  // It is that feed, and there is some.
  bool Carries(const game::StoreItem* feed) const;
  void Eat();
  void UpdateQtde();

  void Show(FarmItemBase* farmItem, game::FarmSelectable* farmSelectable) override;
  void ArrivedOnItem() override;
  void OnUpdate() override;

 protected:
  // To the left of an animal: its pop-up is above it, and the edge of the screen close below.
  Vec3 RestOffset() const override { return FarmSelectable ? Vec3(-106, -40, 106) : DragToFarmItem::RestOffset(); }
  void Sweep() override;

 private:
  int Stock() const;
};

}  // namespace game
