/*
 * Builds the object tree that items on the grid share. The root holds FarmItem and GridSnap, and a
 * Center child at the middle of the footprint carries the ground parts, the pictures and the front
 * panels. BuildItemFrame adds the store entry, the depth sorting component and the menu for items
 * that come from the store. BuildFixedItem instead places the root at given grid coordinates and
 * marks its cells as taken.
 */
#include "scenes/farm/item_frame.h"

#include "farm/farm.h"
#include "farm/farm_item_menu.h"
#include "farm/grid_snap.h"
#include "farm/in_free_area.h"
#include "farm/scenery/iso_position.h"
#include "farm/zoom_scaled.h"
#include "platform/picking/collider.h"
#include "platform/picking/rect_grid.h"
#include "platform/render/painter.h"
#include "platform/ui/layout_group.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

// The cells of a footprint as tiles, in an object that lies on the ground.
class FootprintOverlay : public Graphic {
 public:
  // The size is cut to whole cells here.
  explicit FootprintOverlay(Vec2 cells) : cells_(cells) { SortingOrder = farm_order::kOverlay; }

  void Draw(Painter& painter) const override {
    // The box behind the tiles reaches 14 units past the footprint, and each tile is drawn 2 units
    // in from its cell, which leaves gaps of 4. Both use the same colour, so where it is
    // translucent the tiles look denser than the gaps.
    const Vec2 corner = -Vec2(cells_) * kFarmCellSize / 2.0f;
    painter.FillBox({corner - 14.0f, -corner + 14.0f}, Color);
    for (int col = 0; col < cells_.x; ++col) {
      for (int row = 0; row < cells_.y; ++row) {
        const Vec2 tile = corner + Vec2(col, row) * kFarmCellSize;
        painter.FillBox({tile + 2.0f, tile + kFarmCellSize - 2.0f}, Color);
      }
    }
  }

 private:
  glm::ivec2 cells_;
};

// Shows a menu button's tooltip while the pointer is on it.
class MenuTooltip : public Component, public HoverHandler {
 public:
  void OnPointerEnter(PointerEvent&) override {
    // The menu is looked up through the parents when the event comes, so this component must share
    // an object with its Button, somewhere below a FarmItemMenu.
    Owner()->GetInParents<FarmItemMenu>()->ShowInfo(Owner()->Get<Button>());
  }
  void OnPointerExit(PointerEvent&) override { Owner()->GetInParents<FarmItemMenu>()->HideInfo(); }
};

// Keeps a bubble just wide enough for its text.
class FitToText : public Component {
 public:
  explicit FitToText(Text* text) : text_(text) {}
  // Measures at once when the bubble appears, so that its first frame does not show the width of
  // the previous text.
  void OnEnable() override { OnLateUpdate(); }
  // A text 100 wide gives a bubble of 144. The height is kept.
  void OnLateUpdate() override { Owner()->SetSize({text_->Measure().x + 44, Owner()->Size().y}); }

 private:
  Ref<Text> text_;
};

void BuildGround(FarmItem* item, Vec2 cells) {
  item->Footing = item->Center->AddChild("Footing");
  item->Footing->Add<Collider>(Vec3(cells.x * kFarmCellSize, 4, cells.y * kFarmCellSize));

  Object* ground = item->Center->AddChild("Grid")->SetRotation({90, 0, 0})->SetActive(false);
  item->Grid = ground->Add<FootprintOverlay>(cells);
  // The glow is drawn as a diamond of four cells a side. Stretched and turned, it is a square on the ground.
  Object* glow = ground->AddChild("Glow")->SetScale(Vec3((cells + 1.0f) / 4.0f, 1));
  // Doubling the height makes the flat diamond as tall as it is wide, and the turn of 45 degrees
  // lays its sides along the grid. The scale for the footprint sits on the parent, because it must
  // act along those sides after the turn. A footprint of 7 by 7 gives (7 + 1) / 4 = 2, so the glow
  // covers 8 by 8 cells, half a cell more on every side.
  Object* square = glow->AddChild("Square")->SetAngle(45)->SetScale({1, 2, 1});
  item->FieldGlow = square->Add<SpriteRenderer>("footprint_glow", farm_order::kGlow);
  item->FieldGlow->Color = Rgb(0xfffbc8);
}

ItemFrame BuildFrame(Object* root, Vec2 cells, std::string_view fieldSprite) {
  root->SetLayer(LayerNamed(farm_layer::kWorld));
  auto* item = root->Add<FarmItem>();
  item->GridSnap = root->Add<GridSnap>();
  item->GridSnap->GridSize = cells;
  // All that the frame shows hangs below Center, so BuildFixedItem can place an item by its middle
  // by taking this offset off again.
  item->Center = root->AddChild("Center")->SetLocalPosition(Footprint::At({}, cells).Center() * kFarmCellSize);
  BuildGround(item, cells);

  Object* pictures = item->Center->AddChild("Pictures");
  pictures->Add<SortingGroup>();
  Object* body = Billboard(pictures, "Body");
  item->Field = fieldSprite.empty() ? body->Add<SpriteRenderer>() : body->Add<SpriteRenderer>(fieldSprite);
  // Front is a child of Center and not of Pictures or Body, so lifting the body leaves the panels
  // where they are.
  return {item, body, Billboard(item->Center, "Front")->SetLayer(LayerNamed(farm_layer::kFront))};
}

// A line of text in a bubble that the pointer goes through. It starts hidden.
std::pair<CanvasGroup*, Text*> BuildBubble(Object* bubble, Vec2 size, float fontSize) {
  auto* group = bubble->SetActive(false)->Add<CanvasGroup>();
  group->BlocksPointer = false;
  Object* panel = kit::Panel(bubble, "bubble", {0, 0}, size)->Owner();
  Text* label = kit::Label(bubble, "", {0, 2}, size - Vec2(28, 14), fontSize);
  // The label is the panel's sibling, not its child. FitToText resizes the panel and leaves the
  // label's box as it is.
  panel->Add<FitToText>(label);
  return {group, label};
}

// Hangs the menu 36 units below the footprint's front corner and the name bubble `height` above
// the middle. The item and its menu point at each other.
void BuildMenu(const ItemFrame& frame, float depth, float height) {
  Object* root = frame.Front->AddChild("ItemMenu", {0, -depth - 36})->SetActive(false);
  root->Add<Canvas>(10, Canvas::Mode::World);
  auto* menu = root->Add<FarmItemMenu>();
  menu->FarmItem = frame.Item;
  frame.Item->FarmItemMenu = menu;
  frame.Item->Menu = root->Add<CanvasGroup>();

  Object* row = root->AddChild("Buttons");
  row->Add<LayoutGroup>(LayoutGroup::kRow, Vec2(6, 0));
  // The buttons stand in the row in the order of these calls. The tooltip goes on the button's own
  // object, where it looks for it.
  const auto add = [&](std::string name, std::string_view icon, void (FarmItemMenu::*action)()) {
    Button* button = kit::IconButton(row, std::move(name), icon, {0, 0}, 64);
    button->OnClick.Add(menu, action);
    button->Owner()->Add<MenuTooltip>();
    return button;
  };
  add("btMove", "icon_move", &FarmItemMenu::MoveWithInterface);
  menu->btFlip = add("btFlip", "icon_flip", &FarmItemMenu::Flip);
  menu->btBuyAnother = add("btBuyAnother", "icon_plus", &FarmItemMenu::BuyAnother);
  menu->btSpeedUp = add("btSpeedUp", "icon_speed_up", &FarmItemMenu::SpeedUp);
  menu->btRemove = add("btRemove", "icon_trash", &FarmItemMenu::RemoveFromFarm);
  std::tie(menu->Info, menu->InfoLabel) = BuildBubble(root->AddChild("Info"), {280, 52}, 20);

  Object* name = frame.Front->AddChild("ProductInfo", {0, height});
  name->Add<Canvas>(-10, Canvas::Mode::World);
  name->Add<ZoomScaled>();
  std::tie(menu->ProductInfo, menu->ProductInfoLabel) = BuildBubble(name, {340, 54}, 23);

  // Last, so that each is measured once it has its size for the frame.
  for (auto [floating, content] : {std::pair(root, row), std::pair(name, name)}) {
    // The menu's keeper takes the row of buttons as its content, while the name bubble serves as
    // its own. Of the two, just the name makes way for tools.
    auto* keeper = floating->Add<InFreeArea>();
    keeper->Item = frame.Item;
    keeper->Content = content;
    keeper->MakesWayForTools = floating == name;
  }
}

}  // namespace

ItemFrame BuildItemFrame(Object* root, const StoreItem& entry, std::string_view fieldSprite, float height) {
  const ItemFrame frame = BuildFrame(root, entry.GridSize, fieldSprite);
  // The item keeps the entry's address, so the entry must outlive it; a temporary will not do.
  frame.Item->StoreItem = &entry;
  frame.Body->Parent()->Add<IsoPosition>();
  // How far below its middle the footprint's front corner is on the screen.
  const float depth = (entry.GridSize.x + entry.GridSize.y) * kFarmCellSize * 0.177f;
  // The factor is about 0.7071 / 4, from half of each side and the halved height of the ground on
  // the screen. For 4 by 4 cells the depth is 8 * 0.177, or some 1.4 cells.
  BuildMenu(frame, depth, height);
  return frame;
}

ItemFrame BuildFixedItem(Object* parent, std::string name, Vec2 gridCenter, Vec2 gridSize, std::string_view sprite) {
  Object* root = parent->AddChild(std::move(name));
  const ItemFrame frame = BuildFrame(root, gridSize, sprite);
  const Vec3 center = Farm::instance->RectGrid->GridToWorld({gridCenter.x, 0, gridCenter.y});
  // Center is offset from the root, so the offset is taken off to bring Center itself to the
  // wanted place.
  root->SetPosition(center - frame.Item->Center->LocalPosition());
  frame.Item->RequiredStoreItem = false;
  frame.Item->GridSnap->SetOccupied = true;
  // With no sprite there is nothing to measure, and the caller adds a tap box of its own.
  if (frame.Item->Field->Sprite) AddTapBox(frame.Body, *frame.Item->Field->Sprite);
  return frame;
}

// The box is raised by half its height: a size of 340 by 260 reaches from 0 to 260 above the
// origin and 170 to either side.
void AddTapBox(Object* billboard, Vec2 size) { billboard->Add<Collider>(Vec3(size, 1), Vec3(0, size.y / 2, 0)); }

void AddTapBox(Object* billboard, const Sprite& sprite) {
  // A sprite 200 wide whose top is 300 above its origin gets a box of 130 by 255.
  AddTapBox(billboard, Vec2(sprite.Size.x * 0.65f, sprite.Bounds().Max.y * 0.85f));
}

Object* Billboard(Object* parent, std::string name, Vec3 at) {
  return parent->AddChild(std::move(name))->SetLocalPosition(at)->SetRotation(kBillboardAngles);
}

SpriteRenderer* AddSprite(Object* billboard, std::string_view sprite, Vec2 at) {
  return billboard->AddChild(std::string(sprite), at)->Add<SpriteRenderer>(sprite);
}

}  // namespace game::scenes
