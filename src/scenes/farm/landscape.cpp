// All that never moves, drawn on billboards that stand at the grid's origin. It is the same in every game.
#include <span>

#include "farm/grid_snap.h"
#include "farm/scenery/sprite_scatter.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/farm/farm_layout.h"
#include "scenes/farm/farm_scenes.h"
#include "scenes/farm/item_frame.h"

namespace game::scenes {
namespace {

using namespace farm_layout;

// Road and fence pieces are this many cells long.
constexpr float kPiece = 8;
// The road ends are whole pieces away from the crossing, so that one piece falls exactly on it.
// The lane runs from -118 to 146 and the track from 62 to 134. These are small whole numbers,
// which floats hold exactly, and BuildRoads relies on that when it compares with ==.
constexpr float kLaneStart = kTrackColumn - 30 * kPiece;
constexpr float kLaneEnd = kTrackColumn + 3 * kPiece;
constexpr float kTrackStart = kLaneRow - 5 * kPiece;
constexpr float kTrackEnd = kLaneRow + 4 * kPiece;
// All that the widest screen can see, zoomed out in any corner of the clearing.
constexpr Box kLand{{-6200, -1200}, {6200, 5000}};
// The woods and fences on the near sides cover the farm, and those on the far sides are covered by it. Those lie over
// nothing but the meadow and the roads, so they are painted into the backdrop with them.
constexpr int kFarSide = farm_order::kRoads + 50;
constexpr int kNearSide = 100;

constexpr float kCellOnScreen = kFarmCellSize * 0.70710678f;

// One cell along x goes right and half as far up, and one along y goes left and half as far up.
// Grid (10, 4) gives (6, 7) times kCellOnScreen.
Vec2 ScreenAt(Vec2 grid) { return Vec2(grid.x - grid.y, (grid.x + grid.y) / 2) * kCellOnScreen; }

// The inverse of ScreenAt: (6, 7) gives back 7 + 3 = 10 and 7 - 3 = 4. A change to one needs the
// same change in the other.
Vec2 GridAt(Vec2 screen) { return Vec2(screen.y + screen.x / 2, screen.y - screen.x / 2) / kCellOnScreen; }

// In cells; negative inside the clearing.
float DepthInWoods(Vec2 grid) {
  // On each axis the larger difference is the distance past the nearer edge, and the larger axis
  // wins. Grid (5, 90) is 14 - 5 = 9 cells deep, and (100, 100) gives -58.
  const Vec2 beyond = glm::max(kClearingNear - grid, grid - kClearingFar);
  return std::max(beyond.x, beyond.y);
}

bool NearRoad(Vec2 grid, float cells) {
  // The lane has no lower limit on x because it comes in from beyond the grid. The track is
  // bounded at both ends.
  return (std::abs(grid.y - kLaneRow) < cells && grid.x < kLaneEnd + cells) ||
         (std::abs(grid.x - kTrackColumn) < cells && grid.y > kTrackStart - cells && grid.y < kTrackEnd + cells);
}

SpriteScatter* AddScatter(Object* world, std::string name, int order) {
  // The billboard stands at the grid's origin, so results of ScreenAt serve directly as positions
  // in the scatter.
  auto* scatter = Billboard(world, std::move(name), kGridOrigin)->Add<SpriteScatter>();
  scatter->SortingOrder = order;
  return scatter;
}

const Sprite* OneOf(std::span<const std::string_view> names, Random& random) {
  // Int must leave out its upper bound, or the index would run past the end. A name that is listed
  // several times is drawn that much more often.
  return SpriteNamed(names[random.Int(0, static_cast<int>(names.size()))]);
}

Vec2 MirroredAtRandom(float scale, Random& random) { return {random.Int(0, 2) == 0 ? scale : -scale, scale}; }

// Visits one point in each box of a pattern of bricks that covers the land, up to `jitter` boxes from its middle.
template <typename Visit>
void Sow(Vec2 brick, float jitter, Random& random, Visit visit) {
  // The count is cut to whole bricks and the loops include it, so the far edges are covered too.
  // Bricks of 270 by 175 on land of 12400 by 6200 give 46 columns and 36 rows.
  const glm::ivec2 count((kLand.Max - kLand.Min) / brick);
  for (int row = 0; row <= count.y; ++row) {
    for (int col = 0; col <= count.x; ++col) {
      // Odd rows are shifted by half a brick, which hides the pattern. Braces evaluate from left
      // to right, so the two draws come in a fixed order.
      const Vec2 stray{random.Float(-jitter, jitter) + (row % 2 == 0 ? 0 : 0.5f), random.Float(-jitter, jitter)};
      visit(kLand.Min + (Vec2(col, row) + stray) * brick);
    }
  }
}

void BuildMeadow(Object* world, Random& random) {
  static constexpr std::string_view kPatches[] = {"meadow_patch_light", "meadow_patch_dark"};
  static constexpr std::string_view kTufts[] = {"meadow_tuft_1", "meadow_tuft_2", "meadow_tuft_3"};
  static constexpr std::string_view kFlowers[] = {"meadow_clover",         "meadow_flowers_white",
                                                  "meadow_flowers_yellow", "meadow_flowers_pink",
                                                  "meadow_flowers_blue",   "meadow_pebbles"};
  SpriteScatter* patches = AddScatter(world, "MeadowPatches", farm_order::kMeadow);
  Sow({520, 300}, 0.4f, random, [&](Vec2 at) {
    if (DepthInWoods(GridAt(at)) > 12) return;
    // The picture is drawn in a statement of its own, before the scale. As arguments of one call
    // the two could be evaluated in either order, and the scenery would then depend on the
    // compiler.
    const Sprite* patch = OneOf(kPatches, random);
    patches->Add(patch, at, MirroredAtRandom(random.Float(1.8f, 2.8f), random));
  });
  SpriteScatter* growth = AddScatter(world, "Meadow", farm_order::kMeadow + 1);
  Sow({210, 135}, 0.42f, random, [&](Vec2 at) {
    if (DepthInWoods(GridAt(at)) > 10 || NearRoad(GridAt(at), 4.5f)) return;
    const int roll = random.Int(0, 100);
    // Of the rolls from 0 to 99, 58 give a tuft, 39 a flower, clover or pebbles, and 3 mushrooms.
    const Sprite* sprite = roll < 58   ? OneOf(kTufts, random)
                           : roll < 97 ? OneOf(kFlowers, random)
                                       : SpriteNamed("meadow_mushrooms");
    growth->Add(sprite, at, MirroredAtRandom(random.Float(0.8f, 1.05f), random));
  });
}

void BuildRoads(Object* world) {
  SpriteScatter* roads = AddScatter(world, "Roads", farm_order::kRoads);
  const auto lay = [roads](std::string_view piece, Vec2 grid) { roads->Add(SpriteNamed(piece), ScreenAt(grid)); };
  // Both ends are included: 264 / 8 = 33, so 34 pieces are laid, and number 30 is the junction at
  // 122.
  for (int piece = 0; piece * kPiece <= kLaneEnd - kLaneStart; ++piece) {
    const float x = kLaneStart + static_cast<float>(piece) * kPiece;
    lay(x == kTrackColumn ? "road_junction" : x == kLaneEnd ? "road_x_end_far" : "road_x", {x, kLaneRow});
  }
  for (int piece = 0; piece * kPiece <= kTrackEnd - kTrackStart; ++piece) {
    const float z = kTrackStart + static_cast<float>(piece) * kPiece;
    // The lane has already laid the junction in this row.
    if (z != kLaneRow)
      lay(z == kTrackStart ? "road_z_end_near" : z == kTrackEnd ? "road_z_end_far" : "road_z", {kTrackColumn, z});
  }
  // Takes the lane's cells from 2 to 148 along x, in a strip 6 wide. The part of the lane beyond
  // the grid is drawn but not reserved.
  ReserveCells(world, "Lane", {kLaneEnd / 2 + 2, kLaneRow}, {kLaneEnd, 6});
  // The track takes 60 to 136, two cells more than its first and last piece positions.
  ReserveCells(world, "Track", {kTrackColumn, (kTrackStart + kTrackEnd) / 2}, {6, kTrackEnd - kTrackStart + 4});
}

void BuildFence(SpriteScatter* nearSide, SpriteScatter* farSide) {
  const Sprite* fence = SpriteNamed("boundary_fence");
  for (int piece = 0; piece * kPiece < kClearingFar - kClearingNear; ++piece) {
    // This is the middle of a piece: 18, 26 and so on up to 154, 18 pieces a side. The pieces at
    // 98 and 106 are both exactly 4 from the lane's row, so the strict comparison below drops the
    // two and leaves a gap from 94 to 110. Pieces on the sides that run along y are mirrored.
    const float along = kClearingNear + (static_cast<float>(piece) + 0.5f) * kPiece;
    farSide->Add(fence, ScreenAt({along, kClearingFar}));
    farSide->Add(fence, ScreenAt({kClearingFar, along}), {-1, 1});
    nearSide->Add(fence, ScreenAt({along, kClearingNear}));
    // The lane comes in through a gap.
    if (std::abs(along - kLaneRow) > kPiece / 2) nearSide->Add(fence, ScreenAt({kClearingNear, along}), {-1, 1});
  }
}

void BuildWoods(SpriteScatter* nearSide, SpriteScatter* farSide, Random& random) {
  static constexpr std::string_view kTrees[] = {
      "edge_tree_oak",   "edge_tree_oak",   "edge_tree_oak",   "edge_tree_oak",    "edge_tree_oak",
      "edge_tree_pine",  "edge_tree_pine",  "edge_tree_pine",  "edge_tree_pine",   "edge_tree_pine",
      "edge_tree_birch", "edge_tree_birch", "edge_tree_maple", "edge_tree_blossom"};
  static constexpr std::string_view kUndergrowth[] = {"bush_green", "bush_green", "bush_flowering", "bush_berries",
                                                      "boulder_small"};
  Sow({270, 175}, 0.27f, random, [&](Vec2 at) {
    const Vec2 grid = GridAt(at);
    const float depth = DepthInWoods(grid);
    if (depth < 3 || NearRoad(grid, 6)) return;
    // On the near sides the trees stand back, so that their crowns hide little of the farm.
    const bool isNear = std::min(grid.x, grid.y) < kClearingNear;
    // The second test looks 6 cells further on both axes, which is straight up the screen, so that
    // no tall tree hides a road behind it. Undergrowth may still stand there. At a depth of 8 a
    // far side can get a tree, but a near side gets undergrowth.
    const bool tree = depth > (isNear ? 13 : 5) && !NearRoad(grid + 6.0f, 6);
    const Sprite* sprite = tree ? OneOf(kTrees, random) : OneOf(kUndergrowth, random);
    const float scale = random.Float(0.9f, 1.25f);
    // The woods darken with depth and reach their darkest at 60 cells, where the light is between
    // 0.79 and 0.86.
    const float light = random.Float(0.93f, 1) - 0.14f * Clamp01(depth / 60);
    (isNear ? nearSide : farSide)->Add(sprite, at, Vec2(scale), {light, light, light, 1});
  });
}

void ReserveWoods(Object* world) {
  // The four strips frame the clearing: 14 cells on the near sides and 176 - 158 = 18 on the far
  // ones. They run the full length of the grid, so the corners belong to two strips.
  constexpr float kAll = kGridCells, kNear = kClearingNear, kFar = kAll - kClearingFar;
  ReserveCells(world, "Woods", {kNear / 2, kAll / 2}, {kNear, kAll});
  ReserveCells(world, "Woods", {kAll / 2, kNear / 2}, {kAll, kNear});
  ReserveCells(world, "Woods", {kAll - kFar / 2, kAll / 2}, {kFar, kAll});
  ReserveCells(world, "Woods", {kAll / 2, kAll - kFar / 2}, {kAll, kFar});
}

}  // namespace

Object* ReserveCells(Object* world, std::string name, Vec2 center, Vec2 size) {
  const Vec3 toCenter = Footprint::At({}, size).Center() * kFarmCellSize;
  // The spot stands off the middle by the footprint's own offset, and the child below undoes it.
  // The object returned is thus exactly at `center`, ready to carry a billboard.
  Object* spot = world->AddChild(std::move(name))->SetPosition(WorldAt(center) - toCenter);
  auto* snap = spot->Add<GridSnap>();
  snap->GridSize = size;
  snap->SetOccupied = true;
  return spot->AddChild("Center")->SetLocalPosition(toCenter);
}

void BuildLandscape(Object* world) {
  // The fixed seed makes the scenery repeat. The meadow and then the woods draw from this one
  // sequence, so a draw added or dropped in the meadow, or a change in their order, also
  // rearranges the trees.
  Random random(7);
  BuildMeadow(world, random);
  BuildRoads(world);
  SpriteScatter* nearSide = AddScatter(world, "NearWoods", kNearSide);
  SpriteScatter* farSide = AddScatter(world, "FarWoods", kFarSide);
  BuildFence(nearSide, farSide);
  BuildWoods(nearSide, farSide, random);
  ReserveWoods(world);
}

}  // namespace game::scenes
