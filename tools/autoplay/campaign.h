#pragma once

#include <map>
#include <string>
#include <vector>

#include "autoplay/farm_chores.h"

namespace game {

struct CampaignTally {
  // Different orders won, and those won again after the ending.
  int Orders = 0;
  int RepeatedOrders = 0;
  int WaterLevels = 0;
  int Losses = 0;
  int Restarts = 0;
  // With nothing to do but wait, and at chores while every open order asked for something still locked.
  double WaitingSeconds = 0;
  double GrindingSeconds = 0;
  // How many orders had been won when each experience level came.
  std::map<int, int> LevelArrivals;
  // The heap in use at each restart, after quitting and before starting again: all that outlives the game, in MiB.
  std::vector<double> ClosedHeapMiB;
};

// The orders that the record shows won and paid for.
int PaidOrders();

// Plays a new game to its end as a sensible person would: by pointer alone, without cheats, diamonds or purchases,
// farming for the next few orders and for the book's quests, and quitting and coming back every few orders.
class Campaign {
 public:
  // Enters the farm of a session that has just started. One that plays on goes on filling orders after it is finished.
  Campaign(Session& session, std::uint64_t seed, bool playOn = false);

  // The ending has been seen, the highest level reached and every quest day claimed.
  bool IsFinished() const;
  // Does the next thing: reads a line, does a chore, plays a level until it is won, or waits a moment. It throws Stuck
  // when an error has been logged or the game does not go on.
  void Step();
  // Quits, starts the game again and goes back to the farm.
  void Restart();

  const CampaignTally& Tally() const { return tally_; }
  double WaitingShare() const { return tally_.WaitingSeconds / session_.PlayedSeconds(); }
  // JSON objects: where the game stands, and the whole result.
  std::string Progress() const;
  std::string Summary() const;

 private:
  std::optional<Chore> Paperwork();
  std::optional<Chore> Work(const FarmPlan& plan);
  void Attempt(const Chore& chore);
  void Idle();
  bool FillOrder(int order);
  bool FetchWater();
  void WinLevel();

  Session& session_;
  Random random_;
  bool playOn_;
  OrderNotes notes_;
  CampaignTally tally_;
  // Since the last chore that succeeded.
  int failures_ = 0;
  double idleSeconds_ = 0;
};

}  // namespace game
