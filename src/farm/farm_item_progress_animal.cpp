/*
 * Follows one animal with a pop-up that refreshes itself each frame. Speeding up and removing both
 * go through a dialog that calls back later, by which time the animal may have changed, so each
 * callback checks again before it pays or refunds.
 */
#include "farm/farm_item_progress_animal.h"

#include "farm/farm.h"
#include "farm/farm_animal.h"
#include "farm/farm_delete_item.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_speed_up.h"
#include "farm/store_item.h"
#include "level/coin_use.h"
#include "level/diamond_use.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"

namespace game {

void FarmItemProgressAnimal::Show(game::FarmAnimal* animal) {
  FarmAnimal = animal;
  Object* popUp = Owner();
  tween::Kill(popUp);
  popUp->SetPosition(animal->Owner()->Position())->SetScale(0)->SetActive(true);
  tween::Move(popUp, {0, 250, 0}, 0.3f).SetRelative().SetEase(Ease::OutSine);
  tween::Scale(popUp, 1, 0.3f).SetEase(Ease::OutBack);
  labelHungry->Set(Format(Translate("hungry"), animal->FarmItemAnimalPen->StoreItemAnimal->LocalizedItemName()));
  // Sets buttons and groups at once, so the pop-up does not show the previous animal's state.
  OnUpdate();
}

bool FarmItemProgressAnimal::CanSpeedUp() const { return FarmAnimal && FarmAnimal->IsProducing(); }

void FarmItemProgressAnimal::SpeedUp() {
  Farm::instance->FarmSpeedUp->ShowAnimal(FarmAnimal, {this, &FarmItemProgressAnimal::FinishSpeedUp}, this);
}

void FarmItemProgressAnimal::FinishSpeedUp() {
  // The production may have ended by itself while the dialog was open; then no diamonds are spent.
  if (!CanSpeedUp()) return;
  FarmAnimal->CompleteProduction(true);
  DiamondUse::SpawnFarm(FarmAnimal->FarmItemAnimalPen->StoreItemAnimal->PriceToSpeedUp(),
                        FarmAnimal->Owner()->Position());
}

void FarmItemProgressAnimal::Remove() {
  FarmItemAnimalPen* pen = FarmAnimal->FarmItemAnimalPen;
  // The animal is captured, since FarmAnimal may point to another one by the time the answer
  // comes.
  const auto remove = [this, pen, animal = FarmAnimal] {
    // An animal that is no longer active gets no refund.
    if (!animal->Owner()->ActiveSelf()) return;
    CoinUse::SpawnFarmCoinBonus(pen->StoreItemAnimal->Refund(), animal->Owner()->Position());
    // The selection may have lapsed while the question was open.
    pen->SelectedAnimal = animal;
    pen->RemoveSelectedAnimal();
    Hide();
  };
  Farm::instance->FarmDeleteItem->ShowAnimal(pen, {this, remove});
}

void FarmItemProgressAnimal::OnUpdate() {
  if (!FarmAnimal) return;
  btSpeedUp->Interactable = CanSpeedUp();
  // The last animal of its kind cannot be removed.
  btRemove->Interactable = FarmAnimal->FarmItemAnimalPen->StoreItemAnimal->QtdeBoughtOnFarm() > 1;
  // Once production is complete, both groups stay as they were.
  if (FarmAnimal->ProductionCompleted) return;
  Hungry->SetActive(FarmAnimal->Hungry);
  Progress->SetActive(!FarmAnimal->Hungry);
  if (!FarmAnimal->Hungry) ShowTime(FarmAnimal->Production);
}

}  // namespace game
