/*
 * Builds the widgets that screens and cards are made of, the larger from the smaller: a Ribbon or
 * Badge holds a Caption, a Caption is an outlined Label, and text and icon buttons start as a
 * BareButton. Functions add their widget to the given parent and return the part that callers go
 * on to set, which is not always the outermost object. A control takes the pointer on its own
 * object and shows its picture on a Face below it, so the picture can change without changing the
 * area that is pressed.
 */
#include "scenes/kit/kit.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace game::kit {
namespace {

struct ToneLook {
  std::string_view Sprite;
  Color Outline;
};

// In the order of Tone.
constexpr std::array<ToneLook, 5> kTones{{{"button_green", Rgb(0x1f5412)},
                                          {"button_orange", Rgb(0x7c3408)},
                                          {"button_red", Rgb(0x6e1212)},
                                          {"button_blue", Rgb(0x173d78)},
                                          {"button_grey", Rgb(0x4a4540)}}};

constexpr Color kCaptionOutline = Rgb(0x4a2a10);

// Makes the object's rectangle take the pointer without drawing anything.
Object* TakePointer(Object* object) {
  object->Add<Graphic>()->BlocksPointer = true;
  return object;
}

// T must have a Face and a ClickSound, as Button and Toggle do. The Face fills the control and is
// still empty, so the caller gives it a picture.
template <typename T>
T* AddControl(Object* parent, std::string name, Vec2 at, Vec2 size) {
  Object* object = TakePointer(parent->AddChild(std::move(name), at)->SetSize(size));
  T* control = object->Add<T>();
  control->Face = object->AddChild("Face")->Stretch();
  control->ClickSound = "sfx-click";
  return control;
}

Slider* ScrollBar(Object* view) {
  constexpr float kWidth = 20;
  Object* track = Panel(view, "scroll_track", {-kWidth / 2, 0}, {kWidth, 0})->Owner();
  // Anchored to both right corners, the track takes the view's height, and its own height of 0
  // adds nothing to that. The offset of -10 puts its 20 units just inside the edge.
  track->SetAnchors(anchor::kBottomRight, anchor::kTopRight);
  auto* bar = track->Add<Slider>();
  bar->Vertical = true;
  bar->Handle = Panel(track, "scroll_handle", {0, 0}, {kWidth, 64})->Owner();
  return bar;
}

}  // namespace

// A panel takes the pointer, so presses on it do not reach what lies behind. The object is named
// after the sprite.
Image* Panel(Object* parent, std::string_view sprite, Vec2 at, Vec2 size) {
  auto* image = parent->AddChild(std::string(sprite), at)->SetSize(size)->Add<Image>(sprite);
  image->BlocksPointer = true;
  return image;
}

Image* Picture(Object* parent, std::string_view sprite, Vec2 at, Vec2 box) {
  Object* object = parent->AddChild(std::string(sprite), at);
  auto* image = sprite.empty() ? object->Add<Image>() : object->Add<Image>(sprite);
  image->Fitting = Image::Fit::Contain;
  // A box of 0 asks for the sprite's own size. With no sprite either, the size stays 0.
  object->SetSize(box == Vec2(0) && image->Sprite ? image->Sprite->Size : box);
  return image;
}

Text* Label(Object* parent, std::string_view term, Vec2 at, Vec2 box, float fontSize) {
  auto* text = parent->AddChild("Label", at)->SetSize(box)->Add<Text>(fontSize);
  text->Color = kInk;
  // An empty term is not set, which leaves the text for the caller to fill in, as with times and
  // counts.
  if (!term.empty()) text->SetTerm(term);
  return text;
}

Text* Caption(Object* parent, std::string_view term, Vec2 at, Vec2 box, float fontSize) {
  Text* text = Label(parent, term, at, box, fontSize);
  text->Color = kWhite;
  text->OutlineColor = kCaptionOutline;
  // The outline grows with the letters: 3.84 at a size of 32.
  text->OutlineWidth = fontSize * 0.12f;
  return text;
}

Text* Ribbon(Object* parent, std::string_view term, Vec2 at, float width) {
  // The text is 110 narrower than the ribbon, which keeps 55 free at each end. A width of 110 or
  // less would leave no room for it.
  Text* title = Caption(Panel(parent, "ribbon", at, {width, 76})->Owner(), term, {0, 7}, {width - 110, 46}, 32);
  title->OutlineColor = kTones[static_cast<std::size_t>(Tone::Red)].Outline;
  return title;
}

Button* BareButton(Object* parent, std::string name, Vec2 at, Vec2 size) {
  return AddControl<Button>(parent, std::move(name), at, size);
}

Button* TextButton(Object* parent, std::string name, std::string_view term, Vec2 at, Tone tone, Vec2 size) {
  // The tone serves as an index, so a new Tone needs its row in kTones at the same place.
  const ToneLook& look = kTones[static_cast<std::size_t>(tone)];
  Button* button = BareButton(parent, std::move(name), at, size);
  button->Face->Add<Image>(look.Sprite);
  // A button 60 high gets letters of 25.2. From a height of about 105 on they stay at 44.
  const float fontSize = std::min(size.y * 0.42f, 44.0f);
  // The margin is a fifth of the width but at most 36: a button 100 wide keeps 80 for its text,
  // one 300 wide keeps 264.
  Caption(button->Face, term, {0, 4}, size - Vec2(std::min(36.0f, size.x / 5), 18), fontSize)->OutlineColor =
      look.Outline;
  return button;
}

Button* IconButton(Object* parent, std::string name, std::string_view icon, Vec2 at, float diameter) {
  Button* button = BareButton(parent, std::move(name), at, Vec2(diameter));
  button->Face->Add<Image>("button_round");
  // The icon takes 60 percent of the button and sits a little above its middle: on a button of 60
  // it is 36 wide and raised by 1.5.
  Picture(button->Face, icon, {0, diameter * 0.025f}, Vec2(diameter * 0.6f));
  return button;
}

Button* CloseButton(Object* parent, Vec2 at) {
  Button* button = BareButton(parent, "btClose", at, {60, 60});
  button->Face->Add<Image>("button_close");
  return button;
}

Toggle* CheckBox(Object* parent, std::string name, std::string_view term, Vec2 at, float width) {
  constexpr float kBox = 48, kGap = 12;
  auto* toggle = AddControl<Toggle>(parent, std::move(name), at, {width, kBox + 4});
  // The Face, which filled the control, is cut down to the box at the left, while the whole row
  // still takes the pointer.
  Object* box = toggle->Face->SetAnchor(anchor::kLeft)->SetSize(Vec2(kBox))->SetAnchoredPosition({kBox / 2, 0});
  box->Add<Image>("toggle_box");
  toggle->Mark = Picture(box, "toggle_check", {0, 0})->Owner()->SetActive(false);
  // At a width of 300 the box ends at -102 and the label runs from -90 to 150, which leaves the
  // gap of 12 between them.
  Label(toggle->Owner(), term, {(kBox + kGap) / 2, 0}, {width - kBox - kGap, kBox + 4}, 24)->Align =
      Text::Horizontal::Left;
  return toggle;
}

// Returns the fill, whose FillAmount shows the progress and starts at 0. To move or hide the whole
// bar, go through the fill's owner to its parent.
Image* Bar(Object* parent, Vec2 at, Vec2 size, Color color) {
  Object* bar = parent->AddChild("Bar", at)->SetSize(size);
  bar->Add<Image>("bar_back");
  auto* fill = bar->AddChild("Fill")->Stretch()->Add<Image>("bar_fill");
  fill->Color = color;
  fill->FillAmount = 0;
  return fill;
}

Text* Badge(Object* parent, Vec2 at) {
  Text* number = Caption(Picture(parent, "badge", at)->Owner(), "", {0, 1}, {28, 28}, 20);
  // A number too wide for the badge stays on one line.
  number->Wrap = false;
  number->OutlineColor = kTones[static_cast<std::size_t>(Tone::Red)].Outline;
  return number;
}

ScrollView* ScrollList(Object* parent, std::string name, Vec2 at, Vec2 size, int columns, Vec2 spacing) {
  // The callback refers to this function's arguments, so Build has to run it before returning. The
  // Get at the end relies on that as well.
  Object* root = parent->Build(std::move(name), [&](Object* object) {
    // The list itself takes the pointer, so it can also be caught in the gaps between its entries.
    // The mask cuts off what reaches beyond it.
    TakePointer(object->SetAnchoredPosition(at)->SetSize(size))->Add<RectMask>();
    // The content is centred in the room that the bar leaves, or in the whole list while everything fits.
    Object* content = object->AddChild("Content", {-11, 0})->SetAnchor(anchor::kTop)->SetPivot(anchor::kTop);
    auto* layout = content->Add<LayoutGroup>(columns, spacing);
    layout->FitToContent = true;
    layout->Padding = {0, 4};
    auto* view = object->Add<ScrollView>();
    view->Content = content;
    view->Bar = ScrollBar(object);
    // Twice the content's shift of 11, so the content stays centred in what is left. The bar is 20
    // wide, which leaves 2 between them.
    view->BarRoom = 22;
  });
  return root->Get<ScrollView>();
}

CounterParts Counter(Object* parent, std::string name, std::string_view icon, Vec2 at, float width) {
  Object* root = Panel(parent, "counter", at, {width, 44})->Owner();
  // Panel named the object after its sprite, so the caller's name has to be set afterwards.
  root->Name = std::move(name);
  Text* amount = Caption(root, "", {14, 0}, {width - 56, 36}, 26);
  amount->Wrap = false;
  // The icon's middle lies 12 inside the left edge, so 16 of its 56 units stick out. At a width of
  // 100 it ends at -10 and the amount starts at -8.
  return {root, Picture(root, icon, {12 - width / 2, 0}, {56, 56}), amount};
}

Object* ScreenCanvas(Object* parent, std::string name, int sortingOrder) {
  Object* object = parent->AddChild(std::move(name))->SetLayer(LayerNamed("UIGlobal"));
  object->Add<Canvas>(sortingOrder)->Fit();
  return object;
}

Image* Backdrop(Object* parent, std::string_view sprite) {
  auto* image = parent->AddChild(std::string(sprite))->Stretch()->Add<Image>(sprite);
  // Unlike Picture, which fits the whole sprite into its box, this fills the parent and lets the
  // sprite run over where the proportions differ.
  image->Fitting = Image::Fit::Cover;
  return image;
}

}  // namespace game::kit
