/*
 * Walks through the story as a player meets it, stopping at each line and help panel. FirstDay
 * plays the opening on the farm as it stands, while StoryLines jumps ahead by staging a game,
 * setting the story back to a line and entering the farm. From there the routes bring about what
 * the next lines wait for, such as an open store or an empty water supply. The number of lines
 * read has to match what the game says, since each read waits for a box to come up.
 */
#include "core/dialogs.h"
#include "core/form_dialog.h"
#include "core/main.h"
#include "farm/farm.h"
#include "player/farm_hand.h"
#include "player/farm_work.h"
#include "progression/farm_tutorial.h"
#include "tour/routes.h"
#include "tour/staging.h"

namespace game::tour {
namespace {

// Stops at each of the next lines, under its own tag, and closes it.
void ReadLines(Walk& walk, int count = 1) {
  // Fetched on each call, so the box is that of the tutorial that is current now.
  formDialog* box = FarmTutorial::instance->formDialog;
  while (count-- > 0) {
    // The test for Closing keeps a box that is still going away from the last round from being
    // taken for the next line.
    walk.Await("a story line", [box] { return box->IsLive() && !box->Closing && !Main::main->IsUiBlocked(); });
    // The camera and the arrow take their time.
    walk.Wait(box->Mask->ActiveSelf() ? 1 : 0.2f);
    // Only a line still being written gets this call, ahead of the stop that shows it. The call
    // that ends the round is made in either case.
    if (box->WritingText) box->CloseDialog();
    walk.Stop(box->Tag, 0.35f);
    box->CloseDialogDeQualquerJeito();
  }
}

void ReadPanel(Walk& walk, const Dialog* panel) {
  walk.Await("a help panel", [panel] { return panel->IsLive(); });
  walk.Stop(panel->Owner()->Name, 1.8f);
  walk.Tap("btOk");
}

// The order matters: StageGame tells the whole story, so the story is set back after it, and
// before the farm is entered.
void ResumeAfter(Walk& walk, int line, int level) {
  StageGame(walk, level);
  TellStoryUpTo(line);
  walk.GoTo("farm");
}

void OpenStoreAndRead(Walk& walk) {
  walk.Wait(1);
  walk.Tap("btStore");
  // Read while the store is open; the store is closed only afterwards.
  ReadLines(walk);
  walk.Wait(1);
  walk.CloseDialog();
}

// The farm has the corn, the coop and the chickens already, so each line follows on the last.
void CornAndChickens(Walk& walk) {
  ResumeAfter(walk, 7, 2);
  ReadLines(walk);
  OpenStoreAndRead(walk);
  ReadLines(walk, 2);
  FarmTutorial::NeedWaitForCollect = false;
  ReadLines(walk);

  ResumeAfter(walk, 12, 3);
  FarmTutorial* tutorial = FarmTutorial::instance;
  ReadLines(walk);
  OpenStoreAndRead(walk);
  ReadLines(walk);
  OpenStoreAndRead(walk);
  ReadLines(walk);
  ReadPanel(walk, tutorial->farmTutorialFeedAnimal);
}

}  // namespace

void FirstDay(Walk& walk) {
  walk.GoTo("farm");
  const FarmTutorial* tutorial = FarmTutorial::instance;
  ReadLines(walk, 3);
  walk.Stop("new-farm", 2);
  walk.Peek("btBook", "first-quest");
  ReadLines(walk);
  ReadPanel(walk, tutorial->farmTutorialWater);
  walk.Stop("thirsty-tomatoes", 1.5f);
  // The first tools, with their hints.
  farm_hand::TapItem(walk, farm_hand::ItemsNamed("tomato").at(0));
  walk.StopAtSelection("first-bucket");
  Tend(walk, farm_hand::ItemsNamed("tomato"));
  ReadLines(walk);
  ReadPanel(walk, tutorial->farmTutorialCrop);
  walk.Stop("ripe-tomatoes", 1.5f);
  farm_hand::TapItem(walk, farm_hand::ItemsNamed("tomato").at(0));
  walk.StopAtSelection("first-sickle");
  Tend(walk, farm_hand::ItemsNamed("tomato"));
  ReadLines(walk);
  walk.Wait(1);
  farm_hand::TapBuilding(walk, "OrderBoard");
  walk.Stop("first-order");
  walk.Tap("btOrder1");
  ReadLines(walk);
  walk.Stop("play-arrow", 1.5f);
}

void StoryLines(Walk& walk) {
  CornAndChickens(walk);

  ResumeAfter(walk, 17, 3);
  FarmTutorial::instance->CheckEggsWillBeReadySoonDialog();
  ReadLines(walk);
  walk.Wait(1);
  FarmTutorial::instance->CheckProductionCompletedChickenTutorial();
  ReadLines(walk);
  PlayerData().StorageItem("chicken_feed").qtde = 0;
  ReadPanel(walk, FarmTutorial::instance->farmTutorialCollectFeedAnimal);
  ReadLines(walk);
  walk.Wait(1);
  farm_hand::TapBuilding(walk, "Mill");
  ReadLines(walk);

  // The flag goes in after StageGame, which replaces the player, and before the farm is entered.
  StageGame(walk, kTopLevel).NeedShowEnding = true;
  TellStoryUpTo(21);
  walk.GoTo("farm");
  constexpr int kEndingLines = 4;
  // 37 - 21 = 16 story lines are left, and the four of the ending make 20.
  ReadLines(walk, kStoryLines - 21 + kEndingLines);
  PlayerData().FarmSave.Water = 0;
  ReadLines(walk);
  // Taken by reference, so that the marks land in the record and not in a copy.
  for (FarmQuest& quest : PlayerData().FarmQuests.Quests) quest.Completed = quest.Claimed = true;
  ReadLines(walk);
  for (const char* remark : {"storagefull", "finishwatertomato", "finishcollecttomato"}) {
    walk.Wait(1);
    // Shown directly by name, without bringing about the state that each remark is about.
    FarmTutorial::instance->formDialog->Show(remark, DialogCharacter::Sam);
    ReadLines(walk);
  }
}

}  // namespace game::tour
