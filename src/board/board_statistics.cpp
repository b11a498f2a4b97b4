/*
 * Keeps the figures of one play of a level, passes them to an archive by name, and offers two
 * cheat keys that act on the token in focus. The multiplier and the cheats work through
 * Board::board, which must therefore be set.
 */
#include "board/board_statistics.h"

#include "board/board.h"
#include "core/main.h"
#include "platform/input/input.h"
#include "platform/storage/json_record.h"
#include "tokens/token.h"

namespace game {

void BoardStatistics::AddBonusMultiplier() {
  ++BonusMultiplier;
  // Each rise starts the board's multiplier count again from zero.
  Board::board->BonusMultiplierTickCount = 0;
}

void BoardStatistics::Update() {
  Token* token = Board::board->TokenEmFoco;
  if (!token || !Main::main->isCheatEnabled()) return;
  const bool dynamite = input::KeyPressed("Z");
  // When both keys are pressed, Z wins, because dynamite is decided first.
  if (!dynamite && !input::KeyPressed("X")) return;
  // Has to be set before Mata is called, so that the replacement is already known when the token
  // dies.
  token->SpawnAoMorrer = dynamite ? TipoToken::BoardPowerUp_Dynamite : TipoToken::BoardPowerUp_TNTBarrel;
  token->Mata(1, true, false, 0);
}

void BoardStatistics::Fields(Archive& a) {
  a("Matchs", Matchs);
  a("Movements", Movements);
  a("Score", Score);
  a("Gold", Gold);
  a("GoldNugget", GoldNugget);
  a("Bomb", Bomb);
  a("TimePlaying", TimePlaying);
  a("TimePlayingEvenWithoutMoves", TimePlayingEvenWithoutMoves);
  a("BonusMultiplier", BonusMultiplier);
  a("Skipped", Skipped);
  a("MovementsLeftOnLevelCompleted", MovementsLeftOnLevelCompleted);
  a("MovementsOnLevelCompleted", MovementsOnLevelCompleted);
  a("TimeLeftOnLevelCompleted", TimeLeftOnLevelCompleted);
  a("TimeOnLevelCompleted", TimeOnLevelCompleted);
  a("BoughtExtraMoves", BoughtExtraMoves);
  a("BoughtExtraTime", BoughtExtraTime);
  a("QuebrouBigRock", QuebrouBigRock);
  a("CoinsToResetIfRestartLevel", CoinsToResetIfRestartLevel);
}

}  // namespace game
