/*
 * Checks how pointer input reaches the interface, the gestures and the world behind it. The
 * fixture is itself a stage with a camera and one canvas, and it offers helpers that build plates
 * and buttons and send presses at world positions. Events queue up in the host and take effect
 * when frames run, so tests send first, run frames and then look at clicks, offsets or toggles.
 * Ray tests skip the events and ask the colliders directly through the camera.
 */
#include <gtest/gtest.h>

#include "platform/input/gestures.h"
#include "platform/input/input.h"
#include "platform/picking/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/stage.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

class Interface : public testing::Test, protected Stage {
 protected:
  Interface() {
    Eye = Root->AddChild("camera")->Add<Camera>();
    Screen->Add<Canvas>();
  }

  // The image blocks the pointer, so a plate catches presses even without a button on it.
  static Object* Plate(Object* parent, Vec2 at, Vec2 size = {100, 100}) {
    Object* object = parent->AddChild("plate", at)->SetSize(size);
    object->Add<Image>(kWhite)->BlocksPointer = true;
    return object;
  }
  Button* CountingButton(Object* parent, Vec2 at) {
    auto* button = Plate(parent, at)->Add<Button>();
    button->OnClick.Add(button, [this] { ++Clicks; });
    return button;
  }
  void Send(Kind kind, Vec2 world, int finger = 0) {
    // Tests speak in world coordinates; the camera turns them into the screen positions that
    // events carry.
    Host.Send({.What = kind, .Position = Vec2(Eye->WorldToScreen({world, 0})), .Finger = finger});
  }
  // Everything is sent within one frame, as a quick hand does.
  int ClicksOf(Vec2 press, Vec2 release) {
    // The count starts anew here, so results of separate calls do not add up.
    Clicks = 0;
    Send(Kind::MouseDown, press);
    Send(Kind::MouseMove, release);
    Send(Kind::MouseUp, release);
    Frames(4);
    return Clicks;
  }
  int ClicksAt(Vec2 point) { return ClicksOf(point, point); }

  Camera* Eye;
  // Root comes from the Stage base, which is built before the members, so it can be used in this
  // initializer.
  Object* Screen = Root->AddChild("screen");
  int Clicks = 0;
};

TEST_F(Interface, AButtonClicksOnlyWhenPressedAndReleasedOnItAndUsable) {
  auto* group = Screen->Add<CanvasGroup>();
  Button* button = CountingButton(Screen, {200, 0});
  // The button spans 150 to 250 across and -50 to 50 up, so this point lies near its corner.
  EXPECT_EQ(ClicksAt({240, 40}), 1);
  EXPECT_EQ(ClicksOf({200, 0}, {0, 0}), 0);
  EXPECT_EQ(ClicksOf({0, 0}, {200, 0}), 0);
  group->Interactable = false;
  EXPECT_EQ(ClicksAt({200, 0}), 0);
  // A press that came while the button could not be used does not click it once it can.
  Send(Kind::MouseDown, {200, 0});
  Frames(1);
  group->Interactable = true;
  Send(Kind::MouseUp, {200, 0});
  Frames(2);
  EXPECT_EQ(Clicks, 0);
  button->Interactable = false;
  EXPECT_EQ(ClicksAt({200, 0}), 0);
}

TEST_F(Interface, AHigherCanvasCoversExceptThroughItsHoles) {
  Object* cover = Root->AddChild("cover");
  // Placed first among its siblings, the cover must come out on top through the 1 given to its
  // canvas, not through its place in the tree.
  cover->SetSiblingIndex(0);
  cover->Add<Canvas>(1);
  auto* mask = cover->Add<CutOutMask>();
  mask->BlocksPointer = true;
  // The hole reaches from x 10 to 50. A press at 30 falls through to the button, one at -30 meets
  // the cover.
  mask->Holes = {cover->AddChild("hole", {30, 0})->SetSize({40, 40})};
  CountingButton(Screen, {0, 0});
  EXPECT_EQ(ClicksAt({-30, 0}), 0);
  EXPECT_EQ(ClicksAt({30, 0}), 1);
}

TEST_F(Interface, AListScrollsByADragOnItsButtonsWithoutClickingThem) {
  Object* list = Plate(Screen, {0, 0}, {100, 200});
  list->Add<RectMask>();
  auto* view = list->Add<ScrollView>();
  view->Content = list->AddChild("content")->SetAnchor(anchor::kTop)->SetPivot(anchor::kTop);
  view->Content->Add<LayoutGroup>(1)->FitToContent = true;
  for (int row = 0; row < 4; ++row) CountingButton(view->Content, {0, 0});
  Frames(1);
  // The view shows y from -100 to 100. This point lies on the second row; the next one lies on the
  // third row, which the mask cuts off.
  EXPECT_EQ(ClicksAt({0, -50}), 1);
  EXPECT_EQ(ClicksAt({0, -150}), 0);

  // Press and release may land on buttons, but the 70 units between them make it a drag, which
  // scrolls instead of clicking.
  EXPECT_EQ(ClicksOf({0, -90}, {0, -20}), 0);
  EXPECT_GE(view->Offset(), 70);
  Host.Send({.What = Kind::Wheel, .Wheel = -20});
  Frames(1);
  // Four rows of 100 in a view of 200 leave 200 to scroll, and the large wheel step stops there.
  EXPECT_FLOAT_EQ(view->Offset(), 200);
}

TEST_F(Interface, AListTakesBackTheRoomOfItsBarWhileEverythingFits) {
  Object* list = Plate(Screen, {0, 0}, {120, 200});
  list->Add<RectMask>();
  auto* view = list->Add<ScrollView>();
  view->Content = list->AddChild("content", {-10, 0})->SetAnchor(anchor::kTop)->SetPivot(anchor::kTop);
  view->Content->Add<LayoutGroup>(1)->FitToContent = true;
  auto* bar = Plate(list, {50, 0}, {20, 200})->Add<Slider>();
  bar->Vertical = true;
  view->Bar = bar;
  view->BarRoom = 20;
  CountingButton(view->Content, {0, 0});
  // Going 1, 4, 1 checks that the bar appears and goes again. Rows are 100 high, so more than two
  // overflow the 200. Without the bar the content moves right by half of its 20 units of room,
  // from -10 to 0.
  for (const int rows : {1, 4, 1}) {
    while (std::ssize(view->Content->Children()) > rows) view->Content->Children().back()->DestroyNow();
    while (std::ssize(view->Content->Children()) < rows) CountingButton(view->Content, {0, 0});
    Frames(2);
    EXPECT_EQ(bar->Owner()->ActiveSelf(), rows > 2);
    EXPECT_FLOAT_EQ(view->Content->AnchoredPosition().x, rows > 2 ? -10 : 0) << rows;
  }
}

TEST_F(Interface, AGroupKeepsExactlyOneToggleOn) {
  auto* group = Screen->Add<ToggleGroup>();
  auto* left = Plate(Screen, {-100, 0})->Add<Toggle>();
  auto* right = Plate(Screen, {100, 0})->Add<Toggle>();
  left->Join(group);
  right->Join(group);
  // The last press hits the toggle that is already on, which must stay on.
  for (const float x : {-100.0f, 100.0f, 100.0f}) {
    ClicksAt({x, 0});
    EXPECT_EQ(left->IsOn(), x < 0);
    EXPECT_EQ(right->IsOn(), x > 0);
  }
}

TEST_F(Interface, GesturesComeFromFingersMouseAndWheelButNotFromTheInterface) {
  Plate(Screen, {300, 300});
  Vec2 swiped{0};
  float spread = 0;
  Gestures().Swipe.Add(Root, [&](const Gesture& gesture) { swiped += gesture.Delta; });
  Gestures().PinchOut.Add(Root, [&](const Gesture& gesture) { spread += gesture.Pinch; });
  // This drag begins on the plate and the next is just 3 units long, so neither may count as a
  // swipe.
  ClicksOf({300, 300}, {0, 0});
  ClicksOf({0, 0}, {3, 0});
  ClicksOf({0, 0}, {0, 50});
  // The full 50 arrives, so the distance needed to recognize a swipe is not lost from it.
  EXPECT_NEAR(glm::distance(swiped, Vec2(0, 50)), 0, 0.01f);

  Send(Kind::FingerDown, {-20, 0}, 1);
  Send(Kind::FingerDown, {20, 0}, 2);
  Send(Kind::FingerMove, {-50, 0}, 1);
  Send(Kind::FingerMove, {50, 0}, 2);
  Frames(2);
  // The fingers go from 40 apart to 100 apart, a spread of 60.
  EXPECT_NEAR(spread, 60, 0.01f);
  EXPECT_TRUE(input::MouseHeld());
  Host.Send({.What = Kind::Wheel, .Wheel = 1});
  Frames(1);
  EXPECT_GT(spread, 61);
}

TEST_F(Interface, RaysFindTheNearestCollidersOnTheirLayersEvenBehindTheCamera) {
  Eye->Owner()->SetRotation({30, 45, 0});
  Object* ground = Root->AddChild("ground");
  ground->Add<Collider>(Vec3(1000, 0, 1000));
  Object* barn = Root->AddChild("barn")->SetLayer(LayerNamed("Farm"))->SetPosition({-100, 0, -100});
  // The box is raised by half its height, so it stands on the ground.
  barn->Add<Collider>(Vec3(100), Vec3(0, 50, 0));

  // The ray aims at the foot of the barn. It enters the box before it reaches the ground, which
  // makes the barn the nearer hit.
  const Ray ray = Eye->ScreenToRay(Vec2(Eye->WorldToScreen({-100, 0, -100})));
  std::array<RayHit, 5> hits;
  ASSERT_EQ(Raycast(ray, kAllLayers, hits), 2);
  EXPECT_EQ(hits[0].Object, barn);
  EXPECT_LT(glm::distance(hits[1].Point, Vec3(-100, 0, -100)), 0.01f);
  // The barn is on the Farm layer, so this mask looks past it to the ground.
  EXPECT_EQ(Raycast(ray, MaskOf({"Default"})).Object, ground);
}

TEST_F(Interface, RaysFindEquallyNearCollidersInTheOrderTheirObjectsWereMade) {
  Object* older = Root->AddChild("older");
  older->Add<Collider>(Vec3(100));
  Object* newer = Root->AddChild("newer");
  newer->Add<Collider>(Vec3(100));
  // Switched off and on, the older one comes to life after the newer.
  older->SetActive(false);
  Frames(1);
  older->SetActive(true);
  Frames(1);

  // Both boxes fill the same space, so the distances tie and creation order has to decide, not the
  // order of coming to life.
  const Ray ray = Eye->ScreenToRay(Vec2(Eye->WorldToScreen(Vec3(0))));
  std::array<RayHit, 5> hits;
  ASSERT_EQ(Raycast(ray, kAllLayers, hits), 2);
  EXPECT_EQ(hits[0].Object, older);
  EXPECT_EQ(hits[1].Object, newer);
}

}  // namespace
}  // namespace platform
