/*
 * Places small controls on the main menu's canvas one at a time and checks how each reacts to
 * taps, drags, pointer moves or changed data. The fixture opens the menu and requires at teardown
 * that the session has recorded no errors. Input goes through the session at points worked out
 * from the objects themselves, so the tests do not depend on fixed screen positions. Values that a
 * control reads from the global game are set directly, and a frame or a short wait follows where
 * the control needs time to notice.
 */
#include <gtest/gtest.h>

#include "core/animation_utils.h"
#include "core/gui_click_controller.h"
#include "core/main.h"
#include "core/player_label.h"
#include "core/scroll_rect_no_drag.h"
#include "core/time_line_audio_source.h"
#include "farm/collider_detect_mouseover.h"
#include "platform/picking/collider.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "player/session.h"
#include "scenes/kit/kit.h"
#include "services/more_games_game.h"

namespace game {
namespace {

// Small parts that no scene of the game uses, on top of the menu.
class UnplacedControls : public testing::Test {
 protected:
  UnplacedControls() { session.GoTo("mainmenu"); }
  void TearDown() override { EXPECT_EQ(session.Errors(), 0); }
  static Object* Canvas() { return Main::main->Canvas; }

  Session session;
};

TEST_F(UnplacedControls, AClickControllerTellsTheButtonsApart) {
  auto* target = kit::Panel(Canvas(), "panel", {0, 0}, {200, 200})->Owner()->Add<GUIClickController>();
  std::string heard;
  target->onLeft.Add(target, [&heard] { heard += "L"; });
  target->onRight.Add(target, [&heard] { heard += "R"; });
  target->onMiddle.Add(target, [&heard] { heard += "M"; });
  const Vec2 point = session.PointOf(target->Owner());
  // The order differs from the one in which the handlers were added, so RLM shows that each button
  // reached its own handler.
  for (const MouseButton button : {MouseButton::Right, MouseButton::Left, MouseButton::Middle})
    session.Tap(point, button);
  EXPECT_EQ(heard, "RLM");
}

TEST_F(UnplacedControls, APlayerLabelFollowsTheRecord) {
  PlayerSaveData& data = PlayerData();
  data.CurrentOrder = 7;
  data.Score = 1234;
  data.Gold = 56;
  const std::string levelSeven = Format(Translate("level"), 7);
  // Guards the last case: if the translation were the bare number, it could not be told from the
  // plain level.
  ASSERT_NE(levelSeven, "7");
  const std::pair<PlayerLabelInfo, std::string> cases[] = {
      {PlayerLabelInfo::Level, "7"},
      {PlayerLabelInfo::Score, "1234"},
      {PlayerLabelInfo::Gold, "56"},
      {PlayerLabelInfo::LevelFormatted, levelSeven},
  };
  Text* gold = nullptr;
  for (const auto& [info, shown] : cases) {
    Object* object = Canvas()->AddChild("Label");
    auto* label = object->Add<Text>();
    object->Add<PlayerLabel>(info);
    session.Frame();
    EXPECT_EQ(label->Value(), shown) << static_cast<int>(info);
    // Kept for the end of the test, where the amount changes and the same label must follow within
    // a frame.
    if (info == PlayerLabelInfo::Gold) gold = label;
  }
  data.Gold = 57;
  session.Frame();
  EXPECT_EQ(gold->Value(), "57");
}

TEST_F(UnplacedControls, APartThatCatchesDragsStillLetsItsListScroll) {
  ScrollView* list = kit::ScrollList(Canvas(), "List", {0, 0}, {300, 300});
  Object* catcher = nullptr;
  for (int row = 0; row < 12; ++row) {
    catcher = kit::Panel(list->Content, "paper", {0, 0}, {280, 80})->Owner();
    catcher->Add<ScrollRectNoDrag>();
  }
  session.Frame();
  // Twelve rows of 80 make 960, far more than the 300 the list shows. Without something to scroll
  // the drag below would prove nothing.
  ASSERT_GT(list->Range(), 0);
  const Vec2 middle = session.PointOf(list->Owner());
  session.Drag(middle - Vec2(0, 100), middle + Vec2(0, 100));
  session.Wait(1);
  EXPECT_GT(list->Offset(), 0);
}

TEST_F(UnplacedControls, ATimelinesSoundIsSilentWhileEffectsAreOffOrAStoryLineIsOpen) {
  auto* source = Canvas()->AddChild("Sound")->Add<TimeLineAudioSource>("sfx-click");
  const auto played = [this] { return session.Host().Speakers.TimesPlayed("sfx-click"); };
  // The menu may have played this click already, so the checks count from here and not from zero.
  const int before = played();
  source->Play();
  EXPECT_EQ(played(), before + 1);
  Main::main->SaveData.SFX = false;
  source->Play();
  // Sound is switched on again before the next case, so that the story line flag alone has to
  // silence it.
  Main::main->SaveData.SFX = true;
  AnimationUtils::CanPlaySound = false;
  source->Play();
  // The flag belongs to no object of this test, so it is put back and not left off for whatever
  // runs next.
  AnimationUtils::CanPlaySound = true;
  EXPECT_EQ(played(), before + 1);
}

TEST_F(UnplacedControls, AnotherGameOpensTheLinkOfThisPlatform) {
  auto* game = Canvas()->AddChild("Game")->Add<MoreGamesGame>();
  game->LinkWindows = "https://example.org/windows";
  game->LinkMac = "https://example.org/mac";
  game->OpenGame();
  // The platform changes between two calls on the same object, so the link must be chosen at the
  // call and not when the object is made.
  session.Host().Info.Platform = PlatformKind::Mac;
  game->OpenGame();
  EXPECT_EQ(session.Host().OpenedLinks, (std::vector<std::string>{game->LinkWindows, game->LinkMac}));
}

TEST_F(UnplacedControls, AColliderKnowsWhenThePointerIsOverIt) {
  Object* box = kit::Panel(Canvas(), "panel", {300, -100}, {100, 100})->Owner();
  box->Add<Collider>(Vec3(100, 100, 1));
  auto* detector = box->Add<ColliderDetectMouseover>();
  const Vec2 middle = session.PointOf(box);
  // The box is 100 wide and high, so its edges lie 50 from the middle: a corner point at 45 is
  // still over it, while 55 to the side is not.
  for (const auto& [offset, over] : {std::pair(Vec2(0), true), {Vec2(45, -45), true}, {Vec2(55, 0), false}}) {
    session.MoveTo(middle + offset);
    session.Wait(0.1f);
    EXPECT_EQ(detector->MouseOver, over) << offset.x << ", " << offset.y;
  }
}

}  // namespace
}  // namespace game
