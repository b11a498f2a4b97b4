/*
 * Places the farm's fixed scenery: first the pond, then a table of props, each on cells reserved
 * for it. The pond is built in layers, with the bank below, the water effect over it and the
 * plants on top. The water's picture comes from a camera of its own, which is handed to WaterFX
 * together with the layer it is to see. Plants and trees sway on endless tweens that differ in
 * length, so they do not move as one.
 */
#include "farm/scenery/water_fx.h"
#include "platform/picking/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/farm/farm_layout.h"
#include "scenes/farm/farm_scenes.h"
#include "scenes/farm/item_frame.h"

namespace game::scenes {
namespace {

struct Prop {
  std::string_view Sprite;
  Vec2 At;
  // The footprint in farm cells. Rows that leave it out reserve 4 by 4.
  Vec2 Cells{4, 4};
};

constexpr Prop kProps[] = {
    // The yard.
    {"farm_cart", {103, 111}, {4, 8}},
    {"log_pile", {72, 110}},
    {"signpost", {116, 97}, {2, 2}},
    {"signpost", {18, 108}, {2, 2}},
    {"bush_flowering", {52, 108}},
    {"bush_berries", {132, 110}},
    {"edge_tree_blossom", {98, 120}},
    {"edge_tree_oak", {110, 116}},
    {"edge_tree_birch", {73, 125}},
    {"edge_tree_maple", {58, 126}},
    {"edge_tree_oak", {47, 118}},
    {"edge_tree_pine", {88, 128}},
    // By the pond and the mill.
    {"edge_tree_birch", {40, 95}},
    {"boulder_small", {62, 78}, {2, 2}},
    {"bush_green", {44, 76}},
    {"bush_flowering", {113, 90}},
    {"boulder_large", {114, 58}},
    {"edge_tree_pine", {129, 92}},
    // Out in the meadow.
    {"tree_stump", {66, 36}, {2, 2}},
    {"edge_tree_oak", {26, 50}},
    {"bush_berries", {24, 44}},
    {"edge_tree_maple", {96, 24}},
    {"boulder_large", {90, 22}},
    {"edge_tree_blossom", {148, 44}},
    {"bush_green", {144, 40}},
    {"edge_tree_oak", {149, 146}},
    {"edge_tree_birch", {142, 151}},
    {"tree_stump", {136, 120}, {2, 2}},
    {"boulder_small", {34, 138}, {2, 2}},
    {"bush_flowering", {104, 142}},
};

void Sway(Object* object, float degrees, float seconds) {
  // The tween runs from the current angle, so the object is first leaned to the other side.
  // Without this it would swing between upright and one side only. A full swing there and back
  // takes twice the given seconds.
  object->SetAngle(-degrees);
  tween::Rotate(object, {0, 0, degrees}, seconds).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
}

// The water and the clouds in it lie upside down on a layer of their own, which only the effect sees and mirrors.
void BuildWater(Object* pond) {
  const int layer = LayerNamed("PondMirror");
  Object* view = Billboard(pond, "PondView")->SetLayer(layer);
  AddSprite(view, "pond_water")->FlipY = true;
  for (const auto& [sprite, at] : {std::pair{"farm_cloud_2", Vec2(-110, -50)}, {"farm_cloud_3", Vec2(10, 45)}}) {
    SpriteRenderer* cloud = AddSprite(view, sprite, at);
    cloud->Color.a = 0.3f;
    // Each cloud goes 110 to the right in 14 seconds and then back: the first from -110 to 0, the
    // second from 10 to 120.
    tween::LocalMoveX(cloud->Owner()->SetScale(0.6f), at.x + 110, 14)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, Loop::Yoyo);
  }
  auto* camera = view->Add<Camera>();
  camera->SetEnabled(false);
  camera->OrthographicSize = 160;
  camera->Background = Color(0);
  camera->Target = MakeRenderTexture({1280, 640});

  auto* water = pond->AddChild("Water")->Add<WaterFX>();
  water->m_targetCamera = camera;
  // This has to name the same layer as the view above, or the effect would not find the water and
  // its clouds.
  water->m_cullingMask = MaskOf({"PondMirror"});
  // One above the bank and one below the plants, which take kPond + 2.
  water->m_sortingOrderInLayer = farm_order::kPond + 1;
  water->m_displacementMap1 = MakeRippleTexture(1);
  water->m_displacementMap2 = MakeRippleTexture(2);
  water->m_waterHeight = 1;
  water->m_distorsionAmount = 0.1f;
}

void BuildPond(Object* world) {
  Object* pond = ReserveCells(world, "Pond", farm_layout::kPond, {18, 18});
  // The block is 16 cells wide on the 18 reserved, which leaves a rim of one cell on each side
  // without a collider.
  pond->AddChild("Block")->Add<Collider>(Vec3(16 * kFarmCellSize, 2, 16 * kFarmCellSize));
  Object* bank = Billboard(pond, "Bank");
  AddSprite(bank, "pond_bank")->SortingOrder = farm_order::kPond;
  BuildWater(pond);

  const std::pair<const char*, Vec2> plants[] = {{"pond_lily_pads", {-100, -20}},
                                                 {"pond_lily_flower", {100, 30}},
                                                 {"pond_reeds", {230, -70}},
                                                 {"pond_reeds", {-250, 40}}};
  float seconds = 1.8f;
  for (const auto& [sprite, at] : plants) {
    SpriteRenderer* plant = AddSprite(bank, sprite, at);
    plant->SortingOrder = farm_order::kPond + 2;
    // The time is raised before it is used, so the four plants take 2.1, 2.4, 2.7 and 3 seconds.
    Sway(plant->Owner(), 2.5f, seconds += 0.3f);
  }
}

}  // namespace

void BuildProps(Object* world) {
  BuildPond(world);
  // The seed is fixed, so the trees get the same times on every start. Only trees draw a number,
  // in the table's order; a tree put in between shifts the times of those after it.
  Random random(3);
  for (const Prop& prop : kProps) {
    Object* spot = ReserveCells(world, "Prop", prop.At, prop.Cells);
    Object* picture = AddSprite(Billboard(spot, "Body"), prop.Sprite)->Owner();
    // The sprite's name decides: whatever begins with edge_tree sways, and a bush or boulder
    // stands still. The sprite is turned and not the billboard that carries it.
    if (prop.Sprite.starts_with("edge_tree")) Sway(picture, 1, random.Float(2.2f, 3.2f));
  }
}

}  // namespace game::scenes
