/*
 * Builds the four tools that the player drags over the farm and stores them in Farm. They share
 * one world canvas on the front layer and start inactive. BuildTool makes the part common to them,
 * and AddArrow, AddQuantity and AddHint add what a particular tool needs: the bucket has all
 * three, the food tool just the quantity.
 */
#include "economy/drag_collect.h"
#include "economy/drag_collect_food.h"
#include "economy/drag_food.h"
#include "economy/drag_water_bucket.h"
#include "farm/farm.h"
#include "platform/animation/timeline.h"
#include "scenes/farm/producer_scenes.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

constexpr Vec2 kToolSize{92, 92};

// A glow sets it off from what is behind it.
template <typename Tool>
Tool* BuildTool(Object* canvas, std::string name, std::string_view sprite) {
  Object* root = canvas->AddChild(std::move(name))->SetSize(kToolSize)->SetActive(false);
  // A Graphic without a picture makes the whole square catch the pointer, also where the sprite is
  // transparent.
  root->Add<Graphic>()->BlocksPointer = true;
  // The largest glow comes first, about 202 wide, then 166 and 138, so the light gathers towards
  // the middle. The tool's picture is added after them and lies on top.
  for (const float spread : {2.2f, 1.8f, 1.5f})
    kit::Picture(root, "fx_glow", {0, 0}, kToolSize * spread)->Color = Rgb(0xfffbe0);
  auto* tool = root->Add<Tool>();
  tool->ItemToDrag = kit::Picture(root, sprite, {0, 0}, kToolSize);
  return tool;
}

// It nods towards the target, which lies to the lower right.
void AddArrow(DragToFarmItem* tool) {
  // The holder carries the slant, so the clip below can move the arrow along its own Y axis and
  // the nod follows the slant.
  Object* holder = tool->Owner()->AddChild("Arrow", {58, -50})->SetAngle(48);
  tool->Arrow = kit::Picture(holder, "arrow", {0, 0}, {32, 40});
  Object* arrow = tool->Arrow->Owner();
  // The first and last keys are both 4, so the loop has no jump.
  arrow->Add<Timeline>(Clip(1).Looping().Track(arrow, Clip::Y, {{0, 4}, {0.5f, -8}, {1, 4}}), /*playOnEnable=*/true);
  tool->ArrowNod = 8;
}

void AddQuantity(DragToFarmItem* tool) {
  // The scale also applies to the caption inside: its size of 24 shows as about 19.
  Object* pill = kit::Picture(tool->Owner(), "counter", {-30, -36}, {52, 44})->Owner()->SetScale(0.8f);
  pill->Get<Image>()->Fitting = Image::Fit::Stretch;
  tool->labelQtde = kit::Caption(pill, "", {0, 0}, {42, 32}, 24);
  tool->labelQtde->Wrap = false;
}

CanvasGroup* AddHint(DragToFarmItem* tool, std::string_view term) {
  Object* bubble = kit::Panel(tool->Owner(), "bubble", {-150, 10}, {200, 84})->Owner();
  kit::Label(bubble, term, {0, 2}, {172, 60}, 19);
  auto* hint = bubble->Add<CanvasGroup>();
  // Without this the bubble would take pointer events meant for what lies under it.
  hint->BlocksPointer = false;
  return hint;
}

}  // namespace

void BuildFarmTools(Farm* farm) {
  Object* canvas = Billboard(farm->Owner(), "FarmTools")->SetLayer(LayerNamed(farm_layer::kFront));
  canvas->Add<Canvas>(20, Canvas::Mode::World);

  farm->DragWaterBucket = BuildTool<DragWaterBucket>(canvas, "DragWaterBucket", "bucket_full");
  AddArrow(farm->DragWaterBucket);
  AddQuantity(farm->DragWaterBucket);
  farm->DragWaterBucket->HelpCanvas = AddHint(farm->DragWaterBucket, "tool_drag_water");

  farm->DragCollect = BuildTool<DragCollect>(canvas, "DragCollect", "tool_sickle");
  AddArrow(farm->DragCollect);
  farm->DragCollect->HelpCanvas = AddHint(farm->DragCollect, "tool_drag_harvest");

  farm->DragCollectFood = BuildTool<DragCollectFood>(canvas, "DragCollectFood", "tool_basket");
  AddArrow(farm->DragCollectFood);

  farm->DragFood = BuildTool<DragFood>(canvas, "DragFood", "");
  AddQuantity(farm->DragFood);
  farm->DragFood->Empty = kit::Picture(farm->DragFood->Owner(), "icon_alert", {32, 30}, {40, 40})->Owner();
}

}  // namespace game::scenes
