/*
 * Builds two views of the farm's orders: a board with notes on a billboard, and a dialog with a
 * scrolling list of orders beside a sheet for the chosen one. Each builder fills the fields of the
 * component it returns while it makes the objects. In the dialog the list comes first, then the
 * sheet, whose play button becomes the dialog's OK button, and the info bubble last. The sheet's
 * animator swaps a hint for the details of an order on the triggers Show and Hide.
 */
#include <array>

#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/render/sorting_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "progression/farm_order.h"
#include "progression/farm_order_product.h"
#include "progression/farm_orders.h"
#include "progression/order_board.h"
#include "progression/order_icon.h"
#include "scenes/kit/window.h"
#include "scenes/progression/progression_scenes.h"
#include "scenes/progression/story_parts.h"

namespace game::scenes {

namespace {

// The board and the dialog's list both go through these in turn, starting again after the third.
constexpr std::array kNoteSprites{"order_note", "order_note_yellow", "order_note_blue"};
// Degrees, one for each note. The number of entries also decides how many notes BuildOrderBoard
// makes. BuildNote has places for eight, so a ninth would land on the fifth.
constexpr std::array kNoteTilts{-4.f, 3.f, -2.f, 5.f, 3.f, -5.f, 2.f, -3.f};
constexpr int kProductRows = 8;

// The note swells, is ticked off, and twirls away.
Clip NoteCompleted(Object* note, Object* check, float tilt) {
  // The note turns upright while it swells, from 0.4 to 0.8. The tilt must be the note's resting
  // angle, or the note would jump at 0.4. The tick appears at 1 with a scale of 2.5 and is down to
  // 1 at 1.2, just as the stamp sounds.
  return Clip(2.3f)
      .Track(note, Clip::Scale, {{0.4f, 1}, {0.8f, 1.7f, Ease::OutBack}, {1.9f, 1.7f}, {2.3f, 0, Ease::InBack}})
      .Track(note, Clip::Angle, {{0.4f, tilt}, {0.8f, 0}, {1.9f, 0}, {2.3f, 120, Ease::InQuad}})
      .Track(check, Clip::Scale, {{1, 2.5f}, {1.2f, 1, Ease::InQuad}})
      .At(1, check, [check] { check->SetActive(true); })
      .At(1.2f, check, [] { PlaySound("sfx_stamp"); })
      .At(1.9f, check, [] { PlaySound("sfx_order"); });
}

OrderIcon* BuildNote(Object* board, int index) {
  // Indices 0 to 3 fill the upper row and 4 to 7 the lower one. Index 5, for example, gives x =
  // -105 + 70 * 1 = -35 and y = 111.
  const Vec2 at{-105 + 70 * (index % 4), index < 4 ? 184 : 111};
  Object* note = board->AddChild("Note", at)->SetAngle(kNoteTilts[index])->SetActive(false);
  note->Add<CanvasGroup>();
  note->Add<SpriteRenderer>(kNoteSprites[index % kNoteSprites.size()], 1);
  auto* icon = note->Add<OrderIcon>();
  icon->labelOrder = kit::Label(note, "", {0, -3}, {56, 40}, 28);
  icon->labelOrder->Wrap = false;
  // The number lies above the note's sprite at 1 and below the tick at 3. The board's sparkles
  // cover all of them with 4.
  icon->labelOrder->SortingOrder = 2;
  icon->Check = note->AddChild("Check")->Add<SpriteRenderer>("order_note_check", 3);
  auto* animator = note->Add<Animator>();
  animator->AddState("OrderCompleted", NoteCompleted(note, icon->Check->Owner(), kNoteTilts[index]));
  // The animator waits disabled, so that showing the note does not play its completion.
  animator->SetEnabled(false);
  return icon;
}

FarmOrder* BuildOrderButton(Object* list, ToggleGroup* group, int number) {
  Object* object = list->AddChild("btOrder" + std::to_string(number))->SetSize({92, 102});
  // This graphic is given no picture. It catches the pointer over the whole button.
  object->Add<Graphic>()->BlocksPointer = true;
  auto* toggle = object->Add<Toggle>();
  toggle->ClickSound = "sfx_page";
  toggle->Face = object->AddChild("Face")->Stretch();
  // The mark is larger than the note, 96 by 106 against 82 by 92, so it shows as a green rim
  // around it.
  toggle->Mark = kit::Picture(toggle->Face, "button_green", {0, -2}, {96, 106})->Owner()->SetActive(false);
  toggle->Mark->Get<Image>()->Fitting = Image::Fit::Stretch;
  toggle->Join(group);
  // Order numbers start at 1, hence the subtraction: orders 1 and 4 both take the first sprite.
  Object* note =
      kit::Picture(toggle->Face, kNoteSprites[(number - 1) % kNoteSprites.size()], {0, 0}, {82, 92})->Owner();

  auto* order = object->Add<FarmOrder>();
  order->Toggle = toggle;
  order->labelOrderNumber = kit::Label(note, "", {0, -4}, {66, 46}, 32);
  order->labelOrderNumber->Wrap = false;
  order->SetOrderNumber(number);
  toggle->OnChanged.Add(order, &FarmOrder::Select);
  return order;
}

FarmOrderProduct* BuildProductRow(Object* grid) {
  Object* tile = kit::Panel(grid, "inset", {0, 0}, {108, 118})->Owner()->SetActive(false);
  auto* row = tile->Add<FarmOrderProduct>();
  row->Image = kit::Picture(tile, "", {0, 16}, {70, 70});
  row->labelQtde = kit::Label(tile, "", {0, -37}, {96, 28}, 22);
  row->labelQtde->Wrap = false;
  row->Check = kit::Picture(tile, "icon_check", {38, 44}, {38, 38});
  return row;
}

void BuildInfo(FarmOrders* orders, Object* panel) {
  // With its pivot at the bottom, the bubble stands on the point where it is placed. The tail is
  // centred 56 below the middle, just past the lower edge at 52.
  Object* bubble = kit::Panel(panel, "bubble", {0, 0}, {260, 104})->Owner()->SetPivot(anchor::kBottom);
  kit::Picture(bubble, "bubble_tail", {0, -56});
  orders->Info = bubble->SetActive(false)->Add<CanvasGroup>();
  orders->Info->BlocksPointer = false;
  orders->labelInfoTitle = kit::Label(bubble, "", {0, 22}, {224, 32}, 24);
  orders->labelInfoMissing = kit::Label(bubble, "", {0, -14}, {224, 38}, 19);
  orders->labelInfoMissing->Color = kit::kBad;
  // This text takes the same place as the one for missing goods, so the two must not be shown
  // together.
  orders->labelInfoEnough = kit::Label(bubble, "youhaveenough", {0, -14}, {224, 38}, 19);
  orders->labelInfoEnough->Color = kit::kGood;
}

void BuildDetail(FarmOrders* orders, Object* sheet) {
  Object* hint = sheet->AddChild("Hint");
  kit::Picture(hint, "icon_order", {0, 70}, {120, 120});
  orders->labelHint = kit::Label(hint, "", {0, -50}, {380, 110}, 26);
  orders->labelHint->Color = kit::kSoftInk;

  Object* detail = sheet->AddChild("Detail")->SetActive(false);
  detail->Add<CanvasGroup>();
  orders->Customer = kit::Picture(detail, "", {-160, 176}, {104, 104});
  orders->labelCurrentOrder = kit::Label(detail, "", {56, 198}, {320, 44}, 34);
  orders->labelStatus = kit::Label(detail, "", {56, 150}, {320, 52}, 19);
  orders->labelStatus->Color = kit::kSoftInk;
  // Four tiles of 108 with gaps of 6 take 450 of the width, and two rows of 118 with a gap of 8
  // take 244 of the height. The eight tiles of kProductRows therefore just fit.
  Object* grid = detail->AddChild("Products", {0, -12})->SetSize({460, 250});
  grid->Add<LayoutGroup>(4, Vec2(6, 8));
  for (int i = 0; i < kProductRows; ++i) orders->FarmOrderProducts.push_back(BuildProductRow(grid));
  orders->btPlay = kit::TextButton(detail, "btPlay", "play", {0, -186});
  // No order is chosen yet, so there is nothing to play.
  orders->btPlay->Interactable = false;
  orders->btPlay->OnClick.Add(orders, &FarmOrders::Play);

  // Both switches happen at time 0, so the two objects are never shown together. The rest of the
  // clip's length is there for the fade that Shown adds.
  const auto swapTo = [](Object* shown, Object* hidden) {
    return Clip(0.25f).Track(shown, Clip::Active, {{0, 1}}).Track(hidden, Clip::Active, {{0, 0}});
  };
  orders->Animator = sheet->Add<Animator>();
  orders->Animator->AddState("Hidden", swapTo(hint, detail));
  orders->Animator->AddState("Shown", swapTo(detail, hint).Track(detail, Clip::Alpha, {{0, 0}, {0.25f, 1}}));
  orders->Animator->AddTransition("", "Shown", Animator::OnTrigger("Show"));
  orders->Animator->AddTransition("", "Hidden", Animator::OnTrigger("Hide"));
}

}  // namespace

OrderBoard* BuildOrderBoard(Object* billboard, int sortingOrder) {
  Object* root = billboard->AddChild("Notices");
  // The group places the board as a whole among the scene's sprites. The orders from 1 to 4 inside
  // it only rank its own parts.
  root->Add<SortingGroup>()->SortingOrder = sortingOrder;
  root->Add<SpriteRenderer>("order_board");
  auto* board = root->Add<OrderBoard>();
  for (int i = 0; i < std::ssize(kNoteTilts); ++i) board->OrderIcons.push_back(BuildNote(root, i));

  auto* sparkles = root->AddChild("Sparkles", {0, 150})->Add<ParticleSystem>("fx_spark");
  sparkles->SortingOrder = 4;
  sparkles->Color = kit::kGold;
  sparkles->PlayOnEnable = false;
  sparkles->Rate = 9;
  sparkles->EmitterShape = ParticleSystem::Shape::Box;
  sparkles->ShapeSize = {280, 150};
  sparkles->Size = {24, 44};
  sparkles->Spin = {-90, 90};
  sparkles->FadeIn = 0.3f;
  board->ParticleSystem = sparkles;
  return board;
}

FarmOrders* BuildOrdersDialog(Object* canvas) {
  const auto window = kit::Window(canvas, "FarmOrders", "hud_orders", {920, 600});
  auto* orders = window.Root->Add<FarmOrders>();

  Object* well = kit::Panel(window.Panel, "inset", {-250, -14}, {350, 490})->Owner();
  // Three buttons of 92 with gaps of 8 take 292 of the 334, which leaves room for the padding.
  ScrollView* list = kit::ScrollList(well, "OrderList", {0, 0}, {334, 470}, 3, {8, 8});
  list->Content->Get<LayoutGroup>()->Padding = {4, 8};
  auto* group = list->Owner()->Add<ToggleGroup>();
  // The chosen order can be switched off again, which leaves none chosen.
  group->AllowSwitchOff = true;
  for (int number = 1; number <= OrderIcon::kLastOrder; ++number) {
    // Order n sits at index n - 1. BuildArrows relies on this when it takes the front entry as the
    // first order.
    orders->FarmOrdersList.push_back(BuildOrderButton(list->Content, group, number));
  }

  BuildDetail(orders, kit::Panel(window.Panel, "paper", {180, -14}, {490, 490})->Owner());
  // BuildDetail makes btPlay, so it has to run before this.
  window.Dialog->OkButton = orders->btPlay;
  BuildInfo(orders, window.Panel);
  return orders;
}

}  // namespace game::scenes
