#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/form_dialog.h"
#include "core/main.h"
#include "farm/farm.h"
#include "player/session.h"
#include "progression/farm_tutorial.h"

namespace game {

// A game on the farm, with the story told up to some line.
class StorySession : public Session {
 public:
  static constexpr int kWholeStory = 37;

  // `prepare` may change the player's record before the farm is entered.
  explicit StorySession(int linesTold, const std::function<void(PlayerSaveData&)>& prepare = {},
                        SessionOptions options = {})
      : Session(std::move(options)) {
    GoTo("mainmenu");
    auto& told = PlayerData().FarmDialogs;
    for (int line = 1; line <= linesTold; ++line) told.push_back("dialog" + std::to_string(line));
    if (linesTold >= 4) told.push_back("tutorialwater");
    if (linesTold >= 5) told.push_back("tutorialcrop");
    if (prepare) prepare(PlayerData());
    GoTo("farm");
  }

  void Reopen() {
    Restart();
    GoTo("farm");
  }

  // Waits for the next story line, and gives its tag.
  std::string AwaitLine() {
    const formDialog* box = FarmTutorial::instance->formDialog;
    Await("a story line", [box] { return box->IsLive() && !box->Closing && !Main::main->IsUiBlocked(); });
    return box->Tag;
  }

  // The same, and clicks the line away.
  std::string ReadLine() {
    std::string tag = AwaitLine();
    const formDialog* box = FarmTutorial::instance->formDialog;
    while (!box->Closing) {
      Tap(Vec2(ScreenSize().x / 2, 100));
      Wait(0.35f);
    }
    return tag;
  }

  bool StaysQuiet() {
    Wait(1);
    return !WaitUntil(Dialogs::IsThereAnyVisible, 3);
  }
};

}  // namespace game
