
/*
 * Builds the storage dialog and the barn indicator, and sets the farm's pointers to both. The
 * dialog gets category tabs, a tile for each item that can be stored, and a box for deleting some
 * of a product. The two parts meet in their check boxes, which both switch the indicator through
 * the same handler. Main::main and its store items must be ready before the dialog is built.
 */
#include "core/main.h"
#include "economy/barn_silo.h"
#include "economy/farm_product.h"
#include "economy/farm_storage.h"
#include "economy/farm_storage_product_info.h"
#include "economy/form_storage_tab.h"
#include "farm/farm.h"
#include "farm/store_items.h"
#include "platform/ui/scroll_view.h"
#include "scenes/economy/category_tab.h"
#include "scenes/economy/economy_scenes.h"
#include "scenes/kit/window.h"

namespace game::scenes {
namespace {

void BindIndicatorSwitch(Farm* farm, Toggle* check) {
  // farm->BarnSilo is read when the box changes, not when it is bound. The dialog can therefore be
  // built before the indicator, as long as the indicator exists by the first change.
  check->OnChanged.Add(farm, [farm](bool on) { farm->BarnSilo->ShowInterface(on); });
}

FarmProduct* BuildTile(Object* list, const StoreItem& good) {
  Object* root = kit::Panel(list, "paper", {0, 0}, {112, 124})->Owner();
  root->Name = "tile_" + good.Name;
  auto* tile = root->Add<FarmProduct>();
  // The tile keeps the address of the item, so the item must stay in place for as long as the tile
  // lives. The caller has to loop by reference, since a copy would be gone after each pass.
  tile->StoreItem = &good;
  tile->ImageProduct = kit::Picture(root, good.Name, {0, 16}, {76, 72});
  tile->LabelProduct = kit::Label(root, "", {0, -34}, {92, 30}, 24);
  return tile;
}

Slider* BuildSlider(Object* parent, Vec2 at) {
  Object* root = parent->AddChild("Slider", at)->SetSize({360, 56});
  // This graphic is 360 by 56 while the bar is 340 by 30, so a touch slightly off the bar still
  // lands on the slider.
  root->Add<Graphic>()->BlocksPointer = true;
  kit::Bar(root, {0, 0}, {340, 30});
  auto* slider = root->Add<Slider>();
  slider->Handle = kit::Picture(root, "slider_knob", {0, 0})->Owner();
  return slider;
}

// Deleting takes two steps. The slider reports the amount, btDelete asks for confirmation, and the
// yes and no buttons answer it. Each step has its own frame on the same panel, with the buttons at
// the same height, and neither frame is hidden here. The box as a whole starts inactive.
FarmStorageProductInfo* BuildProductBox(Object* parent) {
  using Box = FarmStorageProductInfo;
  Object* root = parent->AddChild("ProductBox")->SetActive(false)->Stretch();
  auto* box = root->Add<Box>();
  box->CanvasGroup = root->Add<CanvasGroup>();
  // The dark sheet fills the parent and blocks the pointer, so the dialog beneath cannot be
  // pressed while the box is open.
  root->Add<Image>(Rgb(0x140c04, 0.45f))->BlocksPointer = true;
  Object* panel = kit::Panel(root, "panel", {0, -10}, {500, 440})->Owner();
  box->labelTitle = kit::Ribbon(panel, "", {0, 208}, 360);
  kit::CloseButton(panel, {232, 202})->OnClick.Add(box, &Box::Close);
  box->ProductImage = kit::Picture(panel, "", {-56, 90}, {112, 112});
  box->labelQtde = kit::Label(panel, "", {66, 88}, {120, 60}, 42);

  box->frameInfo = panel->AddChild("frameInfo");
  kit::Label(box->frameInfo, "storage_makeroom", {0, 8}, {410, 34}, 20)->Color = kit::kSoftInk;
  box->Slider = BuildSlider(box->frameInfo, {0, -46});
  box->Slider->OnChanged.Add(box, &Box::UpdateQtdeToDelete);
  Button* remove = kit::TextButton(box->frameInfo, "btDelete", "", {0, -134}, kit::Tone::Red, {320, 72});
  remove->OnClick.Add(box, &Box::ShowDeleteConfirmation);
  box->labelConfirmButton = remove->Face->GetInChildren<Text>();

  box->frameDelete = panel->AddChild("frameDelete");
  box->labelConfirm = kit::Label(box->frameDelete, "", {0, -28}, {410, 100}, 24);
  kit::TextButton(box->frameDelete, "btYes", "yes", {-104, -134}, kit::Tone::Red, {190, 72})
      ->OnClick.Add(box, &Box::ConfirmYes);
  kit::TextButton(box->frameDelete, "btNo", "no", {104, -134}, kit::Tone::Blue, {190, 72})
      ->OnClick.Add(box, &Box::ConfirmNo);
  return box;
}

void BuildTabs(FarmStorage* storage, Object* row) {
  auto* group = row->Add<ToggleGroup>();
  // Lets the player turn the current tab off again, so the group may have no tab chosen.
  group->AllowSwitchOff = true;
  // These are Crop, Tree, Flower and Animal, and the table must keep at least four rows. Tabs are
  // 84 wide and start at x 0, 86, 172 and 258, which leaves a gap of 2.
  for (float x = 0; const CategoryLook& look : Categories().first(4)) {
    Toggle* toggle = CategoryTab(row, look, group, {x, 0}, 84);
    auto* tab = toggle->Owner()->Add<FormStorageTab>();
    tab->ItemCategory = look.Category;
    tab->FarmStorage = storage;
    toggle->OnChanged.Add(tab, &FormStorageTab::OnToggled);
    storage->StorageCategories.emplace_back(toggle);
    x += 86;
  }
}

}  // namespace

void BuildStorageDialog(Farm* farm, Object* canvas) {
  const kit::WindowParts window = kit::Window(canvas, "FarmStorage", "storage_title", {840, 660});
  Object* panel = window.Panel;
  auto* storage = window.Root->Add<FarmStorage>();
  farm->FarmStorage = storage;

  BuildTabs(storage, panel->AddChild("Tabs", {-326, 227}));
  storage->FillBar = kit::Bar(panel, {214, 230}, {320, 40});
  storage->labelStorage = kit::Caption(panel, "", {220, 230}, {250, 32}, 24);
  kit::Picture(panel, "icon_storage", {50, 232});

  kit::Panel(panel, "inset", {0, -15}, {764, 418});
  ScrollView* list = kit::ScrollList(panel, "List", {0, -15}, {744, 400}, 6, {6, 6});
  // Tiles are made once for every item that can be stored, whatever the player owns now. Showing
  // the right ones is left to FarmStorage.
  for (const StoreItem& item : Main::main->StoreItems->ListStoreItem) {
    if (item.IsStored()) storage->StorageProductList.emplace_back(BuildTile(list->Content, item));
  }
  storage->NothingStored = kit::Label(panel, "storage_empty", {0, -15}, {560, 100})->Owner();
  storage->checkShowPopup = kit::CheckBox(panel, "checkShowPopup", "storage_showindicator", {-60, -260}, 630);
  BindIndicatorSwitch(farm, storage->checkShowPopup);

  Object* bubble = panel->AddChild("ProductInfo")->SetSize({210, 62});
  bubble->Add<Image>("bubble");
  storage->ProductInfo = bubble->Add<CanvasGroup>();
  storage->labelProductInfo = kit::Label(bubble, "", {0, 3}, {180, 36}, 21);
  // It hangs on the window's root and not on the panel, so its sheet stretches beyond the panel's
  // edges.
  storage->FarmStorageProductInfo = BuildProductBox(window.Root);
}

void BuildBarnIndicator(Farm* farm, Object* canvas) {
  Object* root =
      kit::Panel(canvas, "paper", {BarnSilo::kOutX, -196}, {226, 196})->Owner()->SetAnchor(anchor::kTopRight);
  root->Name = "BarnSilo";
  // It is in the way of nothing that the player is dragging.
  root->Get<Image>()->BlocksPointer = false;
  auto* silo = root->Add<BarnSilo>();
  farm->BarnSilo = silo;
  silo->Image = kit::Picture(root, "barn_1", {0, 34}, {130, 104});
  // This is the picture's own object, not a separate one, so moving or scaling it affects the
  // picture too.
  silo->BarnSiloCollectCrop = silo->Image->Owner();
  silo->FillBar = kit::Bar(root, {0, -32}, {194, 32});
  silo->labelQtde = kit::Caption(root, "", {0, -32}, {170, 26}, 20);
  silo->checkShowInterface = kit::CheckBox(root, "checkShowInterface", "storage_show", {0, -68}, 320);
  // At 0.6 the 320 wide check box takes 192, which fits the panel's 226.
  silo->checkShowInterface->Owner()->SetScale(0.6f);
  BindIndicatorSwitch(farm, silo->checkShowInterface);
}

}  // namespace game::scenes
