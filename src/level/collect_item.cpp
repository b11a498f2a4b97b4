/*
 * Sends harvested goods from the field to storage as a picture, and books them when it arrives.
 * Until then their number is held in the barn's count of goods in flight. The animation runs on
 * the farm's event object and not on the picture, so it can go on after the picture is destroyed.
 */
#include "level/collect_item.h"

#include "core/main.h"
#include "economy/barn_silo.h"
#include "economy/drag_to_farm_item.h"
#include "farm/farm.h"
#include "farm/farm_events.h"
#include "farm/store_item.h"
#include "level/xp_bonus.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "platform/text/text.h"
#include "progression/farm_tutorial.h"
#include "progression/farm_ui.h"

namespace game {
namespace {

Vec3 StoragePosition() {
  Farm* farm = Farm::instance;
  if (PlayerData().ShowStorageInterface) return farm->BarnSilo->BarnSiloCollectCrop->Position();
  return {Vec2(farm->FarmCameraToUICamera(farm->FarmUI->BarnCollectSiloPos->Position())), 0};
}

}  // namespace

void CollectItem::Spawn(const game::StoreItem* storeItem, Object* origin, int xp, float scale) {
  XPBonus::Spawn(origin->Position(), xp);
  // The origin lies in the farm's view, while the picture is drawn in the interface's.
  const Vec2 position = Farm::instance->FarmCameraToUICamera(origin->Position());
  auto* goods = Instantiate("CollectItem", {.Position = Vec3(position, 0)})->Get<CollectItem>();
  goods->StoreItem = storeItem;
  Farm::instance->BarnSilo->CollectingItemsAnimating += storeItem->Produces;
  goods->Owe();
  FarmEvents::instance->StartRoutine(goods->Animate(scale));
}

Routine CollectItem::Animate(float growSeconds) {
  PlaySound("harvest");
  SpriteRenderer->Sprite = StoreItem->ItemSprite;
  Farm::instance->BarnSilo->Show();
  labelText->Set(fmt::format("x{}", StoreItem->Produces));
  labelText->Color.a = 0;
  tween::Scale(Owner()->SetScale(0), 1, growSeconds).SetEase(Ease::OutBounce);
  tween::Fade(labelText, 1, 0.2f);
  co_await Seconds(0.4f);

  tween::Fade(labelText, 0, 0.5f);
  co_await Seconds(0.5f);

  tween::Scale(Owner(), 0, 2).SetEase(Ease::InBack);
  tween::Move(Owner(), StoragePosition(), 2).SetEase(Ease::OutSine);
  tween::Rotate(Owner(), {0, 0, 720}, 2);
  co_await Seconds(2);

  // The goods must be booked before the fill level and the drag targets are refreshed, and the
  // save comes last so that it includes them. After the destruction nothing here may touch the
  // picture's members.
  Settle();
  Farm::instance->BarnSilo->UpdateQtdeFillAmmount();
  DragToFarmItem::UpdateCanDragAll();
  Owner()->Destroy();
  FarmTutorial::instance->CheckTutorials();
  Main::main->Save();
}

void CollectItem::Credit() {
  PlayerData().StorageItemCollected(StoreItem->Name, StoreItem->Produces);
  // Must take off just what the spawn added. With 10 stored and 3 in flight the space taken is 13
  // before and after.
  Farm::instance->BarnSilo->CollectingItemsAnimating -= StoreItem->Produces;
  PlayerData().FarmQuests.HarvestItem(StoreItem->Name);
}

}  // namespace game
