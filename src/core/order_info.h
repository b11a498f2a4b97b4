#pragma once

#include "core/prelude.h"

namespace game {

struct LevelInfoDifficulty {
  bool Played = false;
  bool Completed = false;

  void Fields(Archive& a);
};

// What the player has done about one customer order.
struct OrderInfo {
  int Order = 0;
  bool WasPlayed = false;
  bool WasCompleted = false;
  LevelInfoDifficulty Levels;
  bool Locked = true;
  bool CollectedXP = false;
  // The best of a win; 0 until there is one.
  int Movements = 0;
  int Time = 0;
  int Score = 0;

  bool Completed() const { return WasCompleted; }
  bool Played() const { return WasPlayed; }
  bool UnlockedAndNotCollectedXP() const { return !Locked && !(WasCompleted && CollectedXP); }
  bool CanShowOrderNow() const { return UnlockedAndNotCollectedXP(); }
  bool AwaitsPay() const { return WasCompleted && !CollectedXP; }
  void SetPlayed(bool played) { Levels.Played = played; }
  // The order counts as won whatever the level's own flag is set to.
  void SetCompleted(bool completed) {
    WasCompleted = true;
    Levels.Completed = completed;
  }
  void Unlock() { WasPlayed = WasCompleted = Locked = CollectedXP = false; }

  void Fields(Archive& a);
};

}  // namespace game
