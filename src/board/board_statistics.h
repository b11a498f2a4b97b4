#pragma once

#include "core/prelude.h"

namespace game {

// What has happened in the level being played. It is never saved.
struct BoardStatistics {
  // Coins that are credited but still flying to the counter.
  inline static float& CoinsAnimating = PerRun<float>();

  // Lines, valid moves and board power-ups made.
  int Matchs = 0;
  int Movements = 0;
  int Bomb = 0;
  int Score = 0;
  // Coins of coin rewards, and finds of nuggets or golden coins.
  int Gold = 0;
  int GoldNugget = 0;
  // Seconds since the first move, and since the start.
  float TimePlaying = 0;
  float TimePlayingEvenWithoutMoves = 0;
  float BonusMultiplier = 1;
  bool Skipped = false;
  int MovementsLeftOnLevelCompleted = 0;
  int MovementsOnLevelCompleted = 0;
  int TimeLeftOnLevelCompleted = 0;
  int TimeOnLevelCompleted = 0;
  bool BoughtExtraMoves = false;
  bool BoughtExtraTime = false;
  bool QuebrouBigRock = false;
  int CoinsToResetIfRestartLevel = 0;

  // A line raises the multiplier, which falls back after three seconds without one.
  void AddBonusMultiplier();
  // Reads the cheat keys that turn the focused token into a power-up.
  void Update();
  void Fields(Archive& a);
};

}  // namespace game
