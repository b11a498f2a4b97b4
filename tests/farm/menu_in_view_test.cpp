#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <span>

#include "economy/drag_collect.h"
#include "economy/drag_water_bucket.h"
#include "farm/farm_animal.h"
#include "farm/laid_out_farm.h"
#include "platform/ui/canvas.h"
#include "progression/story_session.h"
#include "tour/tour.h"

namespace game {
namespace {

using ItemCamera = LaidOutFarm;

struct Placed {
  FarmItemSave Item;
  glm::ivec2 Offset;
};

// The items side by side from a corner cell.
std::deque<FarmItemSave> Cluster(glm::ivec2 corner, const std::vector<Placed>& kinds) {
  std::deque<FarmItemSave> items;
  for (const auto& [item, offset] : kinds) {
    items.push_back(item);
    items.back().GridPosition += Vec3(corner.x + offset.x, 0, corner.y + offset.y);
  }
  return items;
}

// One item of each kind that has a menu.
std::deque<FarmItemSave> Cluster(glm::ivec2 corner) {
  return Cluster(corner, {{LaidOutFarm::Saved("tomato", 0, 0), {0, 0}},
                          {LaidOutFarm::Saved("orange", 0, 0), {10, 0}},
                          {LaidOutFarm::Saved("mr_scarecrow", 0, 0), {20, 0}},
                          {LaidOutFarm::Saved("wooden_fence", 0, 0), {20, 5}},
                          {LaidOutFarm::Saved("bee_hive", 0, 0), {0, 10}},
                          {LaidOutFarm::Saved("chicken_coop", 0, 0), {10, 10}}});
}

// One item that shows each tool: ripe and thirsty plants, hungry and full hives, and pens of hungry and of ready
// animals.
std::deque<FarmItemSave> Chores(glm::ivec2 corner) {
  FarmItemSave ripeTomato = LaidOutFarm::Saved("tomato", 0, 0);
  FarmItemSave ripeOrange = LaidOutFarm::Saved("orange", 0, 0);
  ripeTomato.FarmItemStatus = ripeOrange.FarmItemStatus = FarmItemStatus::Ready;
  FarmItemSave fullHive = LaidOutFarm::Saved("bee_hive", 0, 0);
  fullHive.HoneyProductionCompleted = true;
  FarmItemSave hungryPen = LaidOutFarm::Saved("chicken_coop", 0, 0);
  hungryPen.QtdeAnimalsNotProducing = 9;
  FarmItemSave fedPen = LaidOutFarm::Saved("cow_pen", 0, 0);
  fedPen.QtdeAnimalsProducing = 9;
  return Cluster(corner, {{ripeTomato, {0, 0}},
                          {LaidOutFarm::Saved("tomato", 0, 0), {5, 0}},
                          {ripeOrange, {10, 0}},
                          {LaidOutFarm::Saved("orange", 0, 0), {15, 0}},
                          {LaidOutFarm::Saved("bee_hive", 0, 0), {0, 6}},
                          {fullHive, {7, 6}},
                          {hungryPen, {0, 13}},
                          {fedPen, {13, 13}}});
}

// A spot in the open, where the camera can centre anything, and the corners of the clearing, where it cannot.
constexpr glm::ivec2 kOpen{118, 22};
constexpr glm::ivec2 kCorners[] = {{16, 16}, {132, 16}, {16, 134}, {132, 134}};

// The cluster in the open and in each corner.
std::deque<FarmItemSave> Everywhere(std::deque<FarmItemSave> (*cluster)(glm::ivec2)) {
  std::deque<FarmItemSave> items = cluster(kOpen);
  for (const glm::ivec2 corner : kCorners) std::ranges::move(cluster(corner), std::back_inserter(items));
  return items;
}

constexpr glm::ivec2 kSizes[] = {{1024, 768}, {1366, 768}, {2560, 1080}};

// Each edge and corner of the screen, and its middle.
constexpr Vec2 kEdges[] = {{0.05f, 0.5f},  {0.95f, 0.5f},  {0.5f, 0.06f},  {0.5f, 0.94f},
                           {0.05f, 0.06f}, {0.95f, 0.06f}, {0.05f, 0.94f}, {0.95f, 0.94f}};
constexpr Vec2 kEdgesAndMiddle[] = {{0.05f, 0.5f},  {0.95f, 0.5f},  {0.5f, 0.06f},  {0.5f, 0.94f}, {0.05f, 0.06f},
                                    {0.95f, 0.06f}, {0.05f, 0.94f}, {0.95f, 0.94f}, {0.5f, 0.5f}};

// Selects each item that has a menu from each of the places on the screen, zoomed in and out, and checks each
// selection that the woods in front of some and the camera's bounds let it make, given where it was made. It returns
// how many it made.
int SelectFromEveryEdge(Session& session, const std::function<void(FarmItem*, const std::string&)>& check,
                        std::span<const Vec2> places = kEdges) {
  CameraZoom& camera = *Farm::instance->CameraZoom;
  int tapped = 0;
  for (const float zoom : {camera.distMin, camera.distMax}) {
    for (FarmItem* item : FarmItem::ItemsList) {
      if (!item->FarmItemMenu) continue;
      for (const Vec2 edge : places) {
        farm_hand::Deselect(session);
        camera.zoomDistance = zoom;
        if (!farm_hand::TapItemFrom(session, item, edge)) continue;
        ++tapped;
        check(item, fmt::format("{}x{}, zoom {}: {} from {}, {} of the screen", ScreenSize().x, ScreenSize().y, zoom,
                                item->StoreItem->Name, edge.x, edge.y));
      }
    }
  }
  return tapped;
}

TEST(ItemMenus, StayWholeAndClearOfTheDisplayAtEveryEdgeOfTheScreenAndTheFarm) {
  const std::deque<FarmItemSave> items = Everywhere(Cluster);
  for (const glm::ivec2 size : kSizes) {
    Session session({.Size = size});
    LaidOutFarm::Enter(session, items);
    const int tapped = SelectFromEveryEdge(session, [&](const FarmItem* item, const std::string& where) {
      ASSERT_EQ(Farm::instance->FarmGrid->SelectedFarmItem, item) << where;
      EXPECT_THAT(tour::HiddenMenuParts(session), testing::IsEmpty()) << where;
    });
    // Of 480 selections, most of the corners' included.
    EXPECT_GT(tapped, 400) << size.x << "x" << size.y;
    EXPECT_EQ(session.Errors(), 0);
  }
}

// From the frame in which it appears, and over the five seconds in which the item's name shows and goes. It makes so
// many selections that it would take too long under the sanitizers.
TEST(LongFarmTools, StandStillBesideTheirItemClearOfItsMenuItsNameAndTheDisplayFromTheMiddleAndEveryEdgeOfTheScreen) {
  const std::deque<FarmItemSave> items = Everywhere(Chores);
  for (const glm::ivec2 size : kSizes) {
    Session session({.Size = size});
    LaidOutFarm::Enter(session, items);
    PlayerData().FarmSave.Water = 80;
    for (FarmAnimal* animal : Farm::instance->Owner()->GetAllInChildren<FarmAnimal>()) {
      if (!animal->Hungry) animal->CompleteProduction(/*saveGame=*/false);
    }
    tour::ToolWatch watch;
    session.AfterEachFrame = [&] { watch.Look(session); };
    std::set<std::string> shown;
    const int tapped = SelectFromEveryEdge(
        session,
        [&](const FarmItem* /*item*/, const std::string& where) {
          session.Wait(0.5f);
          for (const Object* tool : session.Find("FarmTools")->Children()) {
            if (tool->ActiveSelf()) shown.insert(tool->Name);
          }
          EXPECT_THAT(tour::MisplacedTools(session), testing::IsEmpty()) << where;
          session.Wait(4.5f);
          EXPECT_THAT(watch.Take(), testing::IsEmpty()) << where;
        },
        kEdgesAndMiddle);
    // Of 720 selections, most of the corners' included.
    EXPECT_GT(tapped, 640) << size.x << "x" << size.y;
    EXPECT_THAT(shown, testing::ElementsAre("DragCollect", "DragCollectFood", "DragFood", "DragWaterBucket"));
    EXPECT_EQ(session.Errors(), 0);
  }
}

// A new player's first tools, the bucket and then the sickle, each with its hint, on the first two plots.
TEST(FarmTools, StandStillBesideTheFirstPlotsWithTheirHintsInTheTutorial) {
  for (const glm::ivec2 size : kSizes) {
    for (const bool ripe : {false, true}) {
      StorySession session(ripe ? 5 : 4,
                           [ripe](PlayerSaveData& data) {
                             if (!ripe) return;
                             data.FarmSave.Water = 30;
                             for (FarmItemSave& plot : data.FarmSave.FarmItems)
                               plot.FarmItemStatus = FarmItemStatus::Ready;
                           },
                           {.Size = size});
      const DragToFarmItem* tool = ripe ? static_cast<DragToFarmItem*>(Farm::instance->DragCollect)
                                        : static_cast<DragToFarmItem*>(Farm::instance->DragWaterBucket);
      tour::ToolWatch watch;
      session.AfterEachFrame = [&] { watch.Look(session); };
      int hinted = 0;
      SelectFromEveryEdge(
          session,
          [&](const FarmItem* item, const std::string& where) {
            if (item->StoreItem->Name != "tomato") return;
            session.Wait(0.6f);
            ASSERT_TRUE(tool->IsShown()) << where;
            hinted += tool->HelpCanvas->Owner()->ActiveSelf() ? 1 : 0;
            EXPECT_THAT(tour::MisplacedTools(session), testing::IsEmpty()) << where;
            session.Wait(4.4f);
            EXPECT_THAT(watch.Take(), testing::IsEmpty()) << where;
          },
          kEdgesAndMiddle);
      EXPECT_GT(hinted, 20) << size.x << "x" << size.y;
      EXPECT_EQ(session.Errors(), 0);
    }
  }
}

TEST_F(ItemCamera, BringsAnItemIntoViewOnlyWhenItsMenuOrNameIsNotWholeAlsoForTheMouse) {
  Enter(Cluster(kOpen));
  const Object* rig = Farm::instance->CameraZoom->Owner();
  for (FarmItem* item : FarmItem::ItemsList) {
    if (!item->FarmItemMenu) continue;
    farm_hand::Deselect(session);
    ASSERT_TRUE(farm_hand::TapItemFrom(session, item, {0.5f, 0.55f}));
    const Vec3 still = rig->Position();
    session.Wait(1.5f);
    EXPECT_EQ(rig->Position(), still) << item->StoreItem->Name;

    farm_hand::Deselect(session);
    ASSERT_TRUE(farm_hand::TapItemFrom(session, item, {0.9f, 0.5f}));
    const Vec2 fromMiddle = farm_hand::PointOf(item) / ScreenSize() - 0.5f;
    EXPECT_LT(glm::length(fromMiddle), 0.25f) << item->StoreItem->Name;
  }
}

}  // namespace
}  // namespace game
