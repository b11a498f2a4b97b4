/*
 * Builds the level-up dialog and returns its FarmLevelUp component with the fields filled in. The
 * component is added right after the window, because the star, the item tiles and the buttons are
 * stored in it or bound to it as they are made. The hint comes last and starts hidden.
 */
#include "economy/new_item_unlocked.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/ui/layout_group.h"
#include "progression/farm_level_up.h"
#include "scenes/kit/window.h"
#include "scenes/progression/story_parts.h"

namespace game::scenes {

namespace {

NewItemUnlocked* BuildTile(FarmLevelUp* levelUp) {
  Object* card = kit::Panel(levelUp->Items, "inset", {0, 0}, {170, 150})->Owner();
  auto* tile = card->Add<NewItemUnlocked>();
  tile->FarmLevelUp = levelUp;
  tile->Base = kit::Picture(card, "plot_crop_wet", {0, -19}, {150, 80});
  tile->Item = kit::Picture(card, "", {0, 0}, {146, 118});
  return tile;
}

void BuildStar(FarmLevelUp* levelUp, Object* panel, Vec2 at) {
  Object* rays = kit::Picture(panel, "rays", at, {250, 250})->Owner();
  rays->Get<Image>()->Color = kit::kGold;
  Object* star = kit::Picture(panel, "xp", at, {150, 150})->Owner();
  levelUp->labelXP = kit::Caption(star, "", {0, -6}, {84, 64}, 54);
  levelUp->labelXP->Wrap = false;
  // The rays turn from 0 to -360 degrees. Both ends look alike and the ease is linear, so the loop
  // shows no jump.
  rays->Add<Animator>()->AddState("Turn",
                                  Clip(16).Looping().Track(rays, Clip::Angle, {{0, 0}, {16, -360, Ease::Linear}}));
  // OutBack carries the scale a little past 1 before it settles there.
  star->Add<Animator>()->AddState("Pop", Clip(1).Track(star, Clip::Scale, {{0.3f, 0}, {1, 1, Ease::OutBack}}));

  auto* confetti = panel->AddChild("Confetti", at)->Add<ParticleSystem>("fx_confetti");
  confetti->Tints = {kit::kGold, kit::kLeaf, kit::kSky, kit::kBad};
  confetti->Rate = 70;
  confetti->Duration = 1.2f;
  confetti->Lifetime = {1.4f, 2};
  confetti->Speed = {300, 620};
  confetti->Direction = {20, 160};
  confetti->Gravity = 520;
  confetti->Drag = 0.8f;
  confetti->Spin = {-360, 360};
}

}  // namespace

FarmLevelUp* BuildLevelUpDialog(Object* canvas) {
  const auto window = kit::Window(canvas, "FarmLevelUp", "levelup", {640, 610});
  auto* levelUp = window.Root->Add<FarmLevelUp>();
  Object* panel = window.Panel;
  BuildStar(levelUp, panel, {0, 168});

  Object* reward = panel->AddChild("Reward", {0, 66});
  kit::Picture(reward, "diamond", {-44, 0}, {52, 52});
  levelUp->labelBonus = kit::Caption(reward, "", {30, 0}, {90, 48}, 36);

  kit::Label(panel, "levelup_new", {0, 12}, {520, 36}, 24);
  // Four tiles of 170 with gaps of 12 take 716 of these 720 units.
  levelUp->Items = panel->AddChild("Items", {0, -86})->SetSize({720, 150});
  levelUp->Items->Add<LayoutGroup>(LayoutGroup::kRow, Vec2(12, 0));
  // BuildTile puts its card below Items, so the row must exist before this loop.
  for (auto& tile : levelUp->Tiles) tile = BuildTile(levelUp);

  Button* ok = kit::TextButton(panel, "btOk", "levelup_ok", {0, -218});
  window.Dialog->OkButton = ok;
  // Whatever the window bound to its close button is dropped, so that closing runs CloseLevelUP
  // alone.
  window.Close->OnClick.Clear();
  for (Button* button : {ok, window.Close}) button->OnClick.Add(levelUp, &FarmLevelUp::CloseLevelUP);

  Object* hint = panel->AddChild("Hint")->SetActive(false);
  // It lies on the tile's lower edge, clear of the button.
  Object* pill = kit::Panel(hint, "counter", {0, 38}, {250, 42})->Owner();
  levelUp->Hint = hint->Add<CanvasGroup>();
  // The hint overlaps a tile, so it must let the pointer through to it.
  levelUp->Hint->BlocksPointer = false;
  levelUp->HintLabel = kit::Caption(pill, "", {0, 0}, {224, 34}, 22);
  return levelUp;
}

}  // namespace game::scenes
