/*
 * Checks tweens on a test stage whose clock moves when a test waits or runs frames: delays, loops,
 * killing and completing, time scale, paths, shakes and easing curves. Each test starts its
 * tweens, lets time pass and compares positions or the callbacks that ran.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include "platform/scene/time.h"
#include "support/stage.h"

namespace platform {
namespace {

TEST(Tweens, ReadTheirStartAfterTheDelayAndGoOnWhileInactive) {
  Stage stage;
  Object* object = stage.Root->AddChild("object")->SetActive(false);
  int completions = 0;
  tween::LocalMoveX(object, 100, 1).SetDelay(0.5f).SetRelative().OnComplete({object, [&] { ++completions; }});
  stage.Wait(0.25f);
  // Moved during the delay: the relative tween must start from x 10, and it must leave y alone.
  object->SetLocalPosition({10, 7, 0});
  stage.Wait(0.75f);
  // One second in, the delay has used half and the tween is halfway. The default easing has by
  // then covered 75 of the 100.
  EXPECT_NEAR(object->Position().x, 10 + 75, 0.1f);
  stage.Wait(0.5f);
  EXPECT_EQ(object->Position(), Vec3(110, 7, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween::IsTweening(object));
}

TEST(Tweens, AreKilledCompletedAndDroppedByTarget) {
  Stage stage;
  Object* killed = stage.Root->AddChild("killed");
  Object* completed = stage.Root->AddChild("completed");
  Object* destroyed = stage.Root->AddChild("destroyed");
  std::string ended;
  for (Object* object : {killed, completed, destroyed}) {
    // The callbacks belong to the root, which stays alive, so silence from the destroyed object
    // comes from losing its target. The name is copied because that object is gone before the end.
    tween::Scale(object, 2, 1).SetLoops(2, Loop::Yoyo).OnComplete({stage.Root, [&, name = object->Name] {
                                                                     ended += name;
                                                                   }});
  }
  // After one second the first loop has reached scale 2. Kill leaves the object there without a
  // callback, while Complete jumps to the end of the yoyo, back at 1, and calls it.
  stage.Wait(1);
  tween::Kill(killed);
  tween::Complete(completed);
  destroyed->DestroyNow();
  stage.Wait(2);
  EXPECT_NEAR(killed->Scale().x, 2, 0.01f);
  EXPECT_EQ(completed->Scale().x, 1);
  EXPECT_EQ(ended, "completed");
}

TEST(Tweens, OnlyDelayedCallsIgnoreTheTimeScale) {
  Stage stage;
  std::string ran;
  tween::DelayedCall(0.5f, {stage.Root, [&] { ran += "real"; }});
  tween::After(0.5f, {stage.Root, [&] { ran += "game"; }});
  // With game time stopped, After never comes due, but DelayedCall still runs.
  SetTimeScale(0);
  stage.Wait(1);
  EXPECT_EQ(ran, "real");
}

TEST(Tweens, PathsPassTheirPointsAndShakesComeBack) {
  Stage stage;
  Object* object = stage.Root->AddChild("object");
  tween::Path(object, {{100, 100, 0}, {200, 0, 0}}, 1).SetEase(Ease::Linear);
  tween::ShakeRotation(object, {0, 0, 15}, 1);
  stage.Frames(5);
  EXPECT_NE(object->Rotation().z, 0);
  // Both legs of the path are equally long, so halfway through its time the object passes the
  // middle point.
  stage.Frames(25);
  EXPECT_LT(glm::distance(object->Position(), Vec3(100, 100, 0)), 1);
  stage.Wait(0.5f);
  EXPECT_EQ(object->Position(), Vec3(200, 0, 0));
  EXPECT_EQ(object->Rotation(), Vec3(0));
}

TEST(Easing, CurvesHaveTheirStandardValues) {
  const struct {
    // Back curves leave the range 0 to 1, hence a value above 1 and one below 0.
    Ease ease;
    float time, value;
  } cases[] = {{Ease::InSine, 0.5f, 0.2929f},    {Ease::InOutCubic, 0.75f, 0.9375f},
               {Ease::OutBack, 0.5f, 1.0877f},   {Ease::InOutBack, 0.25f, -0.0997f},
               {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutElastic, 0.5f, 1.0156f}};
  for (const auto& [ease, time, value] : cases) EXPECT_NEAR(Eased(ease, time), value, 1e-3f) << static_cast<int>(ease);
}

}  // namespace
}  // namespace platform
