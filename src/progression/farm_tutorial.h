#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "progression/arrow_help.h"

namespace game {

class ArrowAnchor;
class Dialog;
class FarmItemBase;
class formDialog;
enum class DialogCharacter;

// Tells the farm's story and teaches the farm, one line at a time. Each line is shown once in a game; the tags of
// those that were closed, in the player's record, are all the progress there is. The lines are in story_steps.cpp.
class FarmTutorial : public Component {
 public:
  inline static Ref<FarmTutorial> instance;
  // The line about the barn waits until something has been collected, which clears this.
  inline static bool& NeedWaitForCollect = PerRun<bool>();

  Ref<game::formDialog> formDialog;
  // The illustrated help panels.
  Ref<Dialog> farmTutorialWater, farmTutorialFeedAnimal, farmTutorialCollectFeedAnimal, farmTutorialCrop;
  // Each hangs below an ArrowAnchor, which keeps it at its target.
  Ref<ArrowHelp> ArrowBarn, ArrowBook, ArrowStore;
  Ref<ArrowHelp> ArrowFeedMill, ArrowUpgrade, ArrowOrders, ArrowWater;
  Ref<ArrowHelp> ArrowChickenFeed, ArrowCorn, ArrowChickenCoop, ArrowChicken;
  Ref<ArrowHelp> ArrowTomatoField1, ArrowTomatoField2;
  Ref<ArrowHelp> ArrowFirstOrder, ArrowPlay;
  // An empty object, which is put where the camera is to go.
  Ref<Object> CameraFocus;

  static bool AlreadyShowed(std::string_view tag);

  // Adds the quest days that are due and shows the first step that is due. While the farm is busy it tries again
  // every second.
  void CheckTutorials();
  // Shows the line, and says so, unless it has been shown or another is open or waiting.
  bool CheckDialog(const std::string& tag, DialogCharacter speaker, Action onShow = {}, Action onHide = {});
  void CheckExtraQuestsAndOrders();

  // A line is open, or is waiting for its turn.
  bool IsLineActive() const;

  // The gates of the first harvest.
  bool CanCollectFarmItem() const;
  bool CanWaterNow() const;

  // The steps that belong to one place or moment.
  void CheckBookTutorial();
  bool CheckStoreTutorial();
  void CheckWindMillTutorials();
  void CheckEggsWillBeReadySoonDialog();
  void CheckProductionCompletedChickenTutorial();
  void CheckOrderSelectedTutorial();
  // Its line points at the store, so it waits for the dialogs that cover that.
  void CheckLevelUpTutorial();

  // The first two tomato plots, or as many as the farm has.
  std::vector<FarmItemBase*> TomatoFields() const;
  bool AllTomatosWithWaterAndOneReady() const;
  bool AllTomatosWereCollected() const;
  bool OrderCompleted(int order) const;
  int TotalOrdersCompleted() const;

  // Shows the arrow and opens a hole around its target, which follows it until the line is closed. A line has room
  // for two.
  void Highlight(ArrowHelp* arrow, float arrowDelay = 0);
  // A line is open, and the arrow is left over from another.
  bool Distracts(const ArrowHelp* arrow) const;
  // Records the tag and shows the panel, unless it is recorded already.
  bool ShowPanelOnce(const std::string& tag, Dialog* panel, float delay);

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  bool IsFarmBusy() const;
  void CheckAgainIn(float seconds);
  Routine CheckAfter(float seconds);
  Routine TellLevelUpLine();
  void ShowFirstDueStep();
  void BringIntoView(const ArrowAnchor* anchor);

  std::vector<Ref<ArrowHelp>> highlighted_;
  bool checkPending_ = false;
};

}  // namespace game
