/*
 * Sells more moves or more time for diamonds when a level has run out. The purchase is shared, and
 * each form supplies its own extension. The routines run on the main object, so the counting goes
 * on while the dialog closes.
 */
#include "level/extension_offer.h"

#include "board/board.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "level/level_ui.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"

namespace game {
namespace {

constexpr int kExtraMoves = 5;
constexpr int kExtraSeconds = 30;

}  // namespace

void ExtensionOffer::Buy() {
  // The button is still there while the dialog slides away.
  if (Owner()->Get<Dialog>()->IsClosing()) return;
  // With too few diamonds nothing is charged and the dialog stays open for another try.
  if (PlayerData().Diamonds < kPrice) {
    LevelUI::instance->ShowInAppStore();
    Main::main->StartRoutine(ShowMissingDiamonds());
    return;
  }
  PlayerData().Diamonds -= kPrice;
  PlaySound("sfx_use_coin");
  PlaySound("sfx-coins");
  Dialogs::CloseDialog(Owner());
  Extend();
}

Routine ExtensionOffer::ShowMissingDiamonds() {
  // The button stays off until the message has gone, so that two runs cannot overlap. It also
  // blocks buying for those 1.5 seconds.
  btBuy->Interactable = false;
  tween::Scale(Coin, {0, 0, 1}, 0.2f);
  PlaySound("sfx-needmorecoins");
  labelNeedMoreCoins->Set(Format(Translate("needmorediamonds"), kPrice - PlayerData().Diamonds));
  NeedMoreCoins->SetScale({0, 0, 1})->SetActive(true);
  tween::Scale(NeedMoreCoins, 1, 0.5f).SetEase(Ease::OutBack);
  co_await Seconds(1);
  tween::Scale(NeedMoreCoins, {0, 0, 1}, 0.5f).SetEase(Ease::InBack);
  co_await Seconds(0.5f);
  NeedMoreCoins->SetActive(false);
  tween::Scale(Coin, 1, 0.3f).SetEase(Ease::OutBack);
  btBuy->Interactable = true;
}

void formOutOfMoves::Extend() {
  Main::main->StartRoutine(Plus5Moves());
  Board::board->Statistics.BoughtExtraMoves = true;
}

// Counts the bought moves in one at a time, so that the label ticks up.
Routine formOutOfMoves::Plus5Moves() {
  co_await Seconds(0.5f);
  // Play resumes before the moves are counted in, which takes another 5 times 0.1 seconds.
  LevelUI::instance->Playing = true;
  for (int move = 0; move < kExtraMoves; ++move) {
    ++Board::board->Info->MovementsLimit;
    PlaySound("sfx-results-number-increase");
    co_await Seconds(0.1f);
  }
}

void formOutOfTime::Extend() {
  Main::main->StartRoutine(Plus30Seconds());
  Board::board->Statistics.BoughtExtraTime = true;
  Board::board->LastMovementTickCount = -1;
}

Routine formOutOfTime::Plus30Seconds() {
  co_await Seconds(0.5f);
  LevelUI::instance->Playing = true;
  Board::board->Info->BuyingTime = true;
  // Sets the clock to the old limit, so that the whole purchase is left: at 60.4 of 60 seconds it
  // goes back to 60, and the limit rises to 90.
  Board::board->Statistics.TimePlaying = static_cast<float>(Board::board->Info->TimeLimit);
  for (int second = 0; second < kExtraSeconds; ++second) {
    ++Board::board->Info->TimeLimit;
    PlaySound("sfx-results-number-increase");
    co_await Seconds(0.025f);
  }
  // The flag covers just the counting, 30 steps of 0.025 or about 0.75 seconds.
  Board::board->Info->BuyingTime = false;
}

}  // namespace game
