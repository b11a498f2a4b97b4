#include <gmock/gmock.h>

#include "farm/laid_out_farm.h"
#include "tour/tour.h"

namespace game {
namespace {

using ItemCamera = LaidOutFarm;

// One item of each kind that has a menu, side by side from a corner cell.
std::deque<FarmItemSave> Cluster(glm::ivec2 corner) {
  const std::pair<const char*, glm::ivec2> kinds[] = {
      {"tomato", {0, 0}},        {"orange", {10, 0}},   {"mr_scarecrow", {20, 0}},
      {"wooden_fence", {20, 5}}, {"bee_hive", {0, 10}}, {"chicken_coop", {10, 10}},
  };
  std::deque<FarmItemSave> items;
  for (const auto& [entry, offset] : kinds) {
    items.push_back(LaidOutFarm::Saved(entry, corner.x + offset.x, corner.y + offset.y));
  }
  return items;
}

// A spot in the open, where the camera can centre anything, and the corners of the clearing, where it cannot.
constexpr glm::ivec2 kOpen{118, 22};
constexpr glm::ivec2 kCorners[] = {{16, 16}, {132, 16}, {16, 134}, {132, 134}};

// Each edge and corner of the screen.
constexpr Vec2 kEdges[] = {{0.05f, 0.5f},  {0.95f, 0.5f},  {0.5f, 0.06f},  {0.5f, 0.94f},
                           {0.05f, 0.06f}, {0.95f, 0.06f}, {0.05f, 0.94f}, {0.95f, 0.94f}};

TEST(ItemMenus, StayWholeAndClearOfTheDisplayAtEveryEdgeOfTheScreenAndTheFarm) {
  std::deque<FarmItemSave> items = Cluster(kOpen);
  for (const glm::ivec2 corner : kCorners) std::ranges::move(Cluster(corner), std::back_inserter(items));
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1366, 768}, {2560, 1080}}) {
    Session session({.Size = size});
    LaidOutFarm::Enter(session, items);
    CameraZoom& camera = *Farm::instance->CameraZoom;
    int tapped = 0;
    for (const float zoom : {camera.distMin, camera.distMax}) {
      for (FarmItem* item : FarmItem::ItemsList) {
        if (!item->FarmItemMenu) continue;
        for (const Vec2 edge : kEdges) {
          farm_hand::Deselect(session);
          camera.zoomDistance = zoom;
          // The woods stand in front of some, and the camera's bounds keep others out of view.
          if (!farm_hand::TapItemFrom(session, item, edge)) continue;
          ++tapped;
          const std::string where = fmt::format("{}x{}, zoom {}: {} from {}, {} of the screen", size.x, size.y, zoom,
                                                item->StoreItem->Name, edge.x, edge.y);
          ASSERT_EQ(Farm::instance->FarmGrid->SelectedFarmItem, item) << where;
          EXPECT_THAT(tour::HiddenMenuParts(session), testing::IsEmpty()) << where;
        }
      }
    }
    // Of 480 selections, most of the corners' included.
    EXPECT_GT(tapped, 400) << size.x << "x" << size.y;
    EXPECT_EQ(session.Errors(), 0);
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
