/*
 * Runs an animal's round of eating, producing and being collected on two flags, Hungry and
 * ProductionCompleted; with both false it is producing. Dragged tools drive it through
 * ItemDragged, which leads to Feed or CollectAnimaProduct, while OnUpdate watches the clock and
 * calls CompleteProduction. The pen supplies the store entries and the sound, and has to be set
 * before these run.
 */
#include "farm/farm_animal.h"

#include "core/main.h"
#include "economy/barn_silo.h"
#include "economy/drag_collect_food.h"
#include "economy/drag_food.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/store_item.h"
#include "level/collect_item.h"
#include "platform/animation/animator.h"
#include "platform/scene/pool.h"
#include "progression/arrow_help.h"
#include "progression/farm_tutorial.h"

namespace game {

void FarmAnimal::Feed(Vec3 position) {
  const game::FarmItemAnimalPen& pen = *FarmItemAnimalPen;
  PlayerData().FarmQuests.FeedAnimal(pen.StoreItemAnimal->Name);
  Pool* pool = Pool::Named("Farm");
  pool->DespawnAfter(pool->Spawn("FoodParticle", {.Position = position + Vec3(0, 100, 0)}), 5);
  PlaySound("sfx_feed");
  PlaySound(pen.AnimalSfx);

  ProductionCompleted = false;
  Hungry = false;
  Production = ProductionTime::FromNow(pen.StoreItemProduces->Time);
  Animator->SetFlag("Fat", false);
  Animator->SetTrigger("Eat");

  Farm::instance->FarmTutorial->CheckTutorials();
  Farm::instance->FarmTutorial->CheckEggsWillBeReadySoonDialog();
}

void FarmAnimal::CompleteProduction(bool saveGame) {
  Farm::instance->FarmTutorial->CheckProductionCompletedChickenTutorial();
  Hungry = false;
  ProductionCompleted = true;
  FarmItemAnimalPen->HidePopUp();
  Animator->SetTrigger("Fat");
  if (saveGame) Farm::instance->Save();
}

void FarmAnimal::CollectAnimaProduct() {
  if (!ProductionCompleted) return;
  const StoreItem* product = FarmItemAnimalPen->StoreItemProduces;
  // A full store ends the call before either flag changes, so the product stays on the animal for
  // a later try.
  if (!Farm::instance->BarnSilo->IsThereEnoughSpace(product->Produces)) return Farm::instance->ShowBarnSiloFull();
  Hungry = true;
  ProductionCompleted = false;
  CollectItem::Spawn(product, Owner(), product->XPCollect, 0.4f);
}

bool FarmAnimal::Select() {
  FarmItemAnimalPen->SelectAnimal(this);
  return true;
}

void FarmAnimal::ItemDragged(DragToFarmItem* tool) {
  game::FarmItemAnimalPen& pen = *FarmItemAnimalPen;
  auto* food = dynamic_cast<DragFood*>(tool);
  if (food && Hungry && food->Carries(pen.StoreItemAnimalFood)) {
    food->Eat();
    Feed(food->Owner()->Position());
  } else if (dynamic_cast<DragCollectFood*>(tool) && ProductionCompleted) {
    CollectAnimaProduct();
  } else {
    // A tool that does not fit the animal's state leaves the selection alone; only feeding or an
    // attempted collection goes on to end it.
    return;
  }
  pen.SelectedAnimal = nullptr;
  pen.FarmItem->SetDeselectOnMouseRelease();
}

void FarmAnimal::OnEnable() {
  const FarmTutorial* tutorial = Farm::instance->FarmTutorial;
  if (tutorial && tutorial->ArrowChicken) tutorial->ArrowChicken->Hide();
  Animator->SetFlag("Fat", ProductionCompleted);
  Animator->SetFlag("Eat", IsProducing());
  // An empty value equals neither true nor false, so the next OnUpdate is sure to tell the
  // animator about hunger again.
  hungryShown_.reset();
}

void FarmAnimal::OnUpdate() {
  // CompleteProduction sets ProductionCompleted, which makes IsProducing false, so this runs once
  // for a feeding.
  if (IsProducing() && GameTime() > Production.WillComplete) {
    CompleteProduction(true);
    PlaySound(FarmItemAnimalPen->AnimalSfx);
  }
  if (hungryShown_ == Hungry) return;
  hungryShown_ = Hungry;
  Animator->SetFlag("Hungry", Hungry);
}

}  // namespace game
