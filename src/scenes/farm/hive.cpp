/*
 * Registers the template of the "bee_hive" item. BuildHive starts from the common item frame,
 * draws three stages of the hive with their bees on its body, and hands the stages, the sparkle
 * and the progress panel to FarmItemBeeHive on the root.
 */
#include "farm/farm_item_bee_hive.h"
#include "farm/item_templates.h"
#include "platform/animation/particles.h"
#include "platform/animation/timeline.h"
#include "scenes/farm/producer_scenes.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

// A bee that flies round the hive. Bees of different numbers keep different heights and times.
void AddBee(Object* hive, int number) {
  Object* bee = hive->AddChild("Bee");
  // The wings are added before the body, so they are drawn behind it.
  Object* wings = AddSprite(bee, "bee_wings", {2, 12})->Owner();
  AddSprite(bee, "bee_body");
  // Bee 0 takes 2.6 seconds a lap at height 90, and bee 3 takes 3.95 seconds at 174.
  const float lap = 2.6f + 0.45f * static_cast<float>(number), height = 90 + 28 * static_cast<float>(number);
  const float half = lap / 2;
  // The bee flies left on the lower half of an oval and right on the upper half. ScaleX turns the
  // picture over within 0.2 seconds at either end; it is 0 at both ends of the clip, so the turn
  // runs on across the loop.
  Clip flight =
      Clip(lap)
          .Looping()
          .Track(bee, Clip::X, {{0, 105}, {half, -105}, {lap, 105}})
          .Track(bee, Clip::Y, {{0, height}, {half / 2, height - 26}, {half * 1.5f, height + 26}, {lap, height}})
          .Track(bee, Clip::ScaleX,
                 {{0, 0}, {0.1f, 1}, {half - 0.1f, 1}, {half + 0.1f, -1}, {lap - 0.1f, -1}, {lap, 0}});
  bee->Add<Timeline>(flight, /*playOnEnable=*/true)->Time = 0.7f * static_cast<float>(number);
  wings->Add<Timeline>(Clip(0.12f).Looping().Track(wings, Clip::ScaleY, {{0, 1}, {0.06f, 0.4f}, {0.12f, 1}}), true);
}

// Bees hang below their stage's picture, so they come and go with its object.
SpriteRenderer* AddStage(Object* body, std::string_view sprite, int bees) {
  SpriteRenderer* stage = AddSprite(body, sprite);
  for (int bee = 0; bee < bees; ++bee) AddBee(stage->Owner(), bee);
  return stage;
}

void BuildHive(Object* root, const StoreItem& entry) {
  const ItemFrame frame = BuildItemFrame(root, entry, "", 250);
  AddTapBox(frame.Body, {150, 180});
  // The producer goes on the root, where the frame has already put FarmItem.
  auto* hive = root->Add<FarmItemBeeHive>();
  hive->StoreItemProduces = EntryNamed("item_honey");
  hive->StoreItemBeeFood = EntryNamed("bee_feed");
  hive->BeeHive1 = AddStage(frame.Body, "bee_hive_1", 1);
  hive->BeeHive2 = AddStage(frame.Body, "bee_hive_2", 4);
  hive->BeeHive3 = AddStage(frame.Body, "bee_hive_3", 2);
  hive->Ready = BuildSparkle(frame.Body, {0, 100}, {170, 150});

  const ProgressPanel panel = BuildProgressPanel(frame, {0, 205});
  hive->HoneyProgress = panel.Root->Add<FarmItemProgress>();
  hive->HoneyProgress->labelTitle = panel.Title;
  hive->HoneyProgress->labelProgress = panel.Time;
  hive->HoneyProgress->ProgressBar = panel.Bar;
  kit::IconButton(panel.Card, "btSpeedUp", "icon_speed_up", {136, 4}, 60)->OnClick.Add(hive, &FarmItemBeeHive::SpeedUp);
}

}  // namespace

void RegisterHive() { RegisterItemTemplate("bee_hive", BuildHive); }

}  // namespace game::scenes
