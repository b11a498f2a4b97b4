/*
 * Follows plants, animals and hives through their cycle of feeding or watering, waiting and
 * collecting, and checks stock, water, diamonds and status at each stage. Tests set the supplies
 * directly in the player's data, then work through sweeps of a tool across the farm, so one
 * gesture may serve several producers. Collected goods are counted only after a further wait,
 * since they reach the store later than the sweep. Several tests reload the farm halfway, after
 * which items and animals have to be looked up again.
 */
#include "core/dialogs.h"
#include "core/form_dialog.h"
#include "economy/drag_food.h"
#include "economy/drag_water_bucket.h"
#include "farm/camera_zoom.h"
#include "farm/farm_animal.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_item_bee_hive.h"
#include "farm/farm_speed_up.h"
#include "farm/laid_out_farm.h"
#include "farm/store_item.h"
#include "level/level_ui.h"
#include "platform/input/input.h"
#include "player/farm_work.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {

// Adds shortcuts for stock, pens and reloading to the laid out farm.
class Producers : public LaidOutFarm {
 protected:
  // Returns a reference into the player's data, so a test can assign a supply as well as read it.
  static int& Stock(const std::string& good) { return PlayerData().StorageItem(good).qtde; }
  // Places the pen at a fixed 78, 92. The two counts are separate groups, so 3 hungry and 0 fed
  // means three animals that all still need food.
  static FarmItemSave Pen(std::string entry, int hungry, int fed) {
    FarmItemSave record = Saved(std::move(entry), 78, 92);
    record.QtdeAnimalsNotProducing = hungry;
    record.QtdeAnimalsProducing = fed;
    return record;
  }
  static std::vector<FarmAnimal*> Animals(std::string_view pen) {
    std::vector<FarmAnimal*> animals;
    // Looks only at the first pen of that name and leaves out list entries that are no longer
    // live, so the result can be shorter than the pen's own list after a removal.
    for (FarmAnimal* animal : Item(pen)->Owner()->Get<FarmItemAnimalPen>()->AnimalsList) {
      if (animal->IsLive()) animals.push_back(animal);
    }
    return animals;
  }
  // Pointers to items, pens or animals taken before this call must not be used after it, because
  // the farm is entered anew.
  void Reload() {
    session.Restart();
    session.GoTo("farm");
    session.Wait(1);
  }
};

TEST_F(Producers, AToolStaysInReachWhereverItsPlotIsOnTheScreen) {
  Enter({Saved("tomato", 78, 92)});
  for (const Vec2 place : {Vec2(200, 350), Vec2(90, 200), Vec2(900, 640)}) {
    farm_hand::Deselect(session);
    // Pans the farm by pressing on the plot itself and gliding, which brings the plot towards the
    // chosen place on the screen before it is tapped.
    session.MoveTo(farm_hand::PointOf(Item("tomato")));
    session.Press();
    session.Glide(place);
    session.Wait(0.2f);
    session.Release();
    session.Wait(1);
    session.Tap(farm_hand::PointOf(Item("tomato")));
    session.Wait(1);
    EXPECT_TRUE(session.CanReach(Farm::instance->DragWaterBucket->Owner())) << place.x << ", " << place.y;
  }
}

TEST_F(Producers, OneSweepWatersAndOneHarvestsAtEveryZoom) {
  Enter({Saved("tomato", 78, 92), Saved("chamomile", 86, 92), Saved("orange", 86, 100)});
  const std::vector plants{Item("tomato"), Item("chamomile"), Item("orange")};
  int round = 0;
  for (const float zoom : {0.0f, 0.3f, 1.0f}) {
    SCOPED_TRACE(zoom);
    Farm::instance->CameraZoom->CameraZoomControl(zoom);
    session.Wait(1);
    farm_hand::BringIntoView(session, plants[1]->CenterPosition());
    // Sets the store and the local copy to 40 together; the loop below then subtracts each plant's
    // own need from the copy to get the expected remainder.
    int water = PlayerData().FarmSave.Water = 40;
    ASSERT_TRUE(Tend(session, plants));
    for (const FarmItem* plant : plants) water -= plant->StoreItem->Water;
    EXPECT_EQ(PlayerData().FarmSave.Water, water);

    session.Wait(60);
    ASSERT_TRUE(Tend(session, plants));
    session.Wait(8);
    ++round;
    for (const FarmItem* plant : plants) {
      // Stock is never reset between zooms, so the third round expects three harvests of each
      // plant. A harvest lost or doubled at any zoom shows up here.
      EXPECT_EQ(plant->StoreItem->QtdeStored(), round * plant->StoreItem->Produces) << plant->StoreItem->Name;
      EXPECT_EQ(plant->FarmItemStatus, FarmItemStatus::NeedWater);
    }
  }
}

TEST_F(Producers, AWateringCountsOnceAndOnlyWhileTheWaterLasts) {
  Enter({Saved("tomato", 78, 92), Saved("tomato", 86, 92)});
  FarmQuest& quest = PlayerData().FarmQuests.Quests.front();
  quest.FarmQuestItems = {{FarmQuestType::Water, 99, "quest1", "tomato"}};
  PlayerData().FarmSave.Water = 1;
  // The sweep crosses the first plot twice before it gets to the second. The single unit of water
  // goes to the first pass, the second pass must not count for the quest, and nothing is left for
  // the other plot.
  ASSERT_TRUE(Tend(session, {Item("tomato"), Item("tomato"), Item("tomato", 1)}));
  EXPECT_EQ(quest.FarmQuestItems[0].QtdeCompleted, 1);
  EXPECT_EQ(PlayerData().FarmSave.Water, 0);
  EXPECT_EQ(Item("tomato", 1)->FarmItemStatus, FarmItemStatus::NeedWater);
}

TEST_F(Producers, ASavedStageCountsAsFinishedAndTheRestIsWaitedInFull) {
  FarmItemSave crop = Saved("grape", 78, 92), tree = Saved("coconut", 86, 92);
  crop.FarmItemStatus = FarmItemStatus::Status1;
  tree.FarmItemStatus = FarmItemStatus::Watering;
  Enter({crop, tree});
  // The start is fixed once, a second before this line runs, and both measurements share it. The
  // grape has to be measured first: a plant that ripened during an earlier wait would be reported
  // too late.
  const auto secondsUntilRipe = [start = GameTime() - 1, this](const FarmItem* plant) {
    session.Await(
        "a ripe plant", [plant] { return plant->FarmItemStatus == FarmItemStatus::Ready; }, 300);
    return GameTime() - start;
  };
  // The crop was saved a stage further, so about half its time remains. With a Time of 60 that is
  // 30.5 seconds, whereas the tree, saved at watering, needs its full 60.
  EXPECT_NEAR(secondsUntilRipe(Item("grape")), (Item("grape")->StoreItem->Time + 1) / 2.0, 0.5);
  EXPECT_NEAR(secondsUntilRipe(Item("coconut")), Item("coconut")->StoreItem->Time, 0.5);
}

TEST_F(Producers, ASpeedUpRipensAPlantForOneDiamond) {
  Enter({Saved("grape", 78, 92)});
  PlayerData().Diamonds = 5;
  ASSERT_TRUE(Tend(session, {Item("grape")}));
  session.Wait(3);
  Choose(Item("grape"), "btSpeedUp");
  session.Tap("btConfirm");
  session.Wait(1);
  EXPECT_EQ(Item("grape")->FarmItemStatus, FarmItemStatus::Ready);
  // Exactly one diamond goes, whatever growing time was still left after the 3 seconds.
  EXPECT_EQ(PlayerData().Diamonds, 4);
}

TEST_F(Producers, AnimalsEatWhileTheFeedLastsAndAreReadyAfterAReload) {
  Enter({Pen("cow_pen", 3, 0)});
  Stock("cow_feed") = 2;
  // The sweep aims at one cow but feeds others too. With 2 portions for 3 cows, two start
  // producing and the third stays hungry.
  ASSERT_TRUE(Tend(session, Animals("cow_pen")[0]));
  EXPECT_EQ(Stock("cow_feed"), 0);
  EXPECT_EQ(std::ranges::count_if(Animals("cow_pen"), &FarmAnimal::IsProducing), 2);

  Reload();
  // Looked up again after the reload; the animals from before it are gone.
  const auto cows = Animals("cow_pen");
  ASSERT_EQ(std::ranges::count_if(cows, &FarmAnimal::ProductionCompleted), 2);
  ASSERT_TRUE(Tend(session, *std::ranges::find_if(cows, &FarmAnimal::ProductionCompleted)));
  session.Wait(8);
  // One sweep collects from both finished cows, so the milk is twice what a single cow gives.
  EXPECT_EQ(Stock("item_milk"), 2 * Main::main->StoreItems->GetStoreItem("item_milk")->Produces);
  EXPECT_TRUE(std::ranges::all_of(cows, &FarmAnimal::Hungry));
}

TEST_F(Producers, TheLineAboutTheFirstFeedingLetsTheSweepFinish) {
  Enter({Pen("chicken_coop", 3, 0)});
  // Without this entry the first feeding brings up its line again, which opens in the middle of
  // the sweep.
  std::erase(PlayerData().FarmDialogs, "dialog18");
  Stock("chicken_feed") = 4;
  ASSERT_TRUE(Tend(session, Animals("chicken_coop")[0]));
  session.Wait(1);
  // All three chickens ate although the line appeared: 4 portions less 3 leave 1.
  EXPECT_EQ(Stock("chicken_feed"), 1);
  EXPECT_EQ(FarmTutorial::instance->formDialog->Tag, "dialog18");
}

TEST_F(Producers, ARemovedAnimalIsRefundedAndItsSuccessorArrivesHungry) {
  Enter({Pen("pig_pen", 3, 0)});
  auto* pen = Item("pig_pen")->Owner()->Get<FarmItemAnimalPen>();
  Stock("pig_feed") = 3;
  // All three pigs are fed first, so any hungry pig at the end can only be the newcomer.
  ASSERT_TRUE(Tend(session, Animals("pig_pen")[0]));
  session.Wait(1.5f);
  TapAnimal(session, Animals("pig_pen")[0]);
  EXPECT_TRUE(Item("pig_pen")->IsSelected());
  session.Tap("Progress/btRemove");
  session.Tap("btYes");
  session.Wait(1);
  ASSERT_EQ(pen->TotalAnimals(), 2);
  EXPECT_FALSE(pen->SelectedAnimal);
  EXPECT_EQ(PlayerData().Gold, kGold + pen->StoreItemAnimal->Refund());
  // The pen holds three. The first call fills the place of the removed pig, and the second finds
  // the pen full and returns false.
  EXPECT_TRUE(pen->AddAnimal(true));
  EXPECT_FALSE(pen->AddAnimal(true));
  EXPECT_EQ(std::ranges::count_if(Animals("pig_pen"), &FarmAnimal::Hungry), 1);
}

TEST_F(Producers, AHiveTakesOneBeeFeedAndGivesItsHoneyOnce) {
  Enter({Saved("bee_hive", 78, 92)});
  auto* hive = Item("bee_hive")->Owner()->Get<FarmItemBeeHive>();
  const float zoom = Farm::instance->CameraZoom->zoomDistance;
  // Called before any bee feed is put in store, so the call must leave the hive idle.
  hive->StartHoneyProduction();
  EXPECT_FALSE(hive->ProducingHoney);

  Stock("bee_feed") = 3;
  ASSERT_TRUE(Tend(session, {Item("bee_hive")}));
  session.Await(
      "the honey", [hive] { return hive->ProductionCompleted; }, 300);
  EXPECT_NEAR(Farm::instance->CameraZoom->zoomDistance, zoom, 1);
  // The honey is finished but not yet collected. Starting again at this point must not take a
  // second portion, which the stock of 2 out of 3 confirms further down.
  hive->StartHoneyProduction();
  hive->CollectHoney();
  session.Wait(8);
  EXPECT_FALSE(hive->ProductionCompleted);
  EXPECT_EQ(Stock("bee_feed"), 2);

  ASSERT_TRUE(Tend(session, {Item("bee_hive")}));
  Reload();
  ASSERT_TRUE(Tend(session, {Item("bee_hive")}));
  session.Wait(8);
  // Counts both harvests, the one collected directly and the one fetched after the reload.
  // Collecting either twice would give three times the yield.
  EXPECT_EQ(Stock("item_honey"), 2 * Main::main->StoreItems->GetStoreItem("item_honey")->Produces);
}

TEST_F(Producers, AnAnimalsSpeedUpIsChargedOnlyWhileItProduces) {
  Enter({Pen("cow_pen", 2, 0)});
  Stock("cow_feed") = 2;
  PlayerData().Diamonds = 5;
  const auto cows = Animals("cow_pen");
  ASSERT_TRUE(Tend(session, cows[0]));
  for (FarmAnimal* cow : cows) {
    session.Wait(1.5f);
    TapAnimal(session, cow);
    session.Tap("Progress/btSpeedUp");
    session.Wait(1);
    // Lets the second cow finish by itself while its offer is open, so that the confirmation comes
    // too late.
    if (cow == cows[1]) cow->Production.WillComplete = GameTime();
    session.Wait(0.1f);
    Farm::instance->FarmSpeedUp->ConfirmSpeedUp();
    session.Wait(1);
    EXPECT_TRUE(cow->ProductionCompleted);
    // The same number holds for both rounds: the first cow takes the balance from 5 to 4, and the
    // second must leave it there.
    EXPECT_EQ(PlayerData().Diamonds, 4);
  }
}

TEST_F(Producers, HoneyThatFinishesDuringALevelLeavesTheFarmWhole) {
  Enter({Saved("bee_hive", 78, 92), Saved("tomato", 86, 92)});
  auto* hive = Item("bee_hive")->Owner()->Get<FarmItemBeeHive>();
  Stock("bee_feed") = 1;
  hive->StartHoneyProduction();
  const std::string before = SavedItems();

  PlayerData().FarmSave.Water = 7;
  farm_hand::TapBuilding(session, "WaterWell");
  // Once the farm is no longer live the level has taken over, yet the hive's object is still there
  // and its production still runs.
  session.Await("the level", [] { return !Farm::instance->IsLive(); });
  hive->Production.WillComplete = GameTime();
  session.Wait(1);
  EXPECT_TRUE(hive->ProductionCompleted);
  // Finishing the honey in the background must not write an incomplete list of items over the
  // saved one.
  EXPECT_EQ(SavedItems(), before);

  Farm::instance->LevelInterface->BackToFarm();
  session.Wait(3);
  EXPECT_EQ(SavedItems(), before);
}

TEST_F(Producers, OtherFeedStartsNoHoneyAndTheFoodToolLeavesWithItsScene) {
  Enter({Pen("cow_pen", 1, 0), Saved("bee_hive", 78, 84)});
  Stock("cow_feed") = Stock("bee_feed") = 2;
  TapAnimal(session, Animals("cow_pen")[0]);
  session.MoveTo(session.PointOf(Farm::instance->DragFood->Owner()));
  session.Press();
  session.Glide(farm_hand::VisiblePointOf(Item("bee_hive")));
  session.Wait(0.1f);
  // Moves the pointer two more pixels while it is already over the hive, so the tool gets a
  // further movement there and not only the arrival.
  session.Glide(input::MousePosition() + Vec2(2, 0));
  ASSERT_EQ(Farm::instance->MouseOverFarmItem(), Item("bee_hive"));
  EXPECT_EQ(Stock("bee_feed"), 2);

  // The list has to hold the tool first, or its being empty after the scene change would prove
  // nothing.
  ASSERT_FALSE(DragToFarmItem::DragToFarmItemActive.empty());
  session.GoTo("mainmenu");
  EXPECT_TRUE(DragToFarmItem::DragToFarmItemActive.empty());
}

}  // namespace
}  // namespace game
