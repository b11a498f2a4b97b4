/*
 * Makes the editor's small controls out of the kit's pieces and works out where they go.
 * PictureTile is built on Tile, and Stepper on RoundButton and Words, so a change to a basic
 * control reaches the larger ones too. The builders return the part that their callers go on to
 * use, such as a Stepper's number, from which a caller can reach the whole row through the
 * parents. Heights grow upwards, so places below a top edge are negative.
 */
#include "scenes/editor/editor_parts.h"

#include <utility>

namespace game::scenes::editor {
namespace {

// The kit's pictures have borders made for large controls, so small ones show them at half size.
Image* FinePicture(Object* parent, std::string_view sprite, Vec2 size) {
  // Double size at half scale covers the same area: a button of 78 by 38 gets a picture of 156 by
  // 76.
  return parent->AddChild(std::string(sprite))->SetSize(size * 2.0f)->SetScale(0.5f)->Add<Image>(sprite);
}

}  // namespace

Text* Words(Object* parent, std::string_view text, Vec2 at, Vec2 box, float fontSize) {
  Text* label = kit::Label(parent, "", at, box, fontSize);
  label->MinFontSize = 9;
  label->Set(text);
  return label;
}

Text* LightWords(Object* parent, std::string_view text, Vec2 at, Vec2 box, float fontSize) {
  Text* label = kit::Caption(parent, "", at, box, fontSize);
  label->MinFontSize = 9;
  label->Set(text);
  return label;
}

Button* SmallButton(Object* parent, std::string name, std::string_view text, Vec2 at, Vec2 size, Action onClick,
                    kit::Tone tone) {
  // Indexed by the value of kit::Tone, so the order has to follow that enum.
  constexpr std::string_view kPictures[] = {"button_green", "button_orange", "button_red", "button_blue",
                                            "button_grey"};
  Button* button = kit::BareButton(parent, std::move(name), at, size);
  FinePicture(button->Face, kPictures[static_cast<int>(tone)], size);
  LightWords(button->Face, text, {0, 2}, size - Vec2(8, 6), size.y * 0.45f)->Wrap = false;
  button->OnClick.Add(button, std::move(onClick));
  return button;
}

Button* RoundButton(Object* parent, std::string name, std::string_view icon, Vec2 at, float diameter, Action onClick) {
  Button* button = kit::IconButton(parent, std::move(name), icon, at, diameter);
  button->OnClick.Add(button, std::move(onClick));
  return button;
}

Toggle* Tile(Object* parent, std::string name, Vec2 at, Vec2 size) {
  Object* object = parent->AddChild(std::move(name), at)->SetSize(size);
  object->Add<Graphic>()->BlocksPointer = true;
  auto* toggle = object->Add<Toggle>();
  toggle->ClickSound = "sfx-click";
  toggle->Face = object->AddChild("Face")->Stretch();
  // The mark is added after the inset and so covers it when active. What callers add to the face
  // later lies over both.
  FinePicture(toggle->Face, "inset", size);
  toggle->Mark = FinePicture(toggle->Face, "button_green", size)->Owner()->SetActive(false);
  return toggle;
}

PictureChoice PictureTile(Object* parent, std::string name, std::string_view sprite, Vec2 at, float size) {
  Toggle* toggle = Tile(parent, std::move(name), at, Vec2(size));
  return {toggle, kit::Picture(toggle->Face, sprite, {0, 1}, Vec2(size * 0.78f))};
}

Text* Stepper(Object* parent, std::string name, Vec2 at, float width, Action less, Action more, float height) {
  Object* row = parent->AddChild(std::move(name), at)->SetSize({width, height});
  // Puts the buttons flush with the row's ends. With a width of 172 and a height of 36 they sit at
  // -68 and 68, and the number gets the 100 between them.
  const float x = (width - height) / 2;
  RoundButton(row, "btLess", "icon_minus", {-x, 0}, height, std::move(less));
  RoundButton(row, "btMore", "icon_plus", {x, 0}, height, std::move(more));
  Text* number = Words(row, "", {0, 0}, {width - 2 * height, height}, height * 0.62f);
  number->Wrap = false;
  return number;
}

// With 4 columns, a pitch of 46 and a topY of -38, index 5 is in row 1 and column 1: x = (1 - 1.5)
// * 46 = -23 and y = -84.
Vec2 GridPlace(int index, int columns, float pitch, float topY) {
  const int row = index / columns;
  return {(static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2) * pitch,
          topY - static_cast<float>(row) * pitch};
}

Object* SideColumn(Object* canvas, std::string name, Vec2 side, float width) {
  // Moves the panel inwards by half its width from either side: 102 for a side.x of 0 and -102 for
  // 1, at a width of 204.
  const Vec2 at{(0.5f - side.x) * width, -kTopBar / 2};
  Object* panel = kit::Panel(canvas, "paper", at, {width - 4, kCanvasHeight - kTopBar - 4})->Owner()->SetAnchor(side);
  panel->Name = std::move(name);
  return panel->AddChild("Top")->SetAnchor(anchor::kTop);
}

std::vector<const Sprite*> ColourSprites() {
  std::vector<const Sprite*> colours;
  for (const Sprite& sprite : AllSprites()) {
    // The bucket has the colours' prefix but is a level item. The pointers lead into AllSprites(),
    // whose order also decides which five colours BuildAvailableTokens turns on.
    if (sprite.Name.starts_with("tk_") && sprite.Name != "tk_bucket") colours.push_back(&sprite);
  }
  return colours;
}

std::vector<const Sprite*> LevelItemSprites() {
  std::vector<const Sprite*> items;
  for (const char* name :
       {"item_egg", "item_milk", "item_bacon", "item_wool", "item_honey", "item_feather", "tk_bucket"}) {
    items.push_back(SpriteNamed(name));
  }
  return items;
}

}  // namespace game::scenes::editor
