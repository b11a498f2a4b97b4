/*
 * Draws one store entry and keeps its texts and lock in step with the player's progress. Creation
 * records where the picture belongs, so that a drag can be undone. Enabling picks the sprites and
 * refreshes the status, and once the component has started, the store's UpdateOnShow event repeats
 * the status refresh alone. The status is worked out afresh from the player's data and StoreItem
 * each time, so StoreItem must be set before the object is enabled.
 */
#include "economy/store_button.h"

#include "core/main.h"
#include "economy/frame_store.h"
#include "farm/farm.h"
#include "farm/store_item.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {
namespace {
constexpr Color kAvailableColor = Rgb(0xfff09a);
constexpr Color kSoldOutColor = Rgb(0xff7060);
}  // namespace

void StoreButton::OnCreate() {
  currentParent_ = Picture()->Parent();
  originalPos_ = Picture()->AnchoredPosition();
  originalScale_ = Picture()->Scale();
}

void StoreButton::OnStart() { Farm::instance->frameStore->UpdateOnShow.Add(this, &StoreButton::UpdateStatus); }

void StoreButton::OnEnable() {
  Owner()->Name = Format("bt_{0}_{1}", StoreItem->Name, StoreItem->LevelUnlock);
  UpdateSprite();
  UpdateStatus();
}

Object* StoreButton::Picture() const { return StoreItemImageBase->Owner(); }

int StoreButton::MaxQtde() const { return StoreItem->Max(); }

// A maximum of zero or less means no limit. With a maximum of 3, the third purchase turns this
// false.
bool StoreButton::HasQtdeAvailableToBuy() const { return MaxQtde() <= 0 || StoreItem->QtdeBoughtOnFarm() < MaxQtde(); }

bool StoreButton::NeedKeepFieldVisible() const {
  const ItemCategory category = StoreItem->ItemCategory;
  return category == ItemCategory::Animal || category == ItemCategory::FencesAndPaths ||
         category == ItemCategory::Decoration;
}

const Sprite* StoreButton::GetSprite(std::string_view spriteName, bool logError) {
  return Main::main ? Main::main->FarmSpriteAtlas.GetSprite(spriteName, logError) : nullptr;
}

void StoreButton::UpdateSprite() {
  TreeBase->Owner()->SetActive(StoreItem->ItemCategory == ItemCategory::Tree);
  StoreItemImage->Owner()->SetActive(!NeedKeepFieldVisible());
  // For these categories the base image itself carries the entry's picture, and the plant image is
  // switched off.
  if (NeedKeepFieldVisible()) {
    StoreItemImageBase->Sprite = GetSprite(StoreItem->StoreItemImageName(), true);
    return;
  }
  StoreItemImage->Sprite = StoreItem->StoreItemImage();
  // Without a sprite the patch still takes the press.
  if (!StoreItem->FieldVisible) StoreItemImageBase->Sprite = nullptr;
}

void StoreButton::UpdateStatus() {
  // With LevelUnlock 5, a player at level 4 finds the entry locked, and level 5 opens it.
  const bool locked = StoreItemsSave.Locked = PlayerData().XPLevel < StoreItem->LevelUnlock;
  LabelItemName->SetTerm("store_" + StoreItem->Name + (StoreItem->ItemCategory == ItemCategory::Tree ? "_tree" : ""));
  LabelUnlock->Set(Format(Translate("unlockat"), StoreItem->LevelUnlock));
  LabelQtde->Set(Format(MaxQtde() <= 0 ? "{0}" : "{0}/{1}", StoreItem->QtdeBoughtOnFarm(), MaxQtde()));
  LabelQtde->Color = HasQtdeAvailableToBuy() ? kAvailableColor : kSoldOutColor;
  LabelPrice->Set(std::to_string(StoreItem->Price));

  PadLock->Owner()->SetActive(locked);
  LabelUnlock->Owner()->SetActive(locked);
  LabelPrice->Owner()->Parent()->SetActive(!locked);
  LabelQtde->Owner()->Parent()->SetActive(!locked);
  for (Image* image : Picture()->GetAllInChildren<Image>()) image->Color = Rgb(0xffffff, locked ? 0.5f : 1.0f);
  // The checks at the press do not look at the level, so this is what keeps a locked entry from
  // being dragged.
  TouchSelectable->SetEnabled(!locked);
}

}  // namespace game
