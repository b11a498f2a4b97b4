/*
 * Runs the dialog in which an order is picked and started. Opening it lists the orders that may be
 * shown; Select reads the order's level into the shared BoardSaveLoad, from which the rows and the
 * customer are then filled. OnUpdate folds the detail panel away once the chosen toggle is off.
 * Play closes the dialog and goes on to StartOrder, which replays also use without this dialog.
 */
#include "progression/farm_orders.h"

#include "board/board_save_load.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "farm/farm.h"
#include "farm/store_item.h"
#include "level/level.h"
#include "platform/animation/animator.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "progression/farm_order.h"
#include "progression/farm_order_product.h"
#include "progression/farm_tutorial.h"

namespace game {

namespace {

// Uses the level that was read last, so it must follow a successful ReadOrder. Goals without a
// customer are passed over, and null means that none has one.
const Sprite* FirstCustomer() {
  for (const BoardObjective& goal : BoardSaveLoad::Instance().Objetives.Orders) {
    if (goal.Exists() && !goal.CustomerSpriteId.empty()) return FindSprite(goal.CustomerSpriteId);
  }
  return nullptr;
}

}  // namespace

void FarmOrders::Show() {
  FarmTutorial::instance->ArrowOrders->Deactivate();
  Dialogs::ShowDialog(Owner());
}

void FarmOrders::OnEnable() {
  instance = this;
  bool any = false;
  for (FarmOrder* button : FarmOrdersList) {
    const bool listed = PlayerData().OrderInfo(button->OrderNumber).CanShowOrderNow() || PlayerData().EndingCompleted;
    button->Owner()->SetActive(listed);
    any |= listed;
  }
  labelHint->SetTerm(any ? "orders_choose" : "orders_none");
  HideInfo();
  if (FarmTutorial::AlreadyShowed("dialog6") && !FarmTutorial::AlreadyShowed("dialog7")) {
    FarmTutorial::instance->ArrowFirstOrder->Show();
  }
}

void FarmOrders::OnDisable() {
  // The toggle is switched off while the reference still exists, so the order does not come up
  // chosen at the next opening.
  if (CurrentFarmOrder) CurrentFarmOrder->Toggle->SetOn(false);
  CurrentFarmOrder = nullptr;
  instance = nullptr;
  HideInfo();
  if (FarmTutorial* tutorial = FarmTutorial::instance) {
    tutorial->ArrowFirstOrder->Hide();
    tutorial->ArrowPlay->Deactivate();
  }
}

void FarmOrders::OnUpdate() {
  // Deselection is noticed by polling. Moving from one order to another keeps the panel, because
  // CurrentFarmOrder is then the new one and its toggle is on.
  if (!Visible || (CurrentFarmOrder && CurrentFarmOrder->Toggle->IsOn())) return;
  Visible = false;
  CurrentFarmOrder = nullptr;
  btPlay->Interactable = false;
  Animator->SetFlag("Show", false);
  Animator->SetTrigger("Hide");
}

void FarmOrders::Select(FarmOrder* farmOrder) {
  // Clears a "Hide" that may still be pending, which could otherwise close the panel again just
  // after it opens.
  Animator->SetFlag("Hide", false);
  Animator->SetTrigger("Show");
  CurrentFarmOrder = farmOrder;
  Visible = true;
  labelCurrentOrder->Set(Format(Translate("ordernumber"), farmOrder->OrderNumber));

  const bool read = ReadOrder(farmOrder->OrderNumber);
  // The rows add up what they are given, so amounts of the previous order must go before ShowOrder
  // fills them. This happens even if the read failed, or the old goods would stay on view.
  for (FarmOrderProduct* row : FarmOrderProducts) row->Hide();
  btPlay->Interactable = read && farmOrder->ShowOrder(FarmOrderProducts);
  Customer->Sprite = read ? FirstCustomer() : nullptr;
  const bool lacksGoods = read && !farmOrder->CanPlay;
  // An unreadable level ends at "orders_broken", whatever CanPlay still holds from before, since
  // lacksGoods needs a successful read.
  labelStatus->SetTerm(btPlay->Interactable ? "orders_ready" : lacksGoods ? "orders_missing" : "orders_broken");
  FarmTutorial::instance->CheckOrderSelectedTutorial();
}

bool FarmOrders::ReadOrder(int order) {
  if (BoardSaveLoad::Instance().Load(order, false, true)) return true;
  LogWarning("Order {} cannot be played: its level cannot be read", order);
  return false;
}

void FarmOrders::ShowInfo(const FarmOrderProduct* row) {
  // Needing 5 with 3 stored gives 2 missing; 3 with 5 stored gives -2, which shows the other
  // label.
  const int missing = row->Qtde - row->QtdeStored;
  labelInfoTitle->Set(row->Good->LocalizedItemSpriteName());
  labelInfoMissing->Set(Format(Translate("youneedmore"), missing));
  labelInfoMissing->Owner()->SetActive(missing > 0);
  labelInfoEnough->Owner()->SetActive(missing <= 0);

  Info->Owner()->SetActive(true)->SetPosition(row->Owner()->Position() + Vec3(0, 70, 0));
  // A fade still running from the previous row would go on writing Alpha against the new one.
  tween::Kill(Info);
  Info->Alpha = 0;
  tween::Fade(Info.Get(), 1, 0.3f);
}

void FarmOrders::HideInfo() { Info->Owner()->SetActive(false); }

void FarmOrders::Play() {
  if (!CurrentFarmOrder) return;
  // Copied now because OnDisable clears CurrentFarmOrder, and the callback runs on closing.
  const int order = CurrentFarmOrder->OrderNumber;
  Dialogs::CloseDialog(Owner(), {this, [order] { StartOrder(order, false); }});
}

void FarmOrders::StartOrder(int order, bool replay) {
  // The level is read again, as BoardSaveLoad holds one at a time and a replay comes without
  // Select. A failure returns before the record or the dialogs are touched.
  if (!ReadOrder(order)) return;
  Level::ReplayingOrder = replay;
  PlayerData().CurrentOrder = order;
  Main::main->Save();
  Dialogs::CloseModals();
  Farm::instance->PlayLevel(BoardSaveLoad::Instance());
}

}  // namespace game
