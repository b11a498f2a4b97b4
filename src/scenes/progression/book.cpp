/*
 * Builds the book dialog with its tabs for quests, lessons and, on request, the replay of orders,
 * and registers the templates of a quest page and a task row. BuildBook creates the modal and its
 * cover; AddTab then makes one tab at a time, files it in CategoryList and returns the hidden
 * object that the tab's builder fills. The builders store the parts in frameBook, BookPage or
 * BookOrders, whose methods do the paging and claiming. The order of the AddTab calls decides both
 * the place of a tab and its index.
 */
#include "platform/scene/templates.h"
#include "platform/ui/layout_group.h"
#include "progression/book_category.h"
#include "progression/book_orders.h"
#include "progression/book_page.h"
#include "progression/book_quest.h"
#include "progression/farm_order_book.h"
#include "progression/frame_book.h"
#include "progression/order_icon.h"
#include "scenes/kit/window.h"
#include "scenes/progression/progression_scenes.h"
#include "scenes/progression/story_parts.h"

namespace game::scenes {

namespace {

constexpr int kOrdersOnASide = 25;

// The two sides mirror each other about the spine: the same height, with x negated on the left.
Vec2 SideCentre(bool right) { return {right ? kBookPageCentre.x : -kBookPageCentre.x, kBookPageCentre.y}; }

void BuildTaskRow(Object* root) {
  auto* row = root->SetSize({350, 68})->Add<BookQuest>();
  row->Picture = kit::Picture(kit::Panel(root, "inset", {-143, 0}, {64, 64})->Owner(), "", {0, 0}, {52, 52});
  Object* column = root->AddChild("Column", {14, 0})->SetSize({232, 68});
  column->Add<LayoutGroup>(1);
  row->labelQuest = kit::Label(column, "", {0, 0}, {232, 44}, 19);
  row->labelQuest->Align = Text::Horizontal::Left;
  row->FillBar = kit::Bar(column, {0, 0}, {232, 24});
  // Progress is the object around the fill, and the number is added to it as well, so hiding
  // Progress takes the bar and its number away together.
  row->Progress = row->FillBar->Owner()->Parent();
  row->labelProgress = kit::Caption(row->Progress, "", {0, 0}, {200, 24}, 16);
  row->Completed = kit::Picture(root, "icon_check", {156, 0}, {38, 38});
}

BookPage::Side BuildQuestSide(Object* root, bool right) {
  BookPage::Side side;
  // Both sides start hidden and have to be switched on once they have content.
  side.Root = root->AddChild(right ? "Right" : "Left", SideCentre(right))->SetActive(false);
  side.labelDay = kit::Label(side.Root, "", {0, 196}, {280, 46}, 36);
  side.labelPage = kit::Label(side.Root, "", {0, -240}, {60, 26}, 18);
  side.labelPage->Color = kit::kSoftInk;
  side.Tasks = side.Root->AddChild("Tasks", {0, 20})->SetSize({350, 290});
  side.Tasks->Add<LayoutGroup>(1, Vec2(0, 5))->Alignment = anchor::kTop;

  side.Reward = side.Root->AddChild("Reward", {0, -172})->SetSize({350, 60});
  side.Reward->Add<LayoutGroup>(LayoutGroup::kRow, Vec2(2, 0));
  kit::Picture(side.Reward, "xp", {0, 0}, {42, 42});
  side.labelRewardStar = kit::Label(side.Reward, "", {0, 0}, {64, 34}, 22);
  kit::Picture(side.Reward, "diamond", {0, 0}, {40, 40});
  side.labelRewardDiamond = kit::Label(side.Reward, "", {0, 0}, {58, 34}, 22);
  side.BtClaim = kit::TextButton(side.Reward, "btClaim", "book_claim", {0, 0}, kit::Tone::Green, {136, 58})->Owner();

  // The stamp is centred at the same height as the reward row, so the two overlap if both are
  // shown.
  Text* stamp = kit::Label(side.Root, "book_done", {0, -172}, {280, 50}, 32);
  stamp->Color = kit::kGood;
  side.Stamp = stamp->Owner()->SetAngle(5);
  return side;
}

void BuildDoublePage(Object* root) {
  auto* page = root->Add<BookPage>();
  page->Left = BuildQuestSide(root, false);
  page->Right = BuildQuestSide(root, true);
  // The vignette takes the place of the right side, so it is meant for a page whose right side
  // stays hidden.
  page->Vignette = root->AddChild("Vignette", SideCentre(true));
  kit::Picture(page->Vignette, "farmhouse", {30, 20}, {260, 260});
  kit::Picture(page->Vignette, "bush_flowering", {-104, -70}, {96, 96});
  kit::Picture(page->Vignette, "chicken", {104, -104}, {64, 64});
  // The handlers take no argument that tells the sides apart, so each button gets a method of its
  // own.
  page->Left.BtClaim->Get<Button>()->OnClick.Add(page, &BookPage::ClaimLeft);
  page->Right.BtClaim->Get<Button>()->OnClick.Add(page, &BookPage::ClaimRight);
}

void BuildQuestsTab(frameBook* book, Object* tab) {
  book->Quests = tab->AddChild("Pages");
  book->NoQuests = kit::Label(tab, "book_noquests", SideCentre(false), {320, 200})->Owner();
  const auto [prior, next] = BuildPageButtons(tab);
  book->btPrior = prior;
  book->btNext = next;
  prior->OnClick.Add(book, &frameBook::PriorPage);
  next->OnClick.Add(book, &frameBook::NextPage);
}

void BuildReplaySide(BookOrders* orders, Object* side) {
  kit::Label(side, "book_replay", {0, 192}, {300, 44}, 26);
  Object* grid = side->AddChild("Grid", {0, -22})->SetSize({350, 360});
  // Five columns of buttons 66 wide with gaps of 4 take 346 of the 350 units; five rows of 62 with
  // gaps of 8 take 342 of 360. Changing kOrdersOnASide or the button size means checking this sum
  // again.
  grid->Add<LayoutGroup>(5, Vec2(4, 8));
  for (int i = 0; i < kOrdersOnASide; ++i) {
    Button* button = kit::TextButton(grid, "Order", "", {0, 0}, kit::Tone::Orange, {66, 62});
    auto* order = button->Owner()->Add<FarmOrderBook>();
    order->labelOrderNumber = button->Face->GetInChildren<Text>();
    order->labelOrderNumber->Wrap = false;
    button->OnClick.Add(order, &FarmOrderBook::Play);
    // The position in this list follows the order of building: the first 25 entries are the left
    // side of the first page, the next 25 its right side.
    orders->Orders.push_back(order);
  }
}

void BuildOrdersTab(Object* tab) {
  auto* orders = tab->Add<BookOrders>();
  // Each turn adds two sides, thus 50 orders, and the loop ends only because BuildReplaySide
  // appends to the same list. Pages are always whole: a last order of 120 would give 3 pages and
  // 150 buttons.
  while (std::ssize(orders->Orders) < OrderIcon::kLastOrder) {
    Object* page = tab->AddChild("Page");
    for (bool right : {false, true}) BuildReplaySide(orders, page->AddChild("Side", SideCentre(right)));
    orders->Pages.push_back(page);
  }
  const auto [prior, next] = BuildPageButtons(tab);
  orders->btPriorPage = prior;
  orders->btNextPage = next;
  prior->OnClick.Add(orders, &BookOrders::PriorPage);
  next->OnClick.Add(orders, &BookOrders::NextPage);
}

// Adds a tab behind the cover's upper edge, and returns the object for its content.
Object* AddTab(frameBook* book, Object* tabs, Object* cover, const std::string& name, std::string_view term) {
  // The count is read before the new tab is appended: the first tab lies at x -320, the second at
  // -124, the third at 72. With a width of 188 that leaves 8 between neighbours.
  const float x = -320 + 196 * static_cast<float>(book->CategoryList.size());
  Object* tab = kit::Panel(tabs, "tab", {x, 318}, {188, 76})->Owner();
  tab->Name = "bt" + name;
  auto* category = tab->Add<BookCategory>();
  category->Mark = kit::Panel(tab, "tab_active", {0, 2}, {188, 80})->Owner();
  kit::Caption(tab, term, {0, 8}, {160, 36}, 24)->Wrap = false;
  category->Page = cover->AddChild(name)->SetActive(false);
  book->CategoryList.push_back(category);
  return category->Page;
}

}  // namespace

// The buttons come without a click handler, as the quests, the orders and the lessons each turn
// their pages with different methods. Callers unpack the result as prior, then next, so the order
// of the two fields matters.
PageButtons BuildPageButtons(Object* parent) {
  const PageButtons buttons{kit::IconButton(parent, "btPrior", "icon_back", {-432, -262}, 72),
                            kit::IconButton(parent, "btNext", "icon_next", {432, -262}, 72)};
  buttons.Prior->ClickSound = buttons.Next->ClickSound = "sfx_page";
  return buttons;
}

frameBook* BuildBook(Object* canvas, bool withReplay) {
  Dialog* dialog = kit::Modal(canvas, "frameBook");
  auto* book = dialog->Owner()->Add<frameBook>();
  // The tabs are added before the cover, so the cover is drawn over them. Both have the same
  // offset: a tab reaches down to 280 and the cover up to 310, which hides the lowest 30 units of
  // the tab.
  Object* tabs = dialog->Owner()->AddChild("Tabs", {0, -24});
  Object* cover = kit::Panel(dialog->Owner(), "book", {0, -24}, {960, 620})->Owner();

  BuildQuestsTab(book, AddTab(book, tabs, cover, "Quests", "book_quests"));
  BuildBookLessons(book, AddTab(book, tabs, cover, "Tutorial", "book_tutorial"));
  // This addresses the tutorial tab as the last one in the list, so it must stay ahead of the
  // replay tab.
  book->CategoryList.back()->OnShow.Add(book, &frameBook::BackToTutorialCategory);
  if (withReplay) BuildOrdersTab(AddTab(book, tabs, cover, "Replay", "hud_orders"));

  dialog->EscapeButton = kit::CloseButton(cover, {456, 288});
  dialog->EscapeButton->OnClick.Add(dialog, &Dialog::CloseDialog);
  return book;
}

void RegisterProgression() {
  RegisterTemplate("BookPage", BuildDoublePage);
  RegisterTemplate("BookQuest", BuildTaskRow);
}

}  // namespace game::scenes
