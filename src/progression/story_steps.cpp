// The farm's story as data: the chain that the tutorial check walks, and the steps that belong to one place.

#include <algorithm>
#include <functional>
#include <span>

#include "core/dialogs.h"
#include "core/form_dialog.h"
#include "core/main.h"
#include "economy/frame_store.h"
#include "economy/frame_store_tab.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_base.h"
#include "farm/store_item.h"
#include "farm/store_items.h"
#include "progression/arrow_anchor.h"
#include "progression/farm_tutorial.h"
#include "progression/farm_ui.h"
#include "progression/quest_schedule.h"

namespace game {

namespace {

using enum DialogCharacter;
using T = FarmTutorial;
using Condition = std::function<bool()>;
using Effect = std::function<void()>;

struct Step {
  std::string Tag;
  DialogCharacter Speaker;
  Condition Due;
  Effect WhenShown = {};
  Effect WhenClosed = {};
  // A step with a help panel shows that in place of a line.
  Ref<Dialog> T::*Panel = nullptr;
};

FarmTutorial& Tutorial() { return *FarmTutorial::instance; }

// Conditions.

bool Always() { return true; }
bool EndingDue() { return PlayerData().NeedShowEnding; }
bool TomatoesRipe() { return Tutorial().AllTomatosWithWaterAndOneReady(); }
bool TomatoesPicked() { return Tutorial().AllTomatosWereCollected(); }
bool CollectedSince() { return !FarmTutorial::NeedWaitForCollect; }
bool OutOfChickenFeed() { return PlayerData().StorageItem("chicken_feed").qtde < 1; }
bool AllQuestsClaimed() { return PlayerData().FarmQuests.Claimed(22) && PlayerData().FarmQuests.AllClaimed(); }
bool NoCollectPanelYet() { return !FarmTutorial::AlreadyShowed("farmTutorialCollectFeedAnimal"); }
bool WellIsDry() { return PlayerData().FarmSave.Water <= 0 && !PlayerData().FarmSave.AlreadyShowedHowToGetWater; }

Condition After(const char* tag, Condition also = Always) {
  return [tag, also] { return FarmTutorial::AlreadyShowed(tag) && also(); };
}

Condition FromLevel(int level) {
  return [level] { return PlayerData().XPLevel >= level; };
}

Condition AtLevel(int level) {
  return [level] { return PlayerData().XPLevel == level; };
}

Condition OnFarm(const char* entry) {
  return [entry] { return Main::main->StoreItems->GetStoreItem(entry)->QtdeBoughtOnFarm() > 0; };
}

// Effects.

Effect Highlight(Ref<ArrowHelp> T::*arrow, float delay = 0) {
  return [arrow, delay] { Tutorial().Highlight(Tutorial().*arrow, delay); };
}

Effect Point(Ref<ArrowHelp> T::*arrow) {
  return [arrow] { (Tutorial().*arrow)->Show(); };
}

Effect Hide(Ref<ArrowHelp> T::*arrow) {
  return [arrow] { (Tutorial().*arrow)->Hide(); };
}

Effect Both(Effect first, Effect second) {
  return [first, second] {
    first();
    second();
  };
}

Effect OpenPanel(const char* tag, Ref<Dialog> T::*panel) {
  return [tag, panel] { Tutorial().ShowPanelOnce(tag, Tutorial().*panel, 1); };
}

Effect InStore(Ref<frameStoreTab> frameStore::*tab, Ref<ArrowHelp> T::*arrow) {
  return [tab, arrow] {
    frameStore* store = Farm::instance->frameStore;
    store->ShowTab(store->*tab);
    (store->*tab)->Select();
    Tutorial().Highlight(Tutorial().*arrow);
  };
}

// Each tomato plot in that state gets an arrow, which the plot takes away when its state changes.
Effect PointAtTomatoes(FarmItemStatus status, ArrowType kind) {
  return [status, kind] {
    const auto fields = Tutorial().TomatoFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      FarmItem* plot = fields[i]->FarmItem;
      if (plot->FarmItemStatus != status) continue;
      ArrowHelp* arrow = i == 0 ? Tutorial().ArrowTomatoField1 : Tutorial().ArrowTomatoField2;
      ArrowAnchor::Of(arrow)->Target = plot->Owner();
      arrow->Show(1, kind);
      plot->ArrowPointingTo = arrow;
    }
  };
}

void BringTheBook() {
  Farm::instance->FarmUI->ShowBook();
  quest_schedule::Release(1);
}

// The line comes again when the game was left while it was open; its order must not.
void UnlockFirstOrder() {
  if (PlayerData().OrderToUnlock == 0) Main::main->player().UnlockOrders(1);
  Main::main->Save();
}

void WaitForCollect() { FarmTutorial::NeedWaitForCollect = true; }
void CheckAgain() { Tutorial().CheckTutorials(); }
void PlayFinale() { PlaySound("sfx_ending"); }

void EndTheStory() {
  Tutorial().ArrowBook->Show(1);
  PlayerData().NeedShowEnding = false;
  PlayerData().EndingCompleted = true;
}

// clang-format off

// The first step that is due, and has not been shown, is the next.
const Step kChain[] = {
  // tag              speaker  due when                                   when shown, and when closed
  {"dialog1",          Vessa,  Always},
  {"dialog2",          Sam,    Always},
  {"dialog3",          Vessa,  Always,                                    BringTheBook},
  {"tutorialwater",    {},     After("dialog4"),                          {}, {}, &T::farmTutorialWater},
  {"dialog5",          Sam,    After("dialog4", TomatoesRipe),            PointAtTomatoes(FarmItemStatus::Ready, ArrowType::Collect)},
  {"tutorialcrop",     {},     After("dialog5"),                          {}, {}, &T::farmTutorialCrop},
  {"dialog6",          Vessa,  After("dialog5", TomatoesPicked),          Both(Highlight(&T::ArrowOrders, 1), UnlockFirstOrder)},
  {"dialog10",         Vessa,  After("dialog9", OnFarm("corn")),          Both(Highlight(&T::ArrowBook), Highlight(&T::ArrowOrders)),
                                                                          Both(Hide(&T::ArrowBook), Hide(&T::ArrowOrders))},
  {"dialog11",         Sam,    After("dialog10"),                         Both(WaitForCollect, Highlight(&T::ArrowBook)), Hide(&T::ArrowBook)},
  {"dialog12",         Vessa,  After("dialog11", CollectedSince),         Highlight(&T::ArrowBarn), Hide(&T::ArrowBarn)},
  {"dialog15",         Vessa,  After("dialog14", OnFarm("chicken_coop")), Both(Hide(&T::ArrowChickenCoop), Highlight(&T::ArrowStore)),
                                                                          Hide(&T::ArrowStore)},
  {"dialog17",         Sam,    After("dialog16", OnFarm("chicken")),      {}, OpenPanel("farmTutorialFeedAnimal", &T::farmTutorialFeedAnimal)},
  {"dialog20",         Sam,    OutOfChickenFeed,                          Highlight(&T::ArrowFeedMill)},
  {"dialog22",         Sam,    FromLevel(5),                              Highlight(&T::ArrowUpgrade)},
  {"dialog23",         Vessa,  FromLevel(6)},
  {"dialog24",         Sam,    FromLevel(8)},
  {"dialog25",         Sam,    FromLevel(9)},
  {"dialog26",         Vessa,  FromLevel(10)},
  {"dialog27",         Vessa,  FromLevel(11)},
  {"dialog28",         Sam,    FromLevel(12)},
  {"dialog29",         Vessa,  FromLevel(13)},
  {"dialog30",         Vessa,  FromLevel(14)},
  {"dialog31",         Vessa,  FromLevel(15),                             {}, CheckAgain},
  {"dialog32",         Sam,    FromLevel(15),                             Highlight(&T::ArrowUpgrade)},
  {"dialog33",         Sam,    FromLevel(16)},
  {"dialog34",         Vessa,  FromLevel(17)},
  {"dialog35",         Sam,    FromLevel(18)},
  {"dialog36",         Vessa,  FromLevel(19)},
  {"dialog37",         Sam,    FromLevel(20)},
  {"gameend_1",        Sam,    EndingDue,                                 PlayFinale},
  {"gameend_2",        Vessa,  EndingDue},
  {"gameend_3",        Vessa,  EndingDue},
  {"help_freeorders",  Vessa,  EndingDue,                                 {}, EndTheStory},
  {"dialog_allquests", Vessa,  AllQuestsClaimed},
};

// These are tried only from the place that they are about.
const Step kBookClosed[] = {
  {"dialog4",      Sam,   After("dialog3"),             PointAtTomatoes(FarmItemStatus::NeedWater, ArrowType::Water)},
};
const Step kOrderSelected[] = {
  {"dialog7",      Vessa, After("dialog6"),             Hide(&T::ArrowFirstOrder), Point(&T::ArrowPlay)},
};
const Step kLevelUpClosed[] = {
  {"dialog8",      Sam,   After("dialog7", AtLevel(2)), Highlight(&T::ArrowStore)},
  {"dialog13",     Vessa, AtLevel(3),                   Highlight(&T::ArrowStore)},
};
const Step kStoreOpened[] = {
  {"dialog9",      Vessa, After("dialog8"),             InStore(&frameStore::Crops, &T::ArrowCorn)},
  {"dialog14",     Sam,   After("dialog13"),            InStore(&frameStore::Animals, &T::ArrowChickenCoop)},
  {"dialog16",     Vessa, After("dialog15"),            InStore(&frameStore::Animals, &T::ArrowChicken)},
};
const Step kAnimalFed[] = {
  {"dialog18",     Sam,   After("dialog17")},
};
const Step kProductReady[] = {
  {"dialog19",     Sam,   NoCollectPanelYet,            {}, OpenPanel("farmTutorialCollectFeedAnimal", &T::farmTutorialCollectFeedAnimal)},
};
const Step kMillSelected[] = {
  {"dialog21",     Sam,   After("dialog20"),            Highlight(&T::ArrowChickenFeed)},
};
const Step kEveryFrame[] = {
  {"watercollect", Vessa, WellIsDry,                    Highlight(&T::ArrowWater, 1)},
};

// clang-format on

// Shows the first of the steps that can be shown, and tells whether there was one.
bool Try(std::span<const Step> steps) {
  FarmTutorial* tutorial = FarmTutorial::instance;
  return std::ranges::any_of(steps, [tutorial](const Step& step) {
    if (!step.Due()) return false;
    if (step.Panel) return tutorial->ShowPanelOnce(step.Tag, tutorial->*step.Panel, 0);
    return tutorial->CheckDialog(step.Tag, step.Speaker, {tutorial, step.WhenShown}, {tutorial, step.WhenClosed});
  });
}

}  // namespace

void FarmTutorial::ShowFirstDueStep() {
  // The first day's reward is what lifts a new player to level 2, where the story goes on.
  const FarmQuests& quests = PlayerData().FarmQuests;
  if (PlayerData().XPLevel == 1 && quests.Completed(1) && !quests.Claimed(1)) ArrowBook->Show();

  // A quick player opens the store through the hole of the line that sends them there, too early for its own line.
  if (!Try(kChain) && Farm::instance->frameStore->Visible) CheckStoreTutorial();
}

void FarmTutorial::CheckBookTutorial() { Try(kBookClosed); }

void FarmTutorial::CheckOrderSelectedTutorial() { Try(kOrderSelected); }

bool FarmTutorial::CheckStoreTutorial() { return Try(kStoreOpened); }

// The second's grace lets the same sweep feed the rest of the pen.
void FarmTutorial::CheckEggsWillBeReadySoonDialog() {
  tween::After(1, {this, [] { Try(kAnimalFed); }});
}

void FarmTutorial::CheckProductionCompletedChickenTutorial() { Try(kProductReady); }

void FarmTutorial::CheckWindMillTutorials() {
  ArrowFeedMill->Deactivate();
  Try(kMillSelected);
}

void FarmTutorial::CheckLevelUpTutorial() { StartRoutine(TellLevelUpLine()); }

Routine FarmTutorial::TellLevelUpLine() {
  co_await NextFrame{};
  while (IsFarmBusy()) co_await NextFrame{};
  Try(kLevelUpClosed);
}

void FarmTutorial::OnUpdate() { Try(kEveryFrame); }

// Arrows are not saved: a game that was left early gets its lead back here.
void FarmTutorial::OnStart() {
  if (AlreadyShowed("dialog3") && !AlreadyShowed("dialog4")) ArrowBook->Show(1);
  if (AlreadyShowed("dialog6") && !OrderCompleted(1)) ArrowOrders->Show(1);
}

}  // namespace game
