/*
 * Counts starts and events across runs and shows the rating dialog when enough have gathered. Each
 * LogStart or LogEvent goes through Save, where Decide may raise NeedShowRateScreen; the routine
 * CheckRateScreen waits for a fitting moment to act on it. The static methods work through the one
 * instance.
 */
#include "services/rate_control.h"

#include <algorithm>

#include "core/main.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "services/form_rate.h"
#include "services/links.h"
#include "services/store_links.h"

namespace game {
namespace {

int StoredCount(std::string_view key) {
  // The bounds turn a negative stored value into 0 and leave room below the limit of int for
  // further counting.
  constexpr int kMost = 1'000'000'000;
  return std::clamp(Prefs().GetInt(key), 0, kMost);
}

}  // namespace

void RateControl::OnCreate() {
  if (instance) return;
  instance = this;
  Object* holder = Instantiate("formRate", {.Parent = Main::main->Canvas});
  holder->SetSiblingIndex(0);
  formRate = holder->GetInChildren<game::formRate>();

  // The counters have to be read before LogStart, whose save would otherwise overwrite the stored
  // ones with zeros.
  EventCount = StoredCount("EventCount");
  StartCount = StoredCount("StartCount");
  ShowCount = StoredCount("ShowCount");
  LastVersionRated = Prefs().GetString("LastVersionRated");
  // A new version no longer matches the stored one, so an earlier refusal lapses.
  DontAsk = Prefs().GetInt("DontAsk") == 1 && LastVersionRated == Main::main->Version();
  LogStart();
  StartRoutine(CheckRateScreen());
}

void RateControl::OnUpdate() {
  // A second component returns early from OnCreate and may have no form, hence the first test.
  if (formRate && Main::main->isCheatEnabled() && input::KeyPressed("R")) formRate->Show();
}

void RateControl::LogEvent() {
  if (!instance) return;
  ++instance->EventCount;
  instance->Save();
}

void RateControl::LogStart() {
  if (!instance) return;
  ++instance->StartCount;
  instance->Save();
}

// With the default values the third start makes the question due, and after that every eighth.
// When events and starts are due together, the events go first and the starts are met at the next
// Save.
void RateControl::Decide() {
  if (EventCount == EventsToShow) {
    EventCount = 0;
    NeedShowRateScreen = true;
  } else if (StartCount >= (ShowCount == 0 ? StartsToShowFirstTime : StartsToShowSecondTimeTime)) {
    ++ShowCount;
    StartCount = 0;
    NeedShowRateScreen = true;
  }
}

void RateControl::Save() {
  // With DontAsk set the counters are still stored, but nothing becomes due.
  if (!DontAsk) Decide();
  Preferences& prefs = Prefs();
  prefs.SetInt("EventCount", EventCount);
  prefs.SetInt("StartCount", StartCount);
  prefs.SetInt("DontAsk", DontAsk ? 1 : 0);
  prefs.SetInt("ShowCount", ShowCount);
  prefs.SetString("LastVersionRated", LastVersionRated);
}

bool RateControl::CanBeRated() { return !RatingLink(Main::main->Config, iOSVersion()).empty(); }

Routine RateControl::CheckRateScreen() {
  for (;;) {
    // The request is not lost in an ignored scene or behind other UI; it stays set and is tested
    // again each second.
    const bool ignored = UseIgnoreLevelsList && std::ranges::count(LevelsToIgnore, ActiveSceneName()) > 0;
    // An edition that opens no page for ratings keeps counting, but never asks.
    if (NeedShowRateScreen && !ignored && !Main::main->IsUiBlocked() && CanBeRated()) {
      // Turning the list off thus lasts for one question only.
      UseIgnoreLevelsList = true;
      formRate->Show();
      NeedShowRateScreen = false;
    }
    co_await Seconds(1);
  }
}

int RateControl::iOSVersion() { return MajorVersion(CurrentHost().System().OperatingSystem); }

void RateControl::RateNow() {
  // An edition without a store page for ratings opens nothing, and is still not asked again.
  const GameConfig& config = Main::main->Config;
  // An edition with a rating page but a missing setting yields an empty link, and the player gets
  // the notice for that.
  if (HasRatingPage(config.Publisher)) OpenConfiguredLink(RatingLink(config, iOSVersion()));
  if (!instance) return;
  instance->DontAsk = true;
  instance->Save();
}

void RateControl::ShowMoreGames() {
  const GameConfig& config = Main::main->Config;
  if (config.Publisher == Publisher::iOSFree || config.Publisher == Publisher::iOSFull) LogInfo("More Games iOS");
  OpenConfiguredLink(MoreGamesLink(config));
}

}  // namespace game
