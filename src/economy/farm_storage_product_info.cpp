/*
 * Runs the box that deletes stored goods, from the choice of a quantity to the confirmed deletion.
 * Show loads the good and a starting quantity, and the slider's share is then turned into whole
 * pieces. ConfirmYes and Close both end in FadeAway, and ConfirmYes adds the deletion to be done
 * once the box is gone. The canvas group's Interactable flag also marks the box as open.
 */
#include "economy/farm_storage_product_info.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/main.h"
#include "economy/farm_product.h"
#include "economy/farm_storage.h"
#include "farm/store_item.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace game {
namespace {
constexpr float kFadeSeconds = 0.5f;
}

int FarmStorageProductInfo::MaxToDelete() const { return FarmProduct->ItemCollected().qtde; }

void FarmStorageProductInfo::Show(const game::StoreItem* item, game::FarmProduct* farmProduct) {
  // A deletion that is still fading away is carried out first.
  tween::Complete(CanvasGroup);
  // These fields may change only now, because the pending deletion reads FarmProduct and
  // QtdeToDelete when it runs, not when it was confirmed.
  StoreItem = item;
  FarmProduct = farmProduct;
  const int stored = MaxToDelete();
  ProductImage->Sprite = farmProduct->ImageProduct->Sprite;
  labelQtde->Set(std::to_string(stored));
  labelTitle->Set(item->LocalizedItemName());

  Owner()->SetActive(true);
  CanvasGroup->Alpha = 0;
  CanvasGroup->Interactable = true;
  tween::Fade(CanvasGroup, 1, kFadeSeconds);
  ConfirmNo();

  // With Produces at 3 and 10 in stock the box starts at 3 and the slider at 0.3; with 2 in stock
  // it starts at 2 and 1.0. The lower bound of 1 in the divisor covers an empty stock.
  SetQtdeToDelete(std::min(item->Produces, stored));
  Slider->SetValue(static_cast<float>(QtdeToDelete) / static_cast<float>(std::max(stored, 1)), false);
}

void FarmStorageProductInfo::UpdateQtdeToDelete(float share) {
  // Rounds to the nearest piece instead of cutting off: a share of 0.5 of 7 is 3.5 and gives 4.
  SetQtdeToDelete(static_cast<int>(std::lrint(static_cast<float>(MaxToDelete()) * share)));
}

void FarmStorageProductInfo::SetQtdeToDelete(int qtde) {
  // A slider at 0 still means one piece.
  QtdeToDelete = std::max(qtde, 1);
  labelConfirmButton->Set(Format(Translate("confirmdelete"), QtdeToDelete));
}

void FarmStorageProductInfo::ShowDeleteConfirmation() {
  labelConfirm->Set(Format(Translate("deletegoods"), QtdeToDelete));
  frameDelete->SetActive(true);
  frameInfo->SetActive(false);
}

void FarmStorageProductInfo::ConfirmNo() {
  frameDelete->SetActive(false);
  frameInfo->SetActive(true);
}

void FarmStorageProductInfo::ConfirmYes() {
  Main::main->SetBlockedUITickCount(kFadeSeconds);
  FadeAway({this, [this] { Owner()->GetInParents<FarmStorage>()->DeleteItem(FarmProduct, QtdeToDelete); }});
}

void FarmStorageProductInfo::Close() { FadeAway({}); }

void FarmStorageProductInfo::FadeAway(Action then) {
  // Tests and clears the flag in one step, so a second call during the fade returns here and its
  // action is dropped. A confirmed deletion therefore runs once.
  if (!std::exchange(CanvasGroup->Interactable, false)) return;
  tween::Kill(CanvasGroup);
  const Action hide{this, [this, then] {
                      Owner()->SetActive(false);
                      then();
                    }};
  tween::Fade(CanvasGroup, 0, kFadeSeconds).OnComplete(hide);
}

}  // namespace game
