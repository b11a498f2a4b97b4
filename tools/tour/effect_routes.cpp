#include "board/board.h"
#include "core/main.h"
#include "level/hint_arrow.h"
#include "level/level_ui.h"
#include "player/board_hand.h"
#include "tour/drawn_level.h"
#include "tour/routes.h"
#include "tour/staging.h"

namespace game::tour {
namespace {

using board_hand::Cell;

// The key waits above the cell that the shovel digs out, and the two explosives lie side by side.
const Drawing kEffects{
    "????????L", "?????????", "?????????", "?????????", "?????????", "?????????", "????K????", "?DB??????",
};
constexpr Cell kUnderTheKey{5, 8}, kDynamite{2, 8}, kBomb{3, 8}, kStruck{7, 2};

// The spring is on the second row, and a wall of mud stands between it and the well.
const Drawing kChannel{
    "??~??????", "??~??????", "??~??????", "??~??????", "??~??????", "??~??????", "??~?W????",
};
constexpr Cell kInTheWall{3, 2};

void Use(Walk& walk, std::string_view tool, Cell cell, const std::string& name, float seconds) {
  walk.Tap(tool);
  // The screen darkens behind the board first, and a bubble says what to do.
  walk.Stop(name + "-aimed", 1.2f);
  walk.Tap(board_hand::PointOf(cell));
  walk.Stop(name, seconds);
}

void Effects(Walk& walk) {
  LevelFile level = DrawnLevel(kEffects, 30);
  level.Objetives = {.Orders = level.Objetives.Orders};
  PlayDrawn(walk, level);
  walk.Await("the hint", [] { return LevelUI::instance->HintArrow->Owner()->ActiveSelf(); });
  walk.Stop("hint", 0.6f);

  Use(walk, "btShovel", kUnderTheKey, "shovel", 0.4f);
  walk.Await("the key's flight", [&walk] { return walk.Find("KeyFound") != nullptr; });
  walk.Stop("key-to-lock", 0.6f);
  walk.Wait(3);
  board_hand::Swap(walk, kDynamite, kBomb);
  walk.Stop("explosion", 0.25f);
  walk.Stop("chained-explosion", 0.35f);
  walk.Wait(3);
  Use(walk, "btLightning", kStruck, "lightning", 0.1f);
  walk.Wait(3);
  walk.Tap("btWhirlwind");
  walk.Await("the whirlwind", [] { return Board::board->FazendoShuffle; });
  walk.Stop("whirlwind", 0.5f);
  walk.Await("the shuffle's end", [] { return !Board::board->FazendoShuffle; });
  walk.Wait(2);

  for (BoardObjective& goal : Board::board->Objectives->Orders) goal.CompleteOrder();
  walk.Stop("completed", 1.5f);
}

void Water(Walk& walk) {
  LevelFile level = DrawnLevel(kChannel, 1, /*water=*/true);
  level.Info.WaterSource = true;
  level.Info.WaterSourceRow = 2;
  PlayDrawn(walk, level);
  walk.Stop("spring", 1.5f);
  // Whatever the lightning strikes in the mud clears it.
  Use(walk, "btLightning", kInTheWall, "lightning-on-mud", 0.3f);
  walk.Stop("water-flowing", 2.5f);
}

}  // namespace

void BoardEffects(Walk& walk) {
  PlayerSaveData& data = StageGame(walk, 12);
  for (const LevelPowerUps kind : {LevelPowerUps::Shovel, LevelPowerUps::Whirlwind, LevelPowerUps::Lightning})
    data.PowerUp.push_back({kind, true, 3});
  data.ShowHint = true;
  Effects(walk);
  Water(walk);
}

}  // namespace game::tour
