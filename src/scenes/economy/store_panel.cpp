
/*
 * Builds the store that slides in from the left: a panel with a tab and a page for each category,
 * and on each page an entry for every item of that category on sale. BuildStore sets store->Panel
 * first, since the pages, the message and the slide animation all use it. Entries report touches
 * on their picture, tabs report changes to their own component, and an Animator moves the panel on
 * the Show and Hide triggers.
 */
#include "core/main.h"
#include "economy/frame_store.h"
#include "economy/frame_store_tab.h"
#include "economy/store_button.h"
#include "economy/store_tab_content.h"
#include "farm/farm.h"
#include "farm/store_items.h"
#include "platform/animation/animator.h"
#include "platform/ui/scroll_view.h"
#include "scenes/economy/category_tab.h"
#include "scenes/economy/economy_scenes.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

constexpr Vec2 kPanelSize{484, 664};
// The panel is anchored to the left edge and x is its middle. Shown, 484 / 2 + 6 = 248 leaves a
// gap of 6 at the edge. Hidden, -242 - 40 = -282 puts its right side 40 beyond the edge.
constexpr float kShownX = kPanelSize.x / 2 + 6;
constexpr float kHiddenX = -kPanelSize.x / 2 - 40;

// Reads entry->StoreItem, so that must be set before the call.
void BuildEntryPicture(StoreButton* entry, Object* card) {
  const bool flower = entry->StoreItem->ItemCategory == ItemCategory::Flower;
  Image* base = kit::Picture(card->AddChild("Place", {-116, 2}), flower ? "plot_flower_wet" : "plot_crop_wet", {0, 0},
                             {140, 104});
  Object* picture = base->Owner();
  picture->Name = "Picture";
  base->BlocksPointer = true;
  entry->StoreItemImageBase = base;
  // The tree's ground and the item's image are children of the base picture, which also carries
  // the TouchDrag, so the whole picture moves as one.
  entry->TreeBase = kit::Picture(picture, "plot_tree_wet", {0, 0}, {140, 104});
  entry->StoreItemImage = kit::Picture(picture, "", {0, 22}, {100, 90});
  if (!entry->NeedKeepFieldVisible()) picture->SetAnchoredPosition({0, -14});
  entry->TouchSelectable = picture->Add<TouchDrag>();
  entry->TouchSelectable->OnSelect.Add(entry, &StoreButton::TouchStart);
  entry->TouchSelectable->OnDeselect.Add(entry, &StoreButton::TouchRelease);
}

// The price, the hint about missing coins and the unlock text share the same line of the card. The
// canvas groups let the first two fade separately, and the hint starts fully transparent.
void BuildEntry(Object* list, const StoreItem& item) {
  Object* card = kit::Panel(list, "paper", {0, 0}, {388, 130})->Owner();
  auto* entry = card->Add<StoreButton>();
  // Only the address is kept, so the item must outlive the entry and must not move.
  entry->StoreItem = &item;
  entry->LabelItemName = kit::Label(card, "", {70, 32}, {216, 46}, 24);

  const kit::CounterParts price = kit::Counter(card, "Price", "coin", {22, -22}, 120);
  price.Icon->Owner()->SetSize({46, 46});
  price.Amount->FontSize = 23;
  entry->LabelPrice = price.Amount;
  entry->CanvasPrice = price.Root->Add<CanvasGroup>();
  Text* moreCoins = kit::Label(card, "store_morecoins", {20, -22}, {130, 54}, 19);
  moreCoins->Color = kit::kBad;
  entry->CanvasMoreCoins = moreCoins->Owner()->Add<CanvasGroup>();
  entry->CanvasMoreCoins->Alpha = 0;
  Object* count = kit::Panel(card, "counter", {134, -22}, {88, 44})->Owner();
  entry->LabelQtde = kit::Label(count, "", {0, 0}, {72, 34}, 23);
  entry->LabelQtde->Wrap = false;

  entry->LabelUnlock = kit::Label(card, "", {70, -22}, {216, 50}, 19);
  entry->LabelUnlock->Color = kit::kSoftInk;
  BuildEntryPicture(entry, card);
  entry->PadLock = kit::Picture(card, "icon_lock", {-116, 0}, {56, 56});
}

// The page goes under the panel, while its tab component goes on the toggle's object. The two
// point at each other, and the page stays inactive until it is chosen.
frameStoreTab* BuildPage(frameStore* store, const CategoryLook& look, Toggle* toggle) {
  Object* page = store->Panel->AddChild("page_" + std::string(look.Name))->SetActive(false);
  kit::Ribbon(page, look.Term, {-14, kPanelSize.y / 2 - 12}, 390);
  ScrollView* list = kit::ScrollList(page, "List", {0, -34}, {420, 456}, 1, {0, 2});
  for (const StoreItem& item : Main::main->StoreItems->ListStoreItem) {
    // An item needs both the page's category and to be on sale, so a page can end up with no
    // entries.
    if (item.ItemCategory == look.Category && item.IsForSale()) BuildEntry(list->Content, item);
  }

  auto* content = page->Add<StoreTabContent>();
  auto* tab = toggle->Owner()->Add<frameStoreTab>();
  content->StoreTab = tab;
  content->ItemCategory = tab->StoreTabCategory = look.Category;
  tab->frameStore = store;
  tab->Content = content;
  tab->SphereNumber = kit::Badge(toggle->Owner(), {18, 26});
  // The badge hands back its number label, and the label's parent is the part to show or hide. A
  // change to how kit::Badge nests them would break this.
  tab->Sphere = tab->SphereNumber->Owner()->Parent()->SetActive(false);
  toggle->OnChanged.Add(tab, &frameStoreTab::onValueChanged);
  store->StoreTabs.emplace_back(content);
  return tab;
}

void BuildSlide(frameStore* store) {
  auto* animator = store->Owner()->Add<Animator>();
  // A clip with a single key at time 0 holds the panel in place.
  const auto restAt = [store](float x) { return Clip().Track(store->Panel, Clip::X, {{0, x}}); };
  animator->AddState("Hidden", restAt(kHiddenX));
  // Each moving clip begins where the other ends, so the panel does not jump between them. Hiding
  // passes to Hidden by itself once its 0.3 s are over.
  animator->AddState("Shown",
                     Clip(0.35f).Track(store->Panel, Clip::X, {{0, kHiddenX}, {0.35f, kShownX, Ease::OutQuad}}));
  animator->AddState("Hiding", Clip(0.3f).Track(store->Panel, Clip::X, {{0, kShownX}, {0.3f, kHiddenX}})).Next =
      "Hidden";
  animator->AddTransition("", "Shown", Animator::OnTrigger("Show"));
  animator->AddTransition("Shown", "Hiding", Animator::OnTrigger("Hide"));
  store->Animator = animator;
}

void BuildMessage(frameStore* store) {
  Object* message = store->Panel->AddChild("Message")->SetActive(false);
  Object* bubble = kit::Picture(message, "bubble", {180, 0}, {300, 120})->Owner();
  bubble->Get<Image>()->Fitting = Image::Fit::Stretch;
  kit::Picture(bubble, "bubble_tail", {-158, 0})->Owner()->SetAngle(-90);
  store->Message = message;
  store->MessageLabel = kit::Label(bubble, "", {0, 3}, {260, 88}, 22);
}

}  // namespace

void BuildStore(Farm* farm, Object* canvas) {
  Object* root = canvas->AddChild("frameStore")->Stretch();
  auto* store = root->Add<frameStore>();
  farm->frameStore = store;
  store->CanvasGroup = root->Add<CanvasGroup>();
  // This wide button is added before the panel, so the panel lies over it and only presses beside
  // the panel close the store.
  kit::BareButton(root, "btOutside", {0, 0}, {4000, kCanvasHeight})->OnClick.Add(store, &frameStore::HideStore);

  Object* panel = kit::Panel(root, "panel", {kHiddenX, -50}, kPanelSize)->Owner();
  store->Panel = panel->SetAnchor(anchor::kLeft)->SetActive(false);
  auto* group = panel->Add<ToggleGroup>();
  Object* tabs = panel->AddChild("Tabs", {0, 236});
  kit::Panel(panel, "inset", {0, -34}, {436, 474});
  // Six tabs of width 70 run from x -175 to 175, so the row is centred and its tabs touch. A
  // seventh category would need a new start and width.
  for (float x = -175; const CategoryLook& look : Categories()) {
    frameStoreTab* tab = BuildPage(store, look, CategoryTab(tabs, look, group, {x, 0}, 70));
    // These two pages also get direct pointers, so they can be reached without searching
    // StoreTabs.
    if (look.Category == ItemCategory::Crop) store->Crops = tab;
    if (look.Category == ItemCategory::Animal) store->Animals = tab;
    x += 70;
  }
  kit::Label(panel, "store_hint", {0, -287}, {410, 28}, 18)->Color = kit::kSoftInk;
  // Half the panel's size less 18 gives (224, 314), just inside the top right corner.
  kit::CloseButton(panel, kPanelSize / 2.0f - Vec2(18))->OnClick.Add(store, &frameStore::HideStore);

  BuildMessage(store);
  BuildSlide(store);
  // A picture is bought when its middle has crossed the panel's edge.
  store->DragItemTransform =
      root->AddChild("DragLayer", {kPanelSize.x - StoreButton::kBuyBeyondX, 0})->SetAnchor(anchor::kLeft);
}

}  // namespace game::scenes
