/*
 * Works the farm's menus by tapping named buttons, then reads the game's live objects to see
 * whether the taps took effect. The order functions share a path: Open brings up the list, Choose
 * selects an entry and checks the selection, and LevelBegins watches for the farm to go away. The
 * tapping loops are bounded and throw Stuck when the screen does not change as expected, so a
 * blocked dialog ends the run instead of hanging it.
 */
#include "autoplay/farm_desk.h"

#include <algorithm>

#include "core/dialog.h"
#include "core/dialogs.h"
#include "core/form_dialog.h"
#include "core/main.h"
#include "farm/farm.h"
#include "farm/store_item.h"
#include "platform/ui/button.h"
#include "player/farm_hand.h"
#include "progression/farm_order.h"
#include "progression/farm_order_product.h"
#include "progression/farm_orders.h"
#include "progression/farm_tutorial.h"
#include "progression/frame_book.h"

namespace game::farm_desk {
namespace {

bool TapIfInReach(Session& session, const Object* object) {
  // A null object counts as out of reach, so callers can pass on the result of Find without
  // checking it.
  if (!object || !session.CanReach(object)) return false;
  session.Tap(session.PointOf(object));
  return true;
}

// Presses the first of the buttons that is in reach, or else taps to hurry things along, until the farm is there.
void TapThroughToFarm(Session& session, std::initializer_list<std::string_view> buttons) {
  const auto press = [&session](std::string_view name) { return TapIfInReach(session, session.Find(name)); };
  for (int taps = 0; !Farm::instance || !Farm::instance->IsLive(); ++taps) {
    // With 0.6 seconds of waiting for each round, this gives up after at least two minutes of game
    // time.
    if (taps == 200) throw Stuck("the farm does not come");
    // none_of stops at the first button that could be pressed, so the list is in order of
    // preference and a round presses one button at most.
    if (std::ranges::none_of(buttons, press)) session.Tap(Vec2(2, 2));
    session.Wait(0.6f);
  }
  session.Settle();
}

// Presses a button of the farm's own display, and waits for its dialog to slide in.
void Open(Session& session, std::string_view button) {
  farm_hand::Deselect(session);
  session.Tap(button);
  session.Wait(1);
}

void Choose(Session& session, int order) {
  const Object* button = session.Find(fmt::format("btOrder{}", order));
  if (!button) throw Stuck(fmt::format("the list does not offer order {}", order));
  farm_hand::ScrollTo(session, button);
  session.Tap(session.PointOf(button));
  session.Wait(0.6f);
  farm_hand::ReadStory(session);
  // Tapping the entry is no proof that it was taken. Without this check StartOrder could play, and
  // ReadOrders could note, a different order.
  const FarmOrder* chosen = Farm::instance->FarmOrders->CurrentFarmOrder;
  if (!chosen || chosen->OrderNumber != order) throw Stuck(fmt::format("order {} cannot be chosen", order));
}

bool LevelBegins(Session& session) {
  return session.WaitUntil([] { return !Farm::instance->IsLive(); }, 3);
}

}  // namespace

void EnterFarm(Session& session) { TapThroughToFarm(session, {"btAccept", "btNoThanks", "btPlay"}); }

void LeaveResults(Session& session) { TapThroughToFarm(session, {"btNoThanks", "formLevelCompleted/btContinue"}); }

void DismissDialog(Session& session) {
  // A modal must be open when this is called. Holding the first one lets the loop stop as soon as
  // another dialog takes its place; that one needs a call of its own.
  const Ref<Dialog> front = Dialogs::Modals.back();
  for (int taps = 0; Dialogs::IsThereAnyVisible() && Dialogs::Modals.back() == front; ++taps) {
    if (taps == 30) throw Stuck(fmt::format("\"{}\" does not close", front->Owner()->Name));
    // Leaving is preferred to accepting. With neither button the round only waits, for a dialog
    // that closes by itself.
    const Button* button = front->EscapeButton ? front->EscapeButton : front->OkButton;
    if (front->Owner() == FarmTutorial::instance->formDialog->Owner()) {
      session.Tap(ScreenSize() * Vec2(0.7f, 0.1f));
    } else if (button) {
      TapIfInReach(session, button->Owner());
    }
    session.Wait(0.4f);
  }
  // One line often leads to the next.
  session.WaitUntil(Dialogs::IsThereAnyVisible, 2);
}

void VisitBook(Session& session) {
  Open(session, "btBook");
  const Object* cover = session.Find("frameBook");
  if (!cover) throw Stuck("the book does not open");
  const frameBook* book = cover->Get<frameBook>();
  const auto& quests = PlayerData().FarmQuests.Quests;
  for (int index = 0; index < std::ssize(quests); ++index) {
    const FarmQuest& quest = quests[static_cast<std::size_t>(index)];
    // Each round either turns one page or presses claim once, then looks at the quest again. The
    // limit of 20 therefore covers the page turns as well.
    for (int taps = 0; quest.Completed && !quest.Claimed; ++taps) {
      if (taps == 20 || Dialogs::Modals.empty() || Dialogs::Modals.back()->Owner() != cover)
        throw Stuck(fmt::format("day {} cannot be claimed", quest.Day));
      // A page holds two quests, the even index on the left. Index 5 is on page 2, right side;
      // from page 0, away is 2, so btNext is pressed twice before the claim.
      if (const int away = index / 2 - book->ActivePageIndex; away != 0) {
        TapIfInReach(session, (away < 0 ? book->btPrior : book->btNext)->Owner());
      } else {
        session.Tap(index % 2 == 0 ? "Left/btClaim" : "Right/btClaim");
      }
      session.Wait(0.4f);
    }
  }
  session.Tap("frameBook/btClose");
  session.Wait(1);
}

std::vector<int> OpenOrders() {
  std::vector<int> orders;
  for (const OrderInfo& order : PlayerData().Orders) {
    if (!order.Locked && !order.Completed()) orders.push_back(order.Order);
  }
  std::ranges::sort(orders);
  return orders;
}

std::vector<int> ListedOrders() {
  if (!PlayerData().EndingCompleted) return OpenOrders();
  std::vector<int> orders;
  for (const OrderInfo& order : PlayerData().Orders) orders.push_back(order.Order);
  std::ranges::sort(orders);
  return orders;
}

void ReadOrders(Session& session, OrderNotes& notes) {
  Open(session, "btOrders");
  for (const int order : ListedOrders()) {
    if (notes.contains(order)) continue;
    Choose(session, order);
    // The entry is created even if no row holds a good, so the order counts as read and is not
    // opened again.
    auto& asked = notes[order];
    for (const FarmOrderProduct* row : Farm::instance->FarmOrders->FarmOrderProducts) {
      if (row->Good) asked[row->Good->Name] = row->Qtde;
    }
  }
  session.Tap("FarmOrders/btClose");
  session.Wait(1);
}

bool StartOrder(Session& session, int order) {
  Open(session, "btOrders");
  Choose(session, order);
  session.Tap("FarmOrders/btPlay");
  return LevelBegins(session);
}

bool StartWaterLevel(Session& session) {
  farm_hand::Deselect(session);
  farm_hand::TapBuilding(session, "WaterWell");
  return LevelBegins(session);
}

}  // namespace game::farm_desk
