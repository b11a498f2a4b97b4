// The pictures of a plant, and its harvest.
#include "core/form_dialog.h"
#include "core/main.h"
#include "economy/barn_silo.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_base.h"
#include "farm/store_item.h"
#include "level/collect_item.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1;
// Must stay longer than kFadeSeconds. The status turns to NeedWater when the ripe picture has
// faded at 1 second; a sign that checked earlier would find Collecting and stay hidden.
constexpr float kSignDelay = 2;

void Show(SpriteRenderer* picture, bool shown) {
  if (picture) picture->Owner()->SetActive(shown);
}

// Fades the sign together with the picture on its parent, the same pair that BeginGrowth fades
// out.
void FadeInSign(SpriteRenderer* good) {
  if (!good) return;
  tween::Fade(good, 1, kFadeSeconds);
  tween::Fade(good->Owner()->Parent()->Get<SpriteRenderer>(), 1, kFadeSeconds);
}

}  // namespace

void FarmItem::UpdateFarmItemSprites() {
  // The offset is added to the present position, so a second call would move the shadow again.
  if (Shadow) Shadow->Owner()->SetLocalPosition(Shadow->Owner()->LocalPosition() + StoreItem->ShadowOffset);
  // An item with its own prefab keeps the pictures that came with it.
  if (!StoreItem->Prefab.empty()) return;

  const bool tree = StoreItem->ItemCategory == ItemCategory::Tree;
  int stage = 0;
  for (SpriteRenderer* plant : {Plant.Get(), Plant2.Get(), Plant3.Get()}) {
    // Counted before the null test, so a missing picture does not shift the numbers in the sprite
    // names of those after it.
    ++stage;
    if (!plant) continue;
    plant->Owner()->SetLocalPosition(Vec3(0, -3, 0) + StoreItem->SpriteOffSet);
    // A tree has only two pictures, so no third one is looked up.
    if (!tree || stage < 3)
      plant->Sprite = Main::main->FarmSpriteAtlas.GetSprite(fmt::format("plant_{}_{}", StoreItem->Name, stage));
    // A young tree is visible from the start, whereas a crop begins as bare soil.
    Show(plant, tree && stage == 1);
  }
  for (SpriteRenderer* sign : {SignSprite.Get(), TreeSignSprite.Get()}) {
    if (!sign) continue;
    sign->Sprite = StoreItem->ItemSprite;
    sign->Owner()->Parent()->SetActive(sign == (tree ? TreeSignSprite : SignSprite));
  }
  Field->SetEnabled(StoreItem->FieldVisible);
}

// Returns true only if the harvest was taken. Every refusal comes before the first change, so the
// plant stays ripe and can be tried again.
bool FarmItem::Collect() {
  if (FarmItemStatus != game::FarmItemStatus::Ready) return false;
  Farm* farm = Farm::instance;
  if (!farm->BarnSilo->IsThereEnoughSpace(StoreItem->Produces)) {
    farm->ShowBarnSiloFull();
    return false;
  }
  if (!farm->FarmTutorial->CanCollectFarmItem()) {
    farm->FarmTutorial->formDialog->Show("finishwatertomato", DialogCharacter::Sam);
    return false;
  }

  FarmItemBase->Collect();
  // From here a second call fails the first test, so one harvest cannot pay twice. The status
  // lasts until the ripe picture has faded.
  FarmItemStatus = game::FarmItemStatus::Collecting;
  ShowHarvest();
  CollectItem::Spawn(StoreItem, Center, StoreItem->XPCollect, 0.4f);
  FarmTutorial::NeedWaitForCollect = false;
  return true;
}

void FarmItem::ShowHarvest() {
  const bool tree = StoreItem->ItemCategory == ItemCategory::Tree;
  Pool::Named("Farm")->Spawn(tree ? "CollectLeavesTree" : "CollectLeaves", {.Position = CenterPosition()});

  // A plot that has been watered again by then keeps its sign hidden.
  tween::After(kSignDelay, {this, [this, tree] {
                              if (FarmItemStatus == game::FarmItemStatus::NeedWater)
                                FadeInSign(tree ? TreeSignSprite : SignSprite);
                            }});
  SpriteRenderer* ripe = tree ? Plant2 : Plant3;
  // The bare tree comes back beneath the ripe one and fades in while that fades out. A crop leaves
  // nothing standing.
  Show(Plant, tree);
  Show(Plant2, tree);
  if (tree) tween::Fade(Plant, 1, kFadeSeconds);
  if (TreeBaseSprite) TreeBaseSprite->Sprite = StoreItem->TreeSpriteBase;
  tween::Fade(ripe, 0, kFadeSeconds).OnComplete({this, [this, ripe, tree] {
                                                   FarmItemStatus = game::FarmItemStatus::NeedWater;
                                                   Show(ripe, false);
                                                   if (!tree) return;
                                                   // Both fades last 1 second but need not end in the
                                                   // same frame, so the bare tree's is finished here
                                                   // and its colour made full.
                                                   tween::Complete(Plant);
                                                   Plant->Color = kWhite;
                                                 }});
}

}  // namespace game
