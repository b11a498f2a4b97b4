/*
 * Builds the bottom panel where a level's goals are set, and the window that edits one order. The
 * goals on the left are fixed and come from a table, while the orders on the right are rows made
 * from the template registered here. Both kinds use EditorBoardObjective, so the same Minus and
 * Plus serve either. EditorLevelObjectives ties the order side together: it holds the list's
 * content and the PanelOrder window, which is built below the dialogs object and not inside the
 * panel.
 */
#include "editor/editor_board_objective.h"
#include "editor/editor_level_objectives.h"
#include "editor/panel_order.h"
#include "platform/scene/templates.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/kit/window.h"

namespace game::scenes::editor {
namespace {

constexpr int kCustomers = 10;

struct FixedRow {
  BoardObjectiveType Type;
  const char* Name;
  std::string_view Icon;
};
// The place in the table is the place on the panel, four to a row. A ninth entry would start a
// third row at y = 22 - 2 * 64 = -106, below the panel, whose lower edge is 82 under its middle.
constexpr FixedRow kFixedRows[] = {
    {BoardObjectiveType::GoldenTile, "GoalGold", "golden_tile"},
    {BoardObjectiveType::Box, "GoalBox", "box"},
    {BoardObjectiveType::Chain, "GoalChain", "chain"},
    {BoardObjectiveType::Rock, "GoalRock", "rock_01"},
    {BoardObjectiveType::Earth, "GoalEarth", "earth_01"},
    {BoardObjectiveType::Metal, "GoalMetal", "metal_01"},
    {BoardObjectiveType::Ice, "GoalIce", "ice_01"},
    {BoardObjectiveType::GoldNugget, "GoalNugget", "gold_nugget_big"},
};

void BuildFixedGoal(Object* parent, const FixedRow& goal, Vec2 at) {
  Object* root = parent->AddChild(goal.Name, at);
  auto* row = root->Add<EditorBoardObjective>();
  row->ObjectiveType = goal.Type;
  kit::Picture(root, goal.Icon, {-18, 14}, Vec2(28));
  row->label = Words(root, "", {16, 14}, {38, 22}, 14);
  row->label->Wrap = false;
  RoundButton(root, "btLess", "icon_minus", {-16, -15}, 26, {row, &EditorBoardObjective::Minus});
  RoundButton(root, "btMore", "icon_plus", {14, -15}, 26, {row, &EditorBoardObjective::Plus});
}

PanelOrder* BuildOrderPanel(Object* dialogs) {
  const kit::WindowParts window = kit::Window(dialogs, "PanelOrder", "", {800, 590});
  window.Title->Set("Order");
  Object* panel = window.Panel;
  auto* order = window.Root->Add<PanelOrder>();
  auto* customers = panel->Add<ToggleGroup>();
  // Colours and level items share this group, so an order's choice is made among both together.
  // Customers have a group of their own.
  auto* goods = panel->Add<ToggleGroup>();

  Words(panel, "Who asks?", {0, 212}, {400, 28}, 22);
  for (int index = 0; index < kCustomers; ++index) {
    const std::string name = fmt::format("customer_{}", index + 1);
    // Filled from left to right, so an entry's index is the number in the customer's name less
    // one.
    order->Customers.push_back(PictureTile(panel, "bt_" + name, name, GridPlace(index, kCustomers, 71, 156), 68));
    order->Customers.back().Toggle->Join(customers);
  }
  Words(panel, "For what?", {0, 92}, {400, 28}, 22);
  // Only the level's own colours and the goods that it has to spare show, centred in their rows.
  const auto row = [panel](std::string name, float y) {
    Object* line = panel->AddChild(std::move(name), {0, y})->SetSize({700, 68});
    line->Add<LayoutGroup>(LayoutGroup::kRow, Vec2(3, 0));
    return line;
  };
  Object* colours = row("Colours", 36);
  for (std::size_t index = 0; index < BoardEditorLevelTokens::kShown; ++index) {
    order->Tokens.push_back(PictureTile(colours, fmt::format("btColour{}", index + 1), "", {0, 0}, 68));
    order->Tokens.back().Toggle->Join(goods);
  }
  Object* goodsRow = row("Goods", -38);
  for (const Sprite* item : LevelItemSprites()) {
    const PictureChoice choice = PictureTile(goodsRow, "bt_" + item->Name, item->Name, {0, 0}, 68);
    choice.Toggle->Join(goods);
    order->AnimalItems.push_back({choice, LightWords(choice.Toggle->Face, "", {18, -20}, {32, 22}, 18)});
  }
  Words(panel, "How many?", {-120, -122}, {180, 28}, 22);
  order->labelQtde =
      Stepper(panel, "Quantity", {80, -122}, 200, {order, &PanelOrder::Minus}, {order, &PanelOrder::Plus}, 52);

  kit::TextButton(panel, "btCancel", "cancel", {-125, -214}, kit::Tone::Orange)
      ->OnClick.Add(order, &PanelOrder::Cancel);
  order->btOk = kit::TextButton(panel, "btOk", "ok", {125, -214});
  order->btOk->OnClick.Add(order, &PanelOrder::Ok);
  window.Dialog->OkButton = order->btOk;
  // The handlers that came with the window go first, so that closing it runs Cancel alone, as the
  // cancel button does.
  window.Close->OnClick.Clear();
  window.Close->OnClick.Add(order, &PanelOrder::Cancel);
  return order;
}

}  // namespace

void BuildGoals(BoardEditor* editor, Object* canvas, Object* dialogs) {
  // The anchors span the canvas's bottom edge, so the width is an amount added to the canvas's
  // own: -408 leaves both side columns free.
  const Vec2 at{(kLeftColumn - kRightColumn) / 2, kBottomBar / 2};
  Object* panel = kit::Panel(canvas, "paper", at, {-kLeftColumn - kRightColumn, kBottomBar - 4})->Owner();
  panel->SetAnchors(anchor::kBottomLeft, anchor::kBottomRight)->Name = "Goals";
  Words(panel, "Goals", {-150, 63}, {200, 22});
  int index = 0;
  for (const FixedRow& goal : kFixedRows) {
    // The factor spreads the columns from 64 to about 73 and leaves the rows alone; the shift then
    // moves the grid to the left. The first goal lands at x = -96 * 1.14 - 150, about -259, and y
    // = 22.
    BuildFixedGoal(panel, goal, GridPlace(index++, 4, 64, 22) * Vec2(1.14f, 1) - Vec2(150, 0));
  }

  auto* orders = panel->Add<EditorLevelObjectives>();
  Words(panel, "Orders", {110, 63}, {120, 22});
  SmallButton(panel, "btAddOrder", "Add", {226, 62}, {70, 26}, {orders, &EditorLevelObjectives::AddOrder},
              kit::Tone::Green);
  orders->Content = kit::ScrollList(panel, "Orders", {154, -14}, {286, 122}, 1, {0, 0})->Content;
  orders->FrameOrder = BuildOrderPanel(dialogs);
  editor->EditorLevelObjectives = orders;
}

void RegisterOrderRow() {
  RegisterTemplate(EditorLevelObjectives::kRowTemplate, [](Object* root) {
    // The parts are placed from the row's middle and have 130 on either side. The customer's
    // picture starts at -126 and the bin ends at 127, so a further button needs a wider row.
    auto* row = root->SetSize({260, 28})->Add<EditorBoardObjective>();
    row->CustomerImage = kit::Picture(root, "", {-112, 0}, Vec2(28));
    row->Picture = kit::Picture(root, "", {-80, 0}, Vec2(28));
    row->label = Stepper(root, "Quantity", {-2, 0}, 116, {row, &EditorBoardObjective::Minus},
                         {row, &EditorBoardObjective::Plus}, 26);
    RoundButton(root, "btEditOrder", "icon_pencil", {84, 0}, 26, {row, &EditorBoardObjective::EditOrder});
    RoundButton(root, "btRemoveOrder", "icon_trash", {114, 0}, 26, {row, &EditorBoardObjective::RemoveOrder});
  });
}

}  // namespace game::scenes::editor
