/*
 * Adds up played seconds by screen and by front dialog. Tick credits the time since the previous
 * call to the names noted then, and notes the current ones; Json prints both sums.
 */
#include "autoplay/scene_clock.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "core/dialogs.h"
#include "farm/farm.h"
#include "level/level_ui.h"
#include "platform/scene/scenes.h"

namespace game {
namespace {

std::string Seconds(const std::map<std::string, double>& seconds) {
  std::vector<std::string> fields;
  fields.reserve(seconds.size());
  for (const auto& [name, value] : seconds) fields.push_back(fmt::format(R"("{}":{:.0f})", name, value));
  // The doubled braces print as single ones, so an empty map gives a pair of braces.
  return fmt::format("{{{}}}", fmt::join(fields, ","));
}

}  // namespace

std::string SceneClock::Screen() {
  const std::string& scene = ActiveSceneName();
  // The farm's object is switched off while a level is played over it.
  if (scene == "farm" && LevelUI::instance && LevelUI::instance->IsLive() &&
      !(Farm::instance && Farm::instance->IsLive()))
    return "level";
  return scene;
}

std::string SceneClock::Dialog() {
  return Dialogs::IsThereAnyVisible() && Dialogs::Modals.back() ? Dialogs::Modals.back()->Owner()->Name : "";
}

void SceneClock::Tick(double playedSeconds) {
  // A negative last_ means no tick yet. Ticks at 10 on the farm, 25 on a level and 30 give farm 15
  // and level 5.
  if (last_ >= 0) {
    screens_[screen_] += playedSeconds - last_;
    if (!dialog_.empty()) dialogs_[dialog_] += playedSeconds - last_;
  }
  last_ = playedSeconds;
  screen_ = Screen();
  dialog_ = Dialog();
}

std::string SceneClock::Json() const {
  // Two members without braces around them, for the caller to place inside an object.
  return fmt::format(R"("Screens":{},"Dialogs":{})", Seconds(screens_), Seconds(dialogs_));
}

}  // namespace game
