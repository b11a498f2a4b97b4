/*
 * Runs one dialog that offers to end a running production at once, for a farm item, an animal or a
 * hive. Each way in stores the references of its kind and then calls Open, which records the kind,
 * fills in the texts and shows the dialog. From then on the kind decides which references are
 * read, so those of the other kinds may be left over from an earlier offer.
 */
#include "farm/farm_speed_up.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "farm/farm_animal.h"
#include "farm/farm_item.h"
#include "farm/farm_item_drag_water_bucket.h"
#include "farm/farm_item_progress.h"
#include "farm/farm_item_progress_animal.h"
#include "farm/store_item.h"
#include "level/diamond_use.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"

namespace game {

void FarmSpeedUp::Show(FarmItem* item, FarmItemDragWaterBucket* plant) {
  item_ = item;
  plant_ = plant;
  Open(game::FarmSpeedUpType::FarmItem, item->StoreItem->LocalizedItemName(), item->StoreItem->PriceToSpeedUp());
}

void FarmSpeedUp::ShowAnimal(FarmAnimal* animal, Action action, FarmItemProgressAnimal* popUp) {
  action_ = std::move(action);
  animalPopUp_ = popUp;
  const StoreItem* entry = animal->Owner()->GetInParents<FarmItem>()->StoreItemAnimalPen;
  Open(game::FarmSpeedUpType::FarmAnimal, entry->LocalizedItemName(), entry->PriceToSpeedUp());
}

void FarmSpeedUp::ShowBeeHive(Action action, FarmItemProgress* progress) {
  action_ = std::move(action);
  progress_ = progress;
  Open(game::FarmSpeedUpType::FarmBeeHive, progress->labelTitle->Value(), 1);
}

void FarmSpeedUp::Open(game::FarmSpeedUpType type, const std::string& title, int price) {
  FarmSpeedUpType = type;
  labelTitle->Set(title);
  labelPrice->Set(fmt::format("<sprite name=diamond>{}", price));
  Dialogs::ShowDialog(Owner());
  // Refreshed at once, so that the button and the time of the previous offer don't linger until
  // the next update.
  OnUpdate();
}

// A null reference counts as not producing. TimeLeft follows the same references without a test,
// so it may be called only after this has returned true.
bool FarmSpeedUp::IsProducing() const {
  switch (FarmSpeedUpType) {
    case game::FarmSpeedUpType::FarmItem: return plant_ && plant_->IsWorking();
    case game::FarmSpeedUpType::FarmAnimal: return animalPopUp_ && animalPopUp_->CanSpeedUp();
    case game::FarmSpeedUpType::FarmBeeHive: return progress_ && progress_->IsRunning();
  }
  return false;
}

std::string FarmSpeedUp::TimeLeft() const {
  switch (FarmSpeedUpType) {
    case game::FarmSpeedUpType::FarmItem: return plant_->TextProgress();
    case game::FarmSpeedUpType::FarmAnimal: return animalPopUp_->labelProgress->Value();
    case game::FarmSpeedUpType::FarmBeeHive: return progress_->labelProgress->Value();
  }
  return "";
}

void FarmSpeedUp::OnUpdate() {
  const bool producing = IsProducing(), affordable = PlayerData().Diamonds > 0;
  btConfirm->Interactable = producing && affordable;
  labelProgress->Set(producing ? TimeLeft() : "0:00");
  if (producing) labelPrice->Color = affordable ? kWhite : Rgb(0xff4a3a);
}

void FarmSpeedUp::ConfirmSpeedUp() {
  // Tested again here, since the button's state dates from the last update and the production may
  // have ended since.
  if (Owner()->Get<Dialog>()->IsClosing() || !IsProducing() || PlayerData().Diamonds <= 0) return;
  Dialogs::CloseDialog(Owner());
  // The other kinds end here, as item_ and plant_ may be unset for them.
  if (FarmSpeedUpType != game::FarmSpeedUpType::FarmItem) return action_();

  item_->DropDust();
  plant_->SkipAndFinishItemProgress();
  DiamondUse::SpawnFarm(item_->StoreItem->PriceToSpeedUp(), item_->CenterPosition());
}

}  // namespace game
