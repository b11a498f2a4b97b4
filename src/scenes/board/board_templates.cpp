/*
 * Builds the objects that the board is made of: the cell with all its layers and labels, the
 * bursts of debris, and the whirlwind. The two register functions file the builders under template
 * names, and nothing is built until a template is used. Small helpers make the cell's parts, which
 * start hidden or unplayed, so that the cell's own code has to switch on what it needs. What
 * covers what is settled by the sorting orders, not by the order of creation.
 */
#include "scenes/board/board_templates.h"

#include "board/board_tab.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "platform/text/text.h"

namespace game::scenes {
namespace {

// The gap of ten leaves room for the cell's stacked layers, which go up to kTileOrder + 5, below
// the frame.
constexpr int kFrameOrder = BoardTab::kTileOrder + 10;
constexpr int kWellOrder = 7;
constexpr int kPortalOrder = 60;
constexpr int kMarkOrder = 70;
constexpr int kDebrisOrder = 210;
constexpr int kWhirlwindOrder = 900;

// The child is named after its sprite and begins inactive, so a new cell shows none of its layers.
SpriteRenderer* Layer(Object* cell, std::string_view sprite, int order, Vec2 at = {0, 0}) {
  return cell->AddChild(std::string(sprite), at)->SetActive(false)->Add<SpriteRenderer>(sprite, order);
}

// Particles that go on from when they are played until they are stopped.
ParticleSystem* Stream(const SpriteRenderer* over, std::string_view sprite, unsigned tint, float rate) {
  auto* stream = over->Owner()->AddChild("Particles")->Add<ParticleSystem>(sprite);
  // One above its sprite, so that the particles are drawn over it.
  stream->SortingOrder = over->SortingOrder + 1;
  stream->Color = Rgb(tint);
  stream->PlayOnEnable = false;
  stream->Looping = true;
  // Rate times lifetime gives the number in sight: the well's 22 a second, living 0.5 to 0.8
  // seconds, make about 11 to 18 drops.
  stream->Rate = rate;
  stream->Lifetime = {0.5f, 0.8f};
  stream->Size = {10, 18};
  return stream;
}

SpriteRenderer* Portal(Object* cell, std::string_view sprite, float y, unsigned tint) {
  SpriteRenderer* portal = Layer(cell, sprite, kPortalOrder, {0, y});
  ParticleSystem* sparks = Stream(portal, "fx_spark", tint, 6);
  sparks->EmitterShape = ParticleSystem::Shape::Box;
  sparks->ShapeSize = {52, 6};
  sparks->Speed = {20, 45};
  // The sign of y turns the sparks: the entry at -33 gets 90 degrees and the exit at 33 gets 270,
  // so the two stream in opposite directions.
  sparks->Direction = y < 0 ? 90.0f : 270.0f;
  return portal;
}

SpriteRenderer* WellWater(Object* cell) {
  SpriteRenderer* water = Layer(cell, "level_well_water", kWellOrder);
  ParticleSystem* splash = Stream(water, "fx_drop", 0x9fe0ff, 22);
  splash->ShapePosition = {37, 25};
  splash->Speed = {140, 240};
  splash->Direction = {55, 125};
  splash->Gravity = 600;
  return water;
}

Text* Mark(Object* cell, Vec2 at, unsigned tint, std::string_view text = "") {
  // A mark made without text gets the larger size, 20, and one with fixed words gets 13.
  auto* mark = cell->AddChild("Mark", at)->SetActive(false)->Add<Text>(text.empty() ? 20.0f : 13.0f);
  mark->SortingOrder = kMarkOrder;
  mark->Color = Rgb(tint);
  mark->OutlineWidth = 2;
  mark->Set(text);
  return mark;
}

void BuildCell(Object* root) {
  constexpr int tile = BoardTab::kTileOrder;
  auto* cell = root->Add<BoardTab>();
  cell->TabSprite1 = SpriteNamed("tab_1");
  cell->TabSprite2 = SpriteNamed("tab_2");
  // From here the orders climb from the tile to the locked cover, so gold lies under mud, mud
  // under grass, and the locked cover over them all. A new layer needs its place in this sequence.
  cell->TabSprite = Layer(root, "tab_1", tile);
  cell->PlaceMark = Layer(root, "tab_grid", tile);
  cell->WaterSprite = Layer(root, "tab_water", tile + 1);
  cell->SpriteTokenGold = Layer(root, "golden_tile", tile + 2);
  cell->SpriteBlockWater = Layer(root, "mud", tile + 3);
  cell->SpriteTokenGoldCover = Layer(root, "grass", tile + 4);
  cell->LockedCover = Layer(root, "locked_cover", tile + 5);
  // Every border gets an object of its own, all with the same first sprite and order.
  for (auto& border : cell->BorderSprites) border = Layer(root, "b5", kFrameOrder);
  cell->spriteFocused = Layer(root, "tab_focus", kFrameOrder + 1);
  cell->PortalINSprite = Portal(root, "portal_in", -33, 0xe2b0ff);
  cell->PortalOUTSprite = Portal(root, "portal_out", 33, 0xa0fff0);
  cell->WaterWellWater = WellWater(root);
  cell->labelNoSpawnEditor = Mark(root, {0, 10}, 0xff9a8a, "No spawn");
  cell->labelEmptyEditor = Mark(root, {0, -8}, 0xffffff, "Empty");
  cell->EditorLabel = Mark(root, {-25, 24}, 0xffd84a);
  cell->PortalInLabel = Mark(root, {24, -24}, 0xe2b0ff);
  cell->PortalOUTLabel = Mark(root, {24, 24}, 0xa0fff0);
}

// Size is the largest chip, with the smallest half of it, so 22 gives chips of 11 to 22. Dust is
// the colour of the puff behind them.
struct Debris {
  const char* Template;
  std::string_view Chip;
  int Chips;
  float Size;
  unsigned Dust;
};
constexpr Debris kDebris[] = {
    {"rock_break", "chip_stone", 9, 22, 0xd8d4cc},      {"rock_break_big", "chip_stone", 12, 30, 0xd8d4cc},
    {"earth_particle", "chip_earth", 10, 22, 0xc49a6c}, {"grass_break", "chip_grass", 12, 24, 0xb6e67a},
    {"mud_break", "chip_earth", 10, 18, 0x8a6240},
};

void BuildDebris(Object* root, const Debris& debris) {
  auto* chips = root->Add<ParticleSystem>(debris.Chip);
  chips->SortingOrder = kDebrisOrder;
  chips->Burst = debris.Chips;
  chips->ShapeSize = {40, 40};
  chips->Lifetime = {0.5f, 0.8f};
  chips->Speed = {160, 380};
  chips->Direction = {25, 155};
  chips->Gravity = 1300;
  chips->Size = {debris.Size / 2, debris.Size};
  chips->Angle = {0, 360};
  chips->Spin = {-400, 400};

  auto* dust = root->AddChild("Dust")->Add<ParticleSystem>("fx_puff");
  // One below the chips, so that the puff does not hide them.
  dust->SortingOrder = kDebrisOrder - 1;
  dust->Color = Rgb(debris.Dust, 0.7f);
  dust->Burst = 5;
  dust->Lifetime = {0.35f, 0.55f};
  dust->Speed = {50, 120};
  dust->Drag = 4;
  dust->Size = {28, 44};
  dust->EndScale = 1.6f;
  dust->FadeOut = 0.8f;
}

void BuildWhirlwind(Object* root) {
  root->AddChild("Funnel")->SetScale(2.2f)->Add<SpriteRenderer>("tool_whirlwind", kWhirlwindOrder);
  auto* gusts = root->AddChild("Gusts")->Add<ParticleSystem>("wind_swirl");
  // Gusts at 899, the funnel at 900 and leaves at 901 put the funnel between the two.
  gusts->SortingOrder = kWhirlwindOrder - 1;
  gusts->Color = WithAlpha(kWhite, 0.6f);
  gusts->Looping = true;
  // At 5 a second and 0.9 seconds each, four or five gusts overlap, which leaves no gap in the
  // swirl.
  gusts->Rate = 5;
  gusts->Lifetime = 0.9f;
  gusts->Size = {180, 260};
  gusts->EndScale = 2.4f;
  gusts->Angle = {0, 360};
  gusts->Spin = {500, 700};
  gusts->FadeIn = 0.3f;

  auto* leaves = gusts->Owner()->AddChild("Leaves")->Add<ParticleSystem>("fx_leaf");
  leaves->SortingOrder = kWhirlwindOrder + 1;
  leaves->Looping = true;
  leaves->Rate = 16;
  leaves->Speed = {200, 420};
  leaves->Size = {18, 30};
  leaves->Spin = {-600, 600};
}

}  // namespace

void RegisterCellTemplate() { RegisterTemplate("Tab", BuildCell); }

void RegisterBoardEffects() {
  for (const Debris& debris : kDebris) {
    // The row is captured by reference, which holds because kDebris lasts as long as the program.
    // With a local table the builder would be left with a dangling reference.
    RegisterTemplate(debris.Template, [&debris](Object* root) { BuildDebris(root, debris); });
  }
  RegisterTemplate("Furacao", BuildWhirlwind);
}

}  // namespace game::scenes
