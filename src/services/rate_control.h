#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

class formRate;

// Counts starts and won levels in the preferences, and now and then asks the player to rate the game.
class RateControl : public Component {
 public:
  // The first one of the run; any other does nothing.
  inline static Ref<RateControl> instance;

  int EventsToShow = 10;
  int StartsToShowFirstTime = 3;
  int StartsToShowSecondTimeTime = 8;
  // The scenes in which the question waits.
  std::vector<std::string> LevelsToIgnore;
  int EventCount = 0;
  int StartCount = 0;
  // It outlasts the run only while the version is LastVersionRated.
  bool DontAsk = false;
  // How often the starts have made the question due.
  int ShowCount = 0;
  std::string LastVersionRated;
  Ref<game::formRate> formRate;
  bool UseIgnoreLevelsList = true;
  bool NeedShowRateScreen = false;

  static void LogEvent();
  static void LogStart();
  // Opens the edition's page for ratings, and asks no more in this run.
  static void RateNow();
  static void ShowMoreGames();
  static int iOSVersion();
  // The edition opens a page where the game can be rated.
  static bool CanBeRated();

  // Decides whether the question is due, and stores the counters.
  void Save();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Decide();
  Routine CheckRateScreen();
};

}  // namespace game
