/*
 * Shows an unlocked item as a picture and gives its name in a hint while the pointer is over it.
 * The hint box belongs to FarmLevelUp, so this code only moves, fills and hides it.
 */
#include "economy/new_item_unlocked.h"

#include "core/main.h"
#include "farm/store_item.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/farm_level_up.h"

namespace game {

void NewItemUnlocked::SetStoreItem(const game::StoreItem* storeItem) {
  StoreItem = storeItem;
  // Relies on the order of the ItemCategory values: those up to Flower count as growing on soil.
  const bool onSoil = storeItem->FieldVisible && storeItem->ItemCategory <= ItemCategory::Flower;
  Base->Owner()->SetActive(onSoil);
  if (onSoil) Base->Owner()->SetAnchoredPosition({0, -18.98f});

  const std::string& ownPicture = storeItem->StoreItemLevelUpImage;
  // An item's own level-up picture comes first, and the store picture serves when none is named.
  Item->Sprite =
      Main::main->FarmSpriteAtlas.GetSprite(ownPicture.empty() ? storeItem->StoreItemImageName() : ownPicture);
  const bool livesInPen = storeItem->ItemCategory == ItemCategory::Animal && storeItem->StoreItemGoesInto;
  Item->Owner()->SetSize(livesInPen ? Vec2(104, 104) : Vec2(146, 118))->SetAnchoredPosition(storeItem->OffSet);
}

void NewItemUnlocked::OnPointerEnter(PointerEvent&) {
  // The pointer may arrive before SetStoreItem has been called.
  if (!StoreItem) return;
  CanvasGroup* hint = FarmLevelUp->Hint;
  hint->Owner()->SetPosition(Owner()->Position() - Vec3(0, 100, 0))->SetActive(true);
  FarmLevelUp->HintLabel->Set(StoreItem->LocalizedItemName());
  hint->Alpha = 0;
  tween::Kill(hint);
  tween::Fade(hint, 1, 0.2f);
}

void NewItemUnlocked::OnPointerExit(PointerEvent&) { FarmLevelUp->Hint->Owner()->SetActive(false); }

}  // namespace game
