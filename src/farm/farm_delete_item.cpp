/*
 * Drives one confirmation dialog for two cases. Show keeps the item and ShowAnimal keeps an
 * action; both set DeleteKind, which tells ConfirmDelete which of the two to use, and both fill
 * the dialog through Ask.
 */
#include "farm/farm_delete_item.h"

#include "core/dialogs.h"
#include "core/game_utils.h"
#include "farm/farm_item.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/grid_snap.h"
#include "farm/store_item.h"
#include "level/coin_use.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {

void FarmDeleteItem::Show(FarmItem* item) {
  DeleteKind = game::DeleteKind::FarmItem;
  item_ = item;
  Ask(*item->StoreItem);
  const auto* pen = dynamic_cast<FarmItemAnimalPen*>(item->FarmItemBase.Get());
  if (!pen || pen->TotalAnimals() <= 0) return;
  // Ask has just offered the choice and set the question, so both are replaced after it, which
  // leaves the close button alone.
  OfferChoice(false);
  labelMessage->SetTerm(pen->CannotDeleteTag);
}

void FarmDeleteItem::ShowAnimal(FarmItemAnimalPen* pen, Action deleteAction) {
  DeleteKind = game::DeleteKind::FarmAnimal;
  deleteAction_ = std::move(deleteAction);
  Ask(*pen->FarmItem->StoreItemAnimalPen);
}

void FarmDeleteItem::Ask(const StoreItem& entry) {
  labelTitle->Set(entry.LocalizedItemName());
  Picture->Sprite = entry.StoreItemImage();
  std::string question = Translate("areyousuredelete");
  if (const auto at = question.find("{0}"); at != std::string::npos)
    question.replace(at, 3, std::to_string(entry.Refund()));
  labelMessage->Set(question);
  OfferChoice(true);
  Dialogs::ShowDialog(Owner());
}

void FarmDeleteItem::OfferChoice(bool offer) {
  btYes->SetActive(offer);
  btNo->SetActive(offer);
  btClose->SetActive(!offer);
}

void FarmDeleteItem::ConfirmDelete() {
  if (DeleteKind == game::DeleteKind::FarmAnimal) {
    // The action is taken out of the member before it runs, so what it captured is not kept beyond
    // the call.
    std::exchange(deleteAction_, {})();
  } else if (item_) {
    PlaySound("buy_item");
    CoinUse::SpawnFarmCoinBonus(item_->StoreItem->Refund(), item_->CenterPosition());
    item_->GridSnap->ChangeOccupied(false);
    item_->DropDust();
    // Destruction comes last, as the refund, the freed cells and the dust all still need the item.
    item_->Owner()->DestroyNow();
  }
  Dialogs::CloseDialog(Owner());
}

}  // namespace game
