/*
 * Takes pictures of the puzzles: the helps, the dialogs of a level from title to results, the
 * backgrounds and the level editor. Most boards are started through Enter, which leaves a level
 * still in play and returns once the new one can be played. Orders are often chosen by what their
 * files hold rather than by number, so the routes keep working when levels are rearranged.
 * Anything that cannot be found or read throws Stuck, which ends the leg.
 */
#include <algorithm>
#include <set>

#include "board/board.h"
#include "board/board_save_load.h"
#include "board/level_file.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "economy/form_shop.h"
#include "editor/board_editor.h"
#include "farm/farm.h"
#include "level/form_help.h"
#include "level/form_level_completed.h"
#include "level/level_tutorial.h"
#include "level/level_ui.h"
#include "platform/base/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "player/board_hand.h"
#include "tour/routes.h"
#include "tour/staging.h"

namespace game::tour {
namespace {

// The files searched by FirstOrder are numbered from 1 up to and including this.
constexpr int kOrders = 100;

void AwaitPlay(Walk& walk) {
  walk.Await("the start's end", [] { return LevelUI::instance->Playing; });
}

void Enter(Walk& walk, int level, bool water = false) {
  // A level still in play has to be left first, with its dialogs closed, and its interface gone
  // before the next one starts.
  if (Board::board && Board::board->IsLive()) {
    Dialogs::CloseModals();
    LevelUI::instance->LeaveLevel();
    walk.Await("the farm", [] { return !LevelUI::instance->IsLive(); });
    walk.Settle();
  }
  board_hand::StartLevel(walk, level, water);
  AwaitPlay(walk);
}

// Order 7 is read from levels/007.txt. A file that is not there is passed on as empty text, so it
// is left to Read to refuse it.
LevelFile ReadOrder(int order) {
  LevelFile level;
  if (const Error error = level.Read(ReadAsset(fmt::format("levels/{:03}.txt", order)).value_or("")))
    throw Stuck(fmt::format("order {} cannot be read: {}", order, *error));
  return level;
}

// The first order whose file passes the test. It reads the files itself: reading a header through the board would
// replace the goals of the level being played.
int FirstOrder(const std::function<bool(const LevelFile&)>& test) {
  for (int order = 1; order <= kOrders; ++order) {
    if (test(ReadOrder(order))) return order;
  }
  throw Stuck("no order is of that kind");
}

// Stops at every help that the level has to give.
void ReadHelp(Walk& walk) {
  formHelp* help = LevelUI::instance->LevelTutorial->formHelp;
  // A level may give several helps in a row or none; the loop ends when 2.5 seconds bring no
  // further one.
  while (walk.WaitUntil([help] { return help->IsLive(); }, 2.5f)) {
    // The picture is named after the last entry in the save's help list, so the list must already
    // hold the help on show.
    walk.Stop(PlayerData().Help.back());
    help->KeepTutorial();
    // Without this wait the loop would find the same help still open and stop at it twice.
    walk.Await("the help's end", [help] { return !help->IsLive(); });
  }
}

void StageVeteran(Walk& walk) {
  PlayerSaveData& data = StageGame(walk, 8);
  for (const LevelPowerUps kind : {LevelPowerUps::Shovel, LevelPowerUps::Whirlwind, LevelPowerUps::Lightning})
    data.PowerUp.push_back({kind, true, 2 - static_cast<int>(kind)});
  // Replaces the whole list, so this is the one help on record when play starts.
  data.Help = {"help_mud"};
}

}  // namespace

void LevelHelp(Walk& walk) {
  StageGame(walk, 1).ShowHelp = true;
  // A set, so an order that also turns up in the searches below is played once: if 14 were the
  // first with ice, it would still be entered a single time.
  std::set<int> orders{1, 2, 3, 7, 8, 14};
  for (const auto total : {&BoardInfo::TotalEarth, &BoardInfo::TotalChain, &BoardInfo::TotalPortalIn,
                           &BoardInfo::TotalRock, &BoardInfo::TotalIce})
    orders.insert(FirstOrder([total](const LevelFile& level) { return level.Info.*total > 0; }));
  orders.insert(FirstOrder(
      [](const LevelFile& level) { return std::ranges::any_of(level.BoardTabs, IsKey, &BoardTabSave::TipoToken); }));
  for (const int order : orders) {
    Enter(walk, order);
    // The limit is explained after a few moves.
    if (order == 2) Board::board->Statistics.Movements = 4;
    ReadHelp(walk);
  }
  Enter(walk, 1, /*water=*/true);
  ReadHelp(walk);
  Dialogs::ShowDialog(LevelUI::instance->LevelTutorial->formHelpBonusPowerup);
  walk.Stop("board-power-ups");
}

void LevelDialogs(Walk& walk) {
  StageVeteran(walk);
  walk.GoTo("farm");
  BoardSaveLoad::Instance().Load(30, false, true);
  // Started from the farm and not through Enter, which returns only when play has begun and the
  // title is gone.
  Farm::instance->PlayLevel(BoardSaveLoad::Instance());
  walk.Await("the title", [] { return LevelUI::instance && LevelUI::instance->LevelStartCanvasGroup->IsLive(); });
  walk.Stop("title", 1.6f);
  AwaitPlay(walk);
  walk.Peek("btLevelMenu", "pause");
  walk.Peek("btLevelBook", "book");
  walk.Peek("btBuyLightning", "buy-power-up");
  walk.Tap("btShovel");
  walk.Stop("aiming", 1.2f);
  walk.Tap("btShovel");
  Dialogs::ShowDialog(LevelUI::instance->formTimeOver);
  walk.Stop("time-over");
  // Too few for the offer, so that buying leads to the shop and the count of missing diamonds.
  PlayerData().Diamonds = 3;
  walk.Tap("btBuy");
  // The shop opens over the offer, which says meanwhile how many diamonds are missing. Closed at once, the shop has
  // slid away while the count is still in sight.
  walk.Wait(0.1f);
  Dialogs::CloseDialog(Main::main->formShop->Owner());
  walk.Stop("missing-diamonds", 1.0f);
  Dialogs::CloseModals();
  Dialogs::ShowDialog(LevelUI::instance->formNoMovesLeft);
  walk.Stop("no-moves");

  Enter(walk, 3);
  // The goals are filled in directly, so the level is won without a move. The nuggets are counted
  // apart from the orders and need their own line.
  Board::board->Objectives->EarthGoldNugget.QtdeCompleted = Board::board->Objectives->EarthGoldNugget.Qtde;
  for (BoardObjective& goal : Board::board->Objectives->Orders) goal.CompleteOrder();
  walk.Await(
      "the results", [] { return LevelUI::instance->formLevelCompleted->btContinue->IsLive(); }, 90);
  // The button is there before it can be pressed; it is ready only when the counting is over.
  walk.Await("the last count", [] { return LevelUI::instance->formLevelCompleted->btContinue->Interactable; });
  walk.Stop("results", 2);
}

void Backgrounds(Walk& walk) {
  StageVeteran(walk);
  for (int background = 1; background <= 10; ++background) {
    // The level must also lie above six times the background's number: for background 2 the search
    // takes the first order that has it and a level of 13 or more.
    Enter(walk, FirstOrder([background](const LevelFile& level) {
            return level.Info.Background == background && level.Info.Level > 6 * background;
          }));
    walk.Stop(fmt::format("background{}", background), 1.5f);
  }
  Enter(walk, 7, /*water=*/true);
  walk.Stop("water");
}

void Editor(Walk& walk) {
  walk.GoTo("editor");
  BoardEditor::instance->Open(30, false);
  walk.Stop("editor", 2);
  walk.Peek("btLoad", "load");
  walk.Peek("btSaveAs", "save");
  walk.Peek("btAddOrder", "new-order");
  walk.Peek("btEditOrder", "order");
  // These two panels have hide buttons of their own, so they are opened and closed by separate
  // taps, and the first is put away before the second opens.
  walk.Tap("btAvailableTokens");
  walk.Stop("colours");
  walk.Tap("btHideTokens");
  walk.Tap("btLevelItems");
  walk.Stop("level-items");
  walk.Tap("btHideLevelItems");
  walk.Peek("btLogs", "logs");
}

}  // namespace game::tour
