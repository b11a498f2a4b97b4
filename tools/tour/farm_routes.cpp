/*
 * Takes pictures of the farm in its many states: the land at two levels, plots and animals at
 * work, selections at the screen's edges, the stores and the book. Each route stages a save first
 * and enters the farm with it, then works by taps, drags and direct calls, stopping where a
 * picture is due. Items are picked by kind and index, so the pictures rest on the order in which
 * the staged farm lists them. An index past the end throws from at(), which is not Stuck and so
 * ends the whole tour, not just the leg.
 */
#include <algorithm>

#include "core/dialogs.h"
#include "core/main.h"
#include "economy/farm_storage_product_info.h"
#include "economy/new_item_unlocked.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_animal.h"
#include "platform/shop/adverts.h"
#include "platform/shop/purchases.h"
#include "player/farm_hand.h"
#include "player/farm_trade.h"
#include "player/farm_work.h"
#include "progression/farm_level_up.h"
#include "progression/frame_book.h"
#include "tour/routes.h"
#include "tour/staging.h"

namespace game::tour {
namespace {

// Reports every advert as loaded and as a video, whatever its name, so the shop can offer them
// with no advert network behind it.
struct ReadyAdverts : Adverts {
  bool IsReady(std::string_view) const override { return true; }
  bool IsVideo(std::string_view) const override { return true; }
};

// One price text for every product, so the shop has prices to show with no store to ask.
struct PricedPurchases : Purchases {
  std::optional<std::string> PriceText(std::string_view) const override { return "1.99"; }
};

void EnterFarm(Walk& walk, int level) {
  StageGame(walk, level);
  walk.GoTo("farm");
}

// The index counts from 0 among the items of that kind. The old selection is dropped first, so
// what the stop shows comes from this tap alone.
void Select(Walk& walk, std::string_view entry, int index, const std::string& name) {
  farm_hand::Deselect(walk);
  farm_hand::TapItem(walk, farm_hand::ItemsNamed(entry).at(index));
  walk.StopAtSelection(name);
}

void SelectAnimal(Walk& walk, const FarmAnimal* animal, const std::string& name) {
  farm_hand::Deselect(walk);
  TapAnimal(walk, animal);
  walk.StopAtSelection(name);
}

void Mill(Walk& walk) {
  OpenMill(walk);
  walk.Stop("mill");
  DragFeedToMill(walk, "chicken_feed");
  walk.Wait(0.6f);
  walk.Tap("feed_cow_feed");
  walk.Stop("mill-working");
  walk.Tap("feed_duck_feed");
  walk.Stop("mill-locked");
  walk.Tap("btCloseMill");
}

// The first look must come before the two services are set, since it shows the shop with nothing
// to offer. The shop is then opened again with both in place.
void Shop(Walk& walk) {
  walk.Peek("btShop", "shop-without-offers");
  walk.Host().Advertiser = std::make_shared<ReadyAdverts>();
  walk.Host().Till = std::make_shared<PricedPurchases>();
  walk.Tap("btShop");
  walk.Stop("shop");
  walk.Peek("free_diamonds/btBuy", "shop-video");
}

// The book counts pages from 0 and the names count from 1, so page 0 of "farm-lesson" becomes
// farm-lesson1. Going back to the categories at the end leaves the book ready for the next
// section.
void Lessons(Walk& walk, frameBook* book, BookSection& section, std::string_view name) {
  for (int page = 0; page < std::ssize(section.Pages); ++page) {
    book->ShowTutorialPage(section, page);
    walk.Stop(fmt::format("{}{}", name, page + 1), 0.4f);
  }
  book->BackToTutorialCategory();
}

}  // namespace

void Farms(Walk& walk) {
  EnterFarm(walk, 9);
  walk.Stop("half-grown");
  EnterFarm(walk, kTopLevel);
  walk.Stop("full");
  const struct {
    const char* Name;
    Vec2 Cell;
    float Zoom;
  } views[] = {
      {"from-afar", {92, 88}, 1000}, {"fields", {72, 56}, 600},  {"pens", {132, 84}, 600},
      {"orchard", {96, 130}, 600},   {"garden", {42, 104}, 600}, {"park", {140, 122}, 600},
  };
  for (const auto& [name, cell, zoom] : views) {
    LookAt(cell, zoom);
    walk.Stop(name, 0.2f);
  }
}

void Chores(Walk& walk) {
  EnterFarm(walk, kTopLevel);
  Select(walk, "tomato", 2, "thirsty-plot");
  Select(walk, "tomato", 0, "ripe-plot");
  Tend(walk, {farm_hand::ItemsNamed("tomato").at(0)});
  walk.Stop("harvest", 0.1f);
  // The plot watered here is the one selected below as growing, after a wait that lets the
  // watering play out.
  Tend(walk, {farm_hand::ItemsNamed("corn").at(2)});
  walk.Stop("watering", 0.3f);
  walk.Wait(2);
  Select(walk, "corn", 2, "growing-plot");
  walk.Peek("btSpeedUp", "speed-up");
  Select(walk, "orange", 0, "ripe-tree");
  Select(walk, "bee_hive", 0, "hungry-hive");
  Select(walk, "bee_hive", 1, "full-hive");
  Select(walk, "gazebo", 0, "decoration");
  walk.Peek("btRemove", "remove");
  farm_hand::Deselect(walk);
  farm_hand::TapItem(walk, farm_hand::ItemsNamed("gazebo").at(0));
  walk.Tap("btMove");
  walk.Glide(ScreenSize() * 0.55f);
  walk.Stop("moving");

  // The feed has to be in the save before the farm is entered again. Staging anew also leaves
  // behind the gazebo that is still being moved.
  StageGame(walk, kTopLevel).StorageItem("cow_feed").qtde = 3;
  walk.GoTo("farm");
  auto cows = farm_hand::ItemsNamed("cow_pen").at(0)->Owner()->GetAllInChildren<FarmAnimal>();
  // With the lowest ProductionCompleted first, the hungry cow is at 0 and a ready one at 2. The
  // list is not sorted again after the feeding, so index 0 still means the same cow.
  std::ranges::sort(cows, {}, &FarmAnimal::ProductionCompleted);
  SelectAnimal(walk, cows.at(0), "hungry-animal");
  cows.at(0)->Feed(cows.at(0)->Owner()->Position());
  SelectAnimal(walk, cows.at(0), "fed-animal");
  SelectAnimal(walk, cows.at(2), "ready-animal");
  // The hungry label names the animal, so each kind has a stop.
  for (const std::string pen : {"chicken_coop", "pig_pen", "sheep_pen", "duck_lake"}) {
    auto animals = farm_hand::ItemsNamed(pen).at(0)->Owner()->GetAllInChildren<FarmAnimal>();
    std::ranges::sort(animals, {}, &FarmAnimal::ProductionCompleted);
    SelectAnimal(walk, animals.at(0), "hungry-" + pen);
  }
  farm_hand::Deselect(walk);
  farm_hand::TapBuilding(walk, "WaterWell");
  walk.Stop("well", 3.5f);
}

void ItemsAtEdges(Walk& walk) {
  EnterFarm(walk, kTopLevel);
  // Each edge and corner of the screen, with a kind of item to try there first.
  const std::pair<Vec2, std::string_view> edges[] = {
      {{0.05f, 0.5f}, "tomato"},       {{0.5f, 0.94f}, "orange"},    {{0.95f, 0.5f}, "cow_pen"},
      {{0.5f, 0.06f}, "mr_scarecrow"}, {{0.05f, 0.94f}, "bee_hive"}, {{0.95f, 0.94f}, "gazebo"},
      {{0.05f, 0.06f}, "stone_path"},  {{0.95f, 0.06f}, "apple"},
  };
  CameraZoom* camera = Farm::instance->CameraZoom;
  // Eight places at two zooms make sixteen stops, with the place and the zoom in each name.
  for (const auto& [edge, first] : edges) {
    for (const float zoom : {camera->distMin, camera->distMax}) {
      // Where the woods or the camera's bounds keep the first kind from the edge, another stands in.
      std::vector<FarmItem*> tries = farm_hand::ItemsNamed(first);
      for (FarmItem* item : FarmItem::ItemsList) {
        if (item->FarmItemMenu) tries.push_back(item);
      }
      // The search itself does the tapping: it ends at the first item whose tap succeeds, which
      // leaves that item selected for the stop below. Each try clears the selection and sets the
      // zoom again, so a failed one leaves nothing behind for the next.
      const auto tapped = std::ranges::find_if(tries, [&, edge = edge](const FarmItem* item) {
        farm_hand::Deselect(walk);
        camera->zoomDistance = zoom;
        return farm_hand::TapItemFrom(walk, item, edge);
      });
      if (tapped == tries.end()) throw Stuck(fmt::format("nothing can be tapped at {}, {}", edge.x, edge.y));
      walk.StopAtSelection(fmt::format("edge-{}-{}-{}", edge.x, edge.y, zoom));
    }
  }
  farm_hand::Deselect(walk);
}

void Trade(Walk& walk) {
  EnterFarm(walk, 9);
  walk.Tap("btStore");
  for (const std::string tab : {"Crop", "Tree", "Flower", "Animal", "FencesAndPaths", "Decoration"}) {
    walk.Tap("tab_" + tab);
    walk.Stop("store-" + tab, 0.6f);
  }
  walk.CloseDialog();
  // Nearly all that the barn holds, so that the counts in the texts are as long as they get.
  PlayerData().StorageItem("garlic").qtde = 430;
  walk.Tap("btStorage");
  walk.Stop("storage");
  walk.Tap("tile_garlic");
  walk.Stop("storage-good");
  walk.Find("ProductBox")->Get<FarmStorageProductInfo>()->UpdateQtdeToDelete(1);
  walk.Stop("storage-all", 0.2f);
  walk.Tap("btDelete");
  walk.Stop("storage-question");
  // Closed without an answer, so the garlic is not deleted.
  Dialogs::CloseModals();
  walk.Peek("btUpgrade", "upgrade");
  Mill(walk);
  Shop(walk);
}

void BookAndOrders(Walk& walk) {
  // This refers into the staged save, so the quest must be filled in before the farm is entered.
  // Its tasks get their full counts too: one that asks for 5 ends at 5 of 5.
  FarmQuest& done = StageGame(walk, 12).FarmQuests.Quests.front();
  done.Completed = true;
  for (FarmQuestItem& task : done.FarmQuestItems) {
    task.Completed = true;
    task.QtdeCompleted = task.Qtde;
  }
  walk.GoTo("farm");
  walk.Peek("btMenu", "menu");
  walk.Tap("btOrders");
  walk.Stop("orders");
  walk.CloseDialog();

  walk.Tap("btBook");
  auto* book = walk.Find("frameBook")->GetInChildren<frameBook>();
  for (int page = 1; page <= std::ssize(book->BookPages); ++page) {
    walk.Stop(fmt::format("quests{}", page), 0.6f);
    book->NextPage();
  }
  walk.Tap("btReplay");
  walk.Stop("replay");
  walk.Tap("btTutorial");
  walk.Stop("lessons");
  Lessons(walk, book, book->TutorialFarm, "farm-lesson");
  Lessons(walk, book, book->TutorialGamePlay, "puzzle-lesson");
  walk.CloseDialog();

  for (const int level : {10, 15, 20}) {
    Farm::instance->FarmLevelUp->Show(level);
    walk.Wait(1.5f);
    // The pointer rests on the second tile for the picture, so each of these levels has to fill at
    // least two.
    walk.MoveTo(walk.PointOf(Farm::instance->FarmLevelUp->Tiles[1]->Owner()));
    walk.Stop(fmt::format("level{}", level), 0.5f);
    walk.CloseDialog();
    walk.Wait(2);
  }
}

}  // namespace game::tour
