/*
 * Builds the level screen's side column, its big titles and the row that shows one goal.
 * BuildLevelColumn stacks a top bar and an order bar and leaves the widgets in fields of LevelUI,
 * through which they are updated later. The cards for moves and time share one place, as do the
 * headings for orders and water, so one of each pair should be active. Goal rows are not made
 * here: RegisterGoalRow registers their builder as a template.
 */
#include "scenes/level/level_parts.h"

#include "core/animated_value.h"
#include "level/level_goal.h"
#include "level/level_goals.h"
#include "level/level_ui.h"
#include "platform/scene/templates.h"
#include "platform/text/text_animation.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

// In a column of kColumnWidth = 230 this leaves 8 units on either side.
constexpr float kCardWidth = 214;
// The rows are laid out larger than they are shown.
constexpr float kGoalScale = 0.7f;

// It returns the number, whose parent is the whole card.
Text* LimitCard(Object* bar, std::string name, std::string_view icon, std::string_view term) {
  Object* card = kit::Panel(bar, "paper", {0, 332}, {kCardWidth, 92})->Owner();
  card->Name = std::move(name);
  kit::Picture(card, icon, {-66, 2}, {58, 58});
  kit::Label(card, term, {30, 26}, {130, 22}, 17)->Color = kit::kSoftInk;
  Text* number = kit::Label(card, "", {30, -9}, {134, 52}, 42);
  number->Wrap = false;
  return number;
}

void BuildTopBar(LevelUI* screen, Object* column) {
  Object* bar = screen->TopBar = column->AddChild("TopBar");
  screen->MovementsLeftLabel = LimitCard(bar, "MovesBar", "icon_moves", "level_moves");
  // LimitCard returns the number, whose parent is the card. Keeping the card as MovesBar lets the
  // icon, the caption and the number be switched together.
  screen->MovesBar = screen->MovementsLeftLabel->Owner()->Parent();
  screen->TimeLeftLabel = LimitCard(bar, "TimeBar", "icon_clock", "level_time");
  screen->TimeBar = screen->TimeLeftLabel->Owner()->Parent();
  const kit::CounterParts coins = kit::Counter(bar, "Coins", "coin", {8, 260}, kCardWidth - 20);
  coins.Root->Add<AnimatedValue>(coins.Amount, AnimatedValueEnum::Gold);
  screen->labelCoin = coins.Amount;
}

Object* Heading(Object* bar, std::string name, std::string_view term) {
  Object* plank = kit::Panel(bar, "plank", {0, 202}, {kCardWidth, 58})->Owner();
  plank->Name = std::move(name);
  // The text ends at x = -28 + 116 / 2 = 30, which leaves the right end of the plank free for
  // labelLevel.
  kit::Caption(plank, term, {-28, 3}, {116, 38}, 25);
  return plank;
}

void BuildWellCard(Object* heading) {
  // The card hangs on the heading, so it comes and goes with it. Its y counts from there: 202 -
  // 385 = -183 in the bar, which puts its lower edge at -290, just above the buttons, whose top is
  // at -307.
  Object* card = kit::Panel(heading, "paper", {0, -385}, {kCardWidth, 214})->Owner();
  kit::Picture(card, "level_well", {0, 38}, {120, 120});
  kit::Label(card, "level_water_goal", {0, -58}, {186, 70}, 20);
}

Button* ColumnButton(Object* bar, std::string name, std::string_view icon, float x) {
  return kit::IconButton(bar, std::move(name), icon, {x, -342}, 70);
}

Text* DoneMark(Object* parent, Vec2 at) {
  Text* mark = kit::Label(parent, "", at, {90, 80}, 58);
  mark->Set("<sprite name=icon_check>");
  mark->Owner()->SetActive(false);
  return mark;
}

void BuildGoalRow(Object* root) {
  // The width is divided by the scale that LevelGoals applies: 214 / 0.7 is about 306, which shows
  // as 214 again. The height of 164 shows as about 115.
  auto* row = root->SetSize({kCardWidth / kGoalScale, 164})->Add<LevelGoal>();
  row->Group = root->Add<CanvasGroup>();
  root->Add<Image>("paper");
  Object* window = root->AddChild("Window", {-80, 3})->SetSize({136, 146});
  window->Add<RectMask>();
  // The mask clips the customer to the window. The picture's box reaches down to -7 - 66 = -73,
  // exactly the window's lower edge, so the figure stands on it.
  row->ItemCustomerImage = kit::Picture(window, "", {0, -7}, {132, 132});

  row->FillBar = kit::Bar(root, {-8, -34}, {146, 40});
  // With the pivot at its left end the bar starts at x = -8 and scales from there. It ends at 138,
  // like the bar for level items at 66 + 72.
  row->GoalBar = row->FillBar->Owner()->Parent()->SetPivot(anchor::kLeft)->Add<CanvasGroup>();
  row->TokenImage = kit::Picture(root->AddChild("Piece", {12, -30}), "", {0, 0}, {76, 76});
  row->labelProgress = kit::Label(root, "", {66, 38}, {150, 54}, 40);
  row->labelCompleted = DoneMark(root, {80, 34});

  row->FillBarLevelItem = kit::Bar(root, {66, -34}, {144, 40}, kit::kSky);
  row->GoalBarLevelItem = row->FillBarLevelItem->Owner()->Parent()->Add<CanvasGroup>();
  row->labelProgressLevelItem = kit::Label(row->GoalBarLevelItem->Owner(), "", {0, 62}, {150, 54}, 40);
  row->labelCompletedLevelItem = DoneMark(root, {66, 30});
  row->labelProgress->Wrap = row->labelProgressLevelItem->Wrap = false;
}

Text* BigTitle(Object* parent, std::string_view term, float fontSize) {
  Text* title = kit::Caption(parent, term, {0, 0}, {740, 130}, fontSize);
  title->Color = kit::kGold;
  // The title's own object is inactive as well, so a title on the LevelStart band needs both
  // itself and the band switched on.
  title->Owner()->SetActive(false)->Add<TextAnimation>();
  return title;
}

}  // namespace

Object* BuildLevelColumn(LevelUI* screen, Object* column) {
  BuildTopBar(screen, column);

  Object* bar = screen->OrderBar = column->AddChild("OrderBar");
  screen->PanelOrder = Heading(bar, "PanelOrder", "level_order");
  screen->PanelWater = Heading(bar, "PanelWater", "level_water");
  BuildWellCard(screen->PanelWater);
  // The number belongs to the bar and not to a heading, so it stays whichever of the two is shown.
  // It is made after them to lie in front.
  screen->labelLevel = kit::Caption(bar, "", {56, 205}, {54, 40}, 30);
  screen->labelLevel->Color = kit::kGold;
  screen->LevelGoals = bar->AddChild("LevelGoals", {0, 112})->SetScale(kGoalScale)->Add<LevelGoals>();

  ColumnButton(bar, "btLevelMenu", "icon_home", -73)->OnClick.Add(screen, &LevelUI::Menu);
  ColumnButton(bar, "btLevelBook", "icon_help", 0)->OnClick.Add(screen, &LevelUI::ShowBook);
  Button* options = ColumnButton(bar, "btLevelOptions", "icon_gear", 73);
  options->OnClick.Add(screen, &LevelUI::Options);
  return options->Owner();
}

void BuildLevelTitles(LevelUI* screen, Object* canvas) {
  // The anchors span the full width at mid-height, so a width of 0 means as wide as the canvas,
  // and 170 is the height of the band.
  Object* panel = canvas->AddChild("LevelStart")->SetActive(false)->SetAnchors({0, 0.5f}, {1, 0.5f})->SetSize({0, 170});
  panel->Add<Image>(Rgb(0x2a1808, 0.62f));
  for (const Vec2 edge : {anchor::kBottom, anchor::kTop}) {
    panel->AddChild("Edge")->SetAnchors({0, edge.y}, {1, edge.y})->SetSize({0, 5})->Add<Image>(kit::kGold);
  }
  screen->LevelStartCanvasGroup = panel->Add<CanvasGroup>();
  screen->LevelStartText = BigTitle(panel, "", 84);
  screen->LevelStartTextWater = BigTitle(panel, "levelstart_water", 76);
  screen->LevelStartTextWater->Color = Rgb(0xa8e4ff);
  // This one lies outside the band and can appear without it. It is moved right by half the
  // column's width, 115, to the middle of what a column on the left leaves free.
  screen->labelNoValidMoves = BigTitle(canvas->AddChild("NoValidMoves", {kColumnWidth / 2, 40}), "level_shuffle", 54);
}

void RegisterGoalRow() { RegisterTemplate("LevelGoal", BuildGoalRow); }

}  // namespace game::scenes
