
/*
 * Builds the upgrade dialog and the barn pictures that go with it. The dialog has three cards, for
 * barn, well and mill, and fills arrays with one barn and one mill picture for each level that can
 * be reached. Texts that depend on the level are made here, and their labels are kept in
 * FarmUpgrade's fields. BuildBarnPictures is separate: it puts the barns and a particle burst on a
 * billboard in the farm.
 */
#include "economy/farm_upgrade.h"
#include "economy/farm_upgrade_animation.h"
#include "farm/farm.h"
#include "platform/animation/particles.h"
#include "platform/text/localization.h"
#include "scenes/economy/economy_scenes.h"
#include "scenes/farm/item_frame.h"
#include "scenes/kit/window.h"

namespace game::scenes {
namespace {

// A card for one thing that the upgrade brings.
Object* Card(Object* panel, float x, std::string_view titleTerm) {
  Object* card = kit::Panel(panel, "paper", {x, 6}, {226, 270})->Owner();
  kit::Label(card, titleTerm, {0, 102}, {196, 36}, 24);
  return card;
}

// The label sits at the foot of the card and is returned so that the caller can keep it.
Text* Gain(Object* card) {
  Text* label = kit::Label(card, "", {0, -94}, {196, 50}, 24);
  label->Color = kit::kGood;
  return label;
}

Object* MillWithSlots(Object* card, int slots) {
  Object* root = card->AddChild(Format("Windmill{0}", slots));
  kit::Picture(root, "mill", {0, 22}, {120, 124});
  kit::Picture(root, "mill_sails", {-14, 46}, {82, 96})->Fitting = Image::Fit::Stretch;
  // With slots = 3, the places at x -60, -20 and 20 show feed and the one at 60 shows a lock.
  for (int slot = 0; slot < 4; ++slot)
    kit::Picture(root, slot < slots ? "chicken_feed" : "icon_lock", {-60 + 40 * slot, -48}, {38, 38});
  return root;
}

}  // namespace

void BuildUpgradeDialog(Farm* farm, Object* canvas) {
  const kit::WindowParts window = kit::Window(canvas, "FarmUpgrade", "upgrade_title", {790, 600});
  Object* panel = window.Panel;
  auto* upgrade = window.Root->Add<FarmUpgrade>();
  farm->FarmUpgrade = upgrade;
  upgrade->labelUpgrade = kit::Label(panel, "", {0, 194}, {690, 84}, 26);

  Object* barn = Card(panel, -234, "storage_title");
  Object* well = Card(panel, 0, "upgrade_water");
  Object* mill = Card(panel, 234, "feedmill");
  kit::Picture(well, "well", {0, 6}, {150, 150});
  kit::Picture(well, "water", {56, -40}, {52, 52});
  for (std::size_t index = 0; index < upgrade->Storages.size(); ++index) {
    // Index 0 stands for level 2, so a level's pictures are at level - 2. Windmills is filled by
    // the same index and must be at least as long as Storages. The pictures are stacked in one
    // place, and none is hidden here.
    const int level = static_cast<int>(index) + 2;
    upgrade->Storages[index] = kit::Picture(barn, Format("barn_{0}", level), {0, 6}, {180, 150})->Owner();
    upgrade->Windmills[index] = MillWithSlots(mill, level);
  }
  upgrade->labelStorage = Gain(barn);
  upgrade->labelWater = Gain(well);
  upgrade->labelWindmill = Gain(mill);

  // This text and the buy button overlap, so only one of them should be visible at a time.
  upgrade->labelUnlocksAt = kit::Label(panel, "", {0, -196}, {600, 70}, 28);
  upgrade->labelUnlocksAt->Color = kit::kBad;
  upgrade->btBuy = kit::TextButton(panel, "btBuy", "upgrade_buy", {0, -214}, kit::Tone::Green, {280, 76});
  upgrade->btBuy->OnClick.Add(upgrade, &FarmUpgrade::Buy);
  Text* notice = kit::Label(panel, "upgrade_morecoins", {0, -152}, {690, 34}, 22);
  notice->Color = kit::kBad;
  upgrade->NotEnoughCoins = notice->Owner()->Add<CanvasGroup>();
  // Starts transparent while its object stays active.
  upgrade->NotEnoughCoins->Alpha = 0;
}

void BuildBarnPictures(Object* billboard) {
  auto* animation = billboard->Add<FarmUpgradeAnimation>();
  // Here the list starts at level 1, so a level's sprite is at level - 1, unlike in the dialog's
  // arrays.
  for (int level = 1; level <= 4; ++level)
    animation->Sprites.emplace_back(AddSprite(billboard, Format("barn_{0}", level)));

  auto* burst = billboard->AddChild("Burst", {0, 170})->Add<ParticleSystem>("particle_ripe");
  burst->Burst = 40;
  burst->Rate = 30;
  burst->Duration = 2;
  burst->ShapeSize = {420, 360};
  burst->Speed = {80, 320};
  burst->Drag = 1.5f;
  burst->Size = {30, 70};
  burst->Spin = {-120, 120};
  burst->Lifetime = {0.8f, 1.4f};
  animation->ParticleSystem = burst;
}

}  // namespace game::scenes
