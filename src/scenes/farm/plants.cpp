/*
 * Builds the templates of crops, flowers and trees on a common base. BuildPlot lays the soil and
 * adds the producer and its progress card; BuildCrop and BuildTree then add the growth stages, a
 * sign, a sparkle and the watering. A crop's stage is one PlantRows, which repeats its sprite over
 * the plot and works out the sway from the time, while a tree's stage is a plain renderer with an
 * animator. The stages get no sprite here, and PlantRows draws nothing until it has one.
 */
#include <array>

#include "farm/farm_item_drag_water_bucket.h"
#include "farm/item_templates.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/animation/timeline.h"
#include "platform/render/painter.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/farm/producer_scenes.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

// One plant's sprite, stood all over a plot. The plants nod only as they are drawn, which keeps a large farm cheap.
class PlantRows : public SpriteRenderer {
 public:
  void Draw(Painter& painter) const override {
    // Sorted from the highest root to the lowest, so that nearer plants are painted over those
    // behind.
    static constexpr std::array<Vec2, 6> kRoots{{{16, 54}, {-41, 25}, {98, 13}, {-98, -3}, {41, -16}, {-16, -44}}};
    // The box has to hold all six plants at their largest, or a plot at the edge of the screen
    // would vanish too early.
    if (!Sprite || !painter.Sees({{-180, -70}, {180, 220}})) return;
    // The remainder is taken in double, before the cast, so the phase stays exact however long the
    // game runs. One sway lasts about 3.7 seconds, and plots 100 units apart are one radian out of
    // step.
    const auto wind = static_cast<float>(std::fmod(GameTime() * 1.7, 6.283185307)) + Owner()->Position().x * 0.01f;
    for (const Vec2 root : kRoots) {
      // A plant grows narrower as it grows taller: 0.98 by 1.03 at one end of the sway, 1.02 by
      // 0.97 at the other. The bounds are scaled about the root, which therefore stays put.
      const Vec2 stretch = 1.0f + Vec2(-0.02f, 0.03f) * std::sin(wind + root.x * 0.03f);
      const Box bounds = Sprite->Bounds();
      painter.DrawSprite(*Sprite, {root + bounds.Min * stretch, root + bounds.Max * stretch}, {.Tint = Color});
    }
  }
};

// It returns the good's picture, whose parent is the board.
SpriteRenderer* BuildSign(Object* body, const StoreItem& entry, Vec2 at, float scale) {
  // The board's scale carries over to the picture: on a tree's sign of 0.8 the good appears at
  // 0.336 of its size.
  Object* board = AddSprite(body, "plot_sign", at)->Owner()->SetScale(scale);
  return AddSprite(board, entry.Name, {0, 66})->Owner()->SetScale(0.42f)->Get<SpriteRenderer>();
}

// A bucket that tips over the plot, and its drops.
ParticleSystem* BuildWatering(Object* body) {
  Object* effect = body->AddChild("Watering", {0, 110})->SetActive(false);
  auto* drops = effect->Add<ParticleSystem>("particle_water");
  drops->Rate = 34;
  drops->ShapeSize = {190, 50};
  drops->Lifetime = {0.4f, 0.55f};
  drops->Speed = {60, 150};
  drops->Direction = {250, 290};
  drops->Gravity = 520;
  drops->Size = {18, 30};
  // Once the drops have stopped, the effect goes back to sleep. The bucket's timeline plays on
  // enabling, so the next watering has to switch the effect on anew.
  drops->Stopped.Add(effect, [effect] { effect->SetActive(false); });

  Object* bucket = AddSprite(effect, "bucket_pouring", {0, 90})->Owner();
  // The bucket slides in from the left, is in full view from 0.15 to 0.95 seconds and has faded
  // out at 1.2, just before the clip ends.
  bucket->Add<Timeline>(Clip(1.3f)
                            .Track(bucket, Clip::X, {{0, -130}, {1.2f, 0}})
                            .Track(bucket, Clip::Alpha, {{0, 0}, {0.15f, 1}, {0.95f, 1}, {1.2f, 0}}),
                        /*playOnEnable=*/true);
  return drops;
}

Animator* AddSway(SpriteRenderer* tree, const StoreItem& entry) {
  // Palms bend further.
  const float angle = entry.TreeType == 1 ? 2.0f : 1.1f;
  Object* object = tree->Owner();
  auto* animator = object->Add<Animator>();
  // The one key gives the blend an upright angle to settle on, wherever the sway is broken off.
  animator->AddState("Still", Clip().Track(object, Clip::Angle, {{0, 0}}));
  animator->AddState("Sway", Clip(4).Looping().Track(object, Clip::Angle, {{0, -angle}, {2, angle}, {4, -angle}}));
  animator->AddTransition("", "Still", Animator::OnTrigger("Stop"), 0.4f);
  animator->AddTransition("", "Sway", Animator::OnTrigger("Animate"), 0.8f);
  return animator;
}

struct Plot {
  ItemFrame Frame;
  FarmItemDragWaterBucket* Producer;
};

// The soil is a stem: plot_tree leads to plot_tree_dry and plot_tree_wet. A plot starts out dry.
Plot BuildPlot(Object* root, const StoreItem& entry, const std::string& soil, float height) {
  const ItemFrame frame = BuildItemFrame(root, entry, soil + "_dry", height);
  auto* producer = root->Add<FarmItemDragWaterBucket>();
  producer->DrySoil = SpriteNamed(soil + "_dry");
  producer->WetSoil = SpriteNamed(soil + "_wet");
  frame.Item->Plants = frame.Body->AddChild("Plants");
  // The soil lies flat, and so is drawn under everything that stands, with the meadow.
  SpriteRenderer& field = *frame.Item->Field;
  field.OnGround = true;
  field.Still = true;
  field.SortingOrder = farm_order::kPlots;

  // It covers the name bubble, and says the name itself.
  const ProgressPanel panel = BuildProgressPanel(frame, {0, height - 70});
  producer->UIProgress = panel.Root;
  producer->UIProgessBar = panel.Bar;
  producer->labelTitle = panel.Title;
  producer->labelProgress = panel.Time;
  return {frame, producer};
}

void BuildCrop(Object* root, const StoreItem& entry) {
  const auto [frame, producer] =
      BuildPlot(root, entry, entry.ItemCategory == ItemCategory::Flower ? "plot_flower" : "plot_crop", 230);
  FarmItem& item = *frame.Item;
  // The loop goes over pointers to the item's own fields, so each new stage is stored in the item
  // itself.
  for (Ref<SpriteRenderer>* stage : {&item.Plant, &item.Plant2, &item.Plant3})
    *stage = item.Plants->AddChild("Stage")->Add<PlantRows>();
  item.SignSprite = BuildSign(frame.Body, entry, {0, -10}, 1);
  producer->Ready = BuildSparkle(frame.Body, {0, 70}, {260, 130});
  producer->WaterParticleSystem = BuildWatering(frame.Body);
}

// A tree has two stages, each with its own sway, and leaves Plant3 unset.
void BuildTree(Object* root, const StoreItem& entry) {
  const auto [frame, producer] = BuildPlot(root, entry, "plot_tree", 400);
  FarmItem& item = *frame.Item;
  item.Plant = item.Plants->AddChild("Young")->Add<SpriteRenderer>();
  item.Plant2 = item.Plants->AddChild("Grown")->Add<SpriteRenderer>();
  producer->Tree1 = AddSway(item.Plant, entry);
  producer->Tree2 = AddSway(item.Plant2, entry);
  item.TreeSignSprite = BuildSign(frame.Body, entry, {-85, -22}, 0.8f);
  AddTapBox(frame.Body, {170, 290});
  producer->Ready = BuildSparkle(frame.Body, {0, 220}, {240, 200});
  producer->WaterParticleSystem = BuildWatering(frame.Body);
}

}  // namespace

void RegisterPlants() {
  // Flowers come through here too; BuildCrop tells them by their category and gives them their own
  // soil.
  RegisterItemTemplate("FarmItem", BuildCrop);
  RegisterItemTemplate("FarmItemTree", BuildTree);
}

}  // namespace game::scenes
