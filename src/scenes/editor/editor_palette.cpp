/*
 * Builds the left column, where the designer picks what the mouse paints, and a second column
 * there for level items. A click on a tool passes the choice to BoardEditor, which holds the
 * operation in hand for all tiles. InHand reads it back at each update and lights the matching
 * tile, so tools and level items stay in step without a toggle group. The labels for the totals go
 * to the editor, each paired with the BoardInfo member that it shows.
 */
#include "board/board_info.h"
#include "editor/editor_level_item.h"
#include "editor/editor_level_items.h"
#include "platform/scene/templates.h"
#include "platform/ui/layout_group.h"
#include "scenes/editor/editor_parts.h"

namespace game::scenes::editor {
namespace {

using Op = EditorOperation;

struct Tool {
  Op Operation;
  std::string_view Icon;
  std::string_view Help;
  // The count shown on the tile, or null for a tool that shows none.
  int BoardInfo::*Total = nullptr;
};

// Four to a row.
constexpr Tool kTools[] = {
    {Op::CreateTab, "tab_1", "Empty cell, on any dashed place. Right: take the cell away."},
    {Op::Token, "tk_tomato", "Token of a random colour. F over it keeps that colour."},
    {Op::NoSpawn, "icon_cross", "No tokens enter the board here."},
    {Op::EmptyAtStart, "tab_selected", "The cell is empty when the level starts."},
    {Op::Gold, "golden_tile", "Gold tile.", &BoardInfo::TotalGold},
    {Op::Grass, "grass", "Grass.", &BoardInfo::TotalGrass},
    {Op::BlockWater, "mud", "Mud, which holds the water back."},
    {Op::WaterWell, "level_well", "The well. A level has one at most."},
    {Op::Box, "box", "Box.", &BoardInfo::TotalBox},
    {Op::Rock, "rock_01", "Rock.", &BoardInfo::TotalRock},
    {Op::Metal, "metal_01", "Metal.", &BoardInfo::TotalMetal},
    {Op::StoneLava, "stone_lava", "Lava stone.", &BoardInfo::TotalStoneLava},
    {Op::Chain, "chain", "Chained token.", &BoardInfo::TotalChain},
    {Op::Ice, "ice_01", "Frozen token. Right: second stage.", &BoardInfo::TotalIce},
    {Op::Imp, "imp", "Imp.", &BoardInfo::TotalImp},
    {Op::Bigrock, "bigrock_09", "Big rock of three by three cells. Click its middle.", &BoardInfo::TotalBigRock},
    {Op::Earth, "earth_01", "Earth. Right: second stage.", &BoardInfo::TotalEarth},
    {Op::Earth_Dynamite, "earth_dynamite", "Earth that hides dynamite. Right: let it show.",
     &BoardInfo::TotalEarthDynamite},
    {Op::Earth_Bomb, "earth_bomb", "Earth that hides a bomb. Right: let it show.", &BoardInfo::TotalEarthBomb},
    {Op::Earth_TNTBarrel, "earth_tnt_barrel", "Earth that hides a barrel. Right: let it show.",
     &BoardInfo::TotalEarthTNTBarrel},
    {Op::EarthGoldNugget, "earth_gold_nugget_1", "Earth with a nugget. Right: second stage.",
     &BoardInfo::TotalEarthGoldNugget},
    {Op::PowerUp_Dynamite, "dynamite", "Dynamite."},
    {Op::PowerUp_Bomb, "bomb", "Bomb."},
    {Op::PowerUp_TNTBarrel, "tnt_barrel", "Barrel."},
    {Op::Key, "key", "The next key."},
    {Op::Lock, "lock", "The next lock. 1 to 4 over a cell hide it behind that lock; Q frees it."},
    {Op::PortalIN, "portal_in", "Portal entrance. Up and Down over it change its number."},
    {Op::PortalOUT, "portal_out", "Portal exit. Up and Down over it change its number."},
    {Op::PowerUpHammer, "powerup_hammer", "Hammer."},
    {Op::PowerUpLightning, "powerup_lighning", "Lightning."},
    {Op::PowerUpStake, "powerup_stake", "Stake."},
    {Op::PowerUpTorch, "powerup_torch", "Torch."},
    {Op::PowerUpWand, "powerup_wand", "Wand."},
    {Op::PowerUpWhirlwind, "powerup_whirlwind", "Whirlwind."},
    {Op::GoldenCoin, "bonus_goldencoin", "Golden coin.", &BoardInfo::TotalGoldenCoin},
};

// Lights its tile while that is the tool, or the level item, in hand.
class InHand : public Component {
 public:
  // A null levelItem means a tool, which is matched by its operation alone. The level items all
  // share Op::LevelItem, so they are told apart by their sprites as well.
  InHand(Op operation, Image* levelItem) : operation_(operation), levelItem_(levelItem) {}
  void OnUpdate() override {
    const BoardEditor& editor = *BoardEditor::instance;
    const bool held =
        editor.ActiveOperation == operation_ && (!levelItem_ || levelItem_->Sprite == editor.ActiveLevelItem);
    // Lighting a tile must not count as a click, or OnChanged would choose the tool again. A click
    // that turns off the tile in hand lasts only until the next update, which lights it again.
    Owner()->Get<Toggle>()->SetOn(held, /*notify=*/false);
  }

 private:
  Op operation_;
  Ref<Image> levelItem_;
};

void BuildLevelItems(Object* canvas) {
  Object* top = SideColumn(canvas, "LevelItems", anchor::kLeft, kLeftColumn);
  // SideColumn returns the "Top" object, so the panel that has to move is its parent. It starts
  // out kSlide to the left of its place in the column.
  Object* panel = top->Parent();
  panel->SetAnchoredPosition(panel->AnchoredPosition() - Vec2(EditorLevelItems::kSlide, 0));
  auto* palette = panel->Add<EditorLevelItems>();
  palette->Sprites = LevelItemSprites();
  Words(top, "Level items", {0, -28}, {180, 26}, 20);
  Words(top, "On board", {-52, -58}, {84, 20}, 13);
  Words(top, "To appear", {38, -58}, {90, 20}, 13);
  // LevelItemSprites gives seven items. Seven rows of 62 with gaps of 6 take 470, which centred on
  // -312 runs from -77 to -547, between the headings and the button.
  palette->Content = top->AddChild("Rows", {0, -312});
  palette->Content->Add<LayoutGroup>(1, Vec2(0, 6));
  SmallButton(top, "btHideLevelItems", "Back to the tools", {0, -666}, {176, 36}, {palette, &EditorLevelItems::Hide});
}

}  // namespace

void BuildPalette(BoardEditor* editor, Object* canvas) {
  Object* top = SideColumn(canvas, "Palette", anchor::kLeft, kLeftColumn);
  Text* help = Words(top, kTools[0].Help, {0, -470}, {176, 70}, 14);
  int index = 0;
  // The 35 tools fill nine rows, the last at y = -38 - 8 * 46 = -406, with one place left in it. A
  // tenth row at -452 would lie on the help text, which starts at -435.
  for (const Tool& tool : kTools) {
    Toggle* tile =
        PictureTile(top, std::string(ButtonOf(tool.Operation)), tool.Icon, GridPlace(index++, 4, 46, -38), 44).Toggle;
    tile->Owner()->Add<InHand>(tool.Operation, nullptr);
    // The lambda may keep a reference to the tool because kTools lives as long as the program.
    // SetOperation gets the tile's name, so that name has to stay the one that ButtonOf gave.
    tile->OnChanged.Add(editor, [editor, tile, help, &tool](bool) {
      editor->SetOperation(tile->Owner()->Name);
      help->Set(tool.Help);
    });
    if (tool.Total) editor->Totals.push_back({LightWords(tile->Face, "", {10, -13}, {26, 16}, 13), tool.Total});
  }
  Words(top, "The left button paints, and the right one removes.", {0, -532}, {176, 44}, 12)->Color = kit::kSoftInk;

  Words(top, "Show behind lock", {0, -574}, {180, 22});
  constexpr std::string_view kKeyIcons[] = {"key", "key_2", "key_3", "key_4"};
  for (int key = 0; key < std::ssize(kKeyIcons); ++key) {
    Toggle* toggle =
        PictureTile(top, fmt::format("Key{}", key + 1), kKeyIcons[key], GridPlace(key, 4, 46, -612), 44).Toggle;
    // Turned on before the handler is added, so that building the column can't run
    // SetActiveKeyLock while some of the editor's Keys are still unset.
    toggle->SetOn(true);
    toggle->OnChanged.Add(editor, [editor](bool) { editor->SetActiveKeyLock(); });
    editor->Keys[key] = toggle;
  }
  // The action looks up EditorLevelItems::instance at the click and not now, since BuildLevelItems
  // makes that panel only afterwards.
  Button* items =
      SmallButton(top, "btLevelItems", "", {0, -666}, {176, 36}, {editor, [] { EditorLevelItems::instance->Show(); }});
  editor->labelLevelItems = items->Face->GetInChildren<Text>();
  BuildLevelItems(canvas);
}

void RegisterLevelItemRow() {
  RegisterTemplate(EditorLevelItems::kRowTemplate, [](Object* root) {
    auto* row = root->SetSize({180, 62})->Add<EditorLevelItem>();
    const PictureChoice choice = PictureTile(root, "Choice", "", {-54, 0}, 60);
    // The row and InHand hold the same Image, so a sprite that is put there after the template was
    // built is also the one that InHand compares.
    row->Image = choice.Picture;
    choice.Toggle->Owner()->Add<InHand>(Op::LevelItem, choice.Picture);
    choice.Toggle->OnChanged.Add(row, [row](bool) { row->Click(); });
    row->labelLevel = LightWords(choice.Toggle->Face, "", {16, -18}, {30, 20}, 17);
    row->labelToAppear =
        Stepper(root, "ToAppear", {38, 0}, 100, {row, &EditorLevelItem::Minus}, {row, &EditorLevelItem::Plus});
  });
}

}  // namespace game::scenes::editor
