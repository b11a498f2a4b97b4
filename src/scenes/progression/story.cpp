/*
 * Puts together the farm's menu, dialogs, tutorial and pointing arrows, and stores them in the
 * fields of the farm and the tutorial. BuildFarmStory makes the arrows last, because their targets
 * are looked up in the heads-up display, the store and the finished orders dialog. Each arrow
 * hangs below a holder whose ArrowAnchor knows the target and the side to point from. Targets come
 * from fields, from object names or, for catalogue entries, from the name of the store item.
 */
#include <algorithm>

#include "core/dialogs.h"
#include "core/form_dialog.h"
#include "core/main.h"
#include "economy/drag_to_farm_item_wind_mill.h"
#include "economy/frame_store.h"
#include "economy/store_button.h"
#include "farm/farm.h"
#include "farm/store_item.h"
#include "progression/arrow_anchor.h"
#include "progression/farm_level_up.h"
#include "progression/farm_order.h"
#include "progression/farm_orders.h"
#include "progression/farm_tutorial.h"
#include "progression/farm_ui.h"
#include "progression/frame_book.h"
#include "scenes/core/core_scenes.h"
#include "scenes/kit/window.h"
#include "scenes/progression/progression_scenes.h"
#include "scenes/progression/story_parts.h"

namespace game::scenes {

namespace {

// A plot with its ripe plants, around the middle of its footprint.
constexpr Box kPlotExtent{{-180, -95}, {180, 150}};

Object* BuildMenu(Farm* farm, Object* canvas) {
  const auto window = kit::Window(canvas, "formMenu", "farmmenu", {460, 480});
  const auto add = [&window](std::string name, std::string_view term, float y, kit::Tone tone) {
    return kit::TextButton(window.Panel, std::move(name), term, {0, y}, tone, {330, 76});
  };
  window.Dialog->OkButton = add("btContinue", "farmmenu_continue", 126, kit::Tone::Green);
  window.Dialog->OkButton->OnClick.Add(window.Dialog, &Dialog::CloseDialog);
  add("btOptions", "farmmenu_options", 36, kit::Tone::Orange)->OnClick.Add(farm, &Farm::Options);
  add("btMainMenu", "farmmenu_mainmenu", -54, kit::Tone::Orange)->OnClick.Add(farm, &Farm::MainMenu);
  add("btQuit", "farmmenu_quit", -144, kit::Tone::Red)->OnClick.Add(farm, [] {
    // The quit dialog is looked up at the click, so it need not exist while the menu is built.
    Dialogs::ShowDialog(Main::main->formQuitGame.Get());
  });
  return window.Root;
}

// The object below `root` whose component of that kind stands for the catalogue entry.
template <typename T>
Object* EntryOf(Object* root, std::string_view name) {
  const auto all = root->GetAllInChildren<T>();
  // Components without a store item are passed over before the name is read. The first match wins,
  // and without one the result is null.
  const auto found = std::ranges::find_if(all, [name](T* it) { return it->StoreItem && it->StoreItem->Name == name; });
  return found == all.end() ? nullptr : (*found)->Owner();
}

// An arrow that points at the target from its top, left or right side.
ArrowHelp* Pin(Object* layer, std::string name, Object* target, Vec2 side) {
  // The arrow itself points down. With side.x running from 0 at the left to 1 at the right, the
  // top (0.5) leaves it at 0 degrees. The left side gives 90, so it points right, and the right
  // side gives -90, so it points left.
  Object* holder = layer->AddChild(name + "Anchor")->SetAngle(180 * (0.5f - side.x));
  holder->Add<CanvasGroup>();
  auto* anchor = holder->Add<ArrowAnchor>();
  anchor->Target = target;
  anchor->Side = side;
  anchor->Arrow = BuildArrow(holder, std::move(name));
  anchor->Arrow->Owner()->SetScale(0.8f);
  return anchor->Arrow;
}

void BuildArrows(FarmTutorial* tutorial, Farm* farm, Object* layer, const FarmLandmarks& landmarks) {
  using namespace anchor;
  Object* hud = farm->FarmUI->Owner();
  Object* store = farm->frameStore->Owner();
  // The feed is an entry of the mill, so it is searched for below the farm's object and not in the
  // store.
  Object* chickenFeed = EntryOf<DragToFarmItemWindMill>(farm->Owner(), "chicken_feed");
  const struct {
    Ref<ArrowHelp>& Arrow;
    const char* Name;
    Object* Target;
    Vec2 Side;
  } arrows[] = {
      {tutorial->ArrowBook, "ArrowBook", farm->FarmUI->btBook, kRight},
      {tutorial->ArrowStore, "ArrowStore", hud->Find("btStore"), kRight},
      {tutorial->ArrowBarn, "ArrowBarn", hud->Find("btStorage"), kLeft},
      {tutorial->ArrowOrders, "ArrowOrders", landmarks.OrderBoard, kTop},
      {tutorial->ArrowWater, "ArrowWater", landmarks.Well, kTop},
      {tutorial->ArrowFeedMill, "ArrowFeedMill", landmarks.Mill, kRight},
      {tutorial->ArrowUpgrade, "ArrowUpgrade", landmarks.Barn, kRight},
      {tutorial->ArrowCorn, "ArrowCorn", EntryOf<StoreButton>(store, "corn"), kRight},
      {tutorial->ArrowChickenCoop, "ArrowChickenCoop", EntryOf<StoreButton>(store, "chicken_coop"), kRight},
      {tutorial->ArrowChicken, "ArrowChicken", EntryOf<StoreButton>(store, "chicken"), kRight},
      {tutorial->ArrowChickenFeed, "ArrowChickenFeed", chickenFeed, kTop},
      {tutorial->ArrowFirstOrder, "ArrowFirstOrder", farm->FarmOrders->FarmOrdersList.front()->Owner(), kRight},
      {tutorial->ArrowPlay, "ArrowPlay", farm->FarmOrders->btPlay->Owner(), kRight},
      {tutorial->ArrowTomatoField1, "ArrowTomatoField1", nullptr, kTop},
      {tutorial->ArrowTomatoField2, "ArrowTomatoField2", nullptr, kTop},
  };
  // Arrow is a reference to the tutorial's field, so this assignment fills the tutorial even
  // though the table is const.
  for (const auto& [arrow, name, target, side] : arrows) arrow = Pin(layer, name, target, side);
  // The two field arrows are pinned without a target. Their extent is set by hand, 360 wide and
  // 245 high, so that they keep clear of the plants.
  ArrowAnchor::Of(tutorial->ArrowTomatoField1)->Extent = kPlotExtent;
  ArrowAnchor::Of(tutorial->ArrowTomatoField2)->Extent = kPlotExtent;
}

}  // namespace

ArrowHelp* BuildArrow(Object* parent, std::string name) {
  Object* object = parent->AddChild(std::move(name))->SetActive(false);
  const Sprite* sprite = object->Add<Image>("arrow")->Sprite;
  // The sprite's pivot lands on the object's position, so the holder's turn and the scale set in
  // Pin keep that point in place.
  return object->SetSize(sprite->Size)->SetPivot(sprite->Pivot)->Add<ArrowHelp>();
}

void BuildFarmStory(Farm* farm, Object* canvas, const FarmLandmarks& landmarks) {
  // FarmUI must be set before this call, as must frameStore, which BuildArrows reads.
  farm->FarmUI->BarnCollectSiloPos = landmarks.Barn;
  farm->FarmOrders = BuildOrdersDialog(canvas);
  frameBook* book = BuildBook(canvas, true);
  farm->FarmUI->btBook->Get<Button>()->OnClick.Add(book, [book] { book->ShowBook(); });
  farm->formMenu = BuildMenu(farm, canvas);

  auto* tutorial = canvas->AddChild("FarmTutorial")->Add<FarmTutorial>();
  farm->FarmTutorial = tutorial;
  // The focus hangs below the farm and not the canvas, so it moves in the farm's own space.
  tutorial->CameraFocus = farm->Owner()->AddChild("StoryFocus");
  BuildHelpPanels(tutorial, canvas);
  farm->FarmLevelUp = BuildLevelUpDialog(canvas);
  tutorial->formDialog = BuildStoryBox(canvas);
  // This needs the FarmOrders set above, with at least one order in its list, as BuildArrows takes
  // the front one.
  BuildArrows(tutorial, farm, canvas->AddChild("Arrows"), landmarks);
}

}  // namespace game::scenes
