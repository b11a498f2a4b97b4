/*
 * Tests objects, components, routines, pools and scenes by running a `Stage` frame by frame.
 * `Witness` writes its life cycle into a shared diary, so whole sequences can be compared in
 * order, and `Ticker` supplies routines that count or note how far they got. Tests act between
 * frames and then advance the stage, because much of the behaviour, such as deferred destruction,
 * shows only once frames have run.
 */
#include <gmock/gmock.h>

#include "platform/base/per_run.h"
#include "platform/base/random.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "support/stage.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Writes down every step of its life.
class Witness : public Component {
 public:
  // The diary is borrowed and written to up to `OnDestroy`, so it must outlive the component. The
  // tests declare it before the stage, which is therefore torn down first.
  Witness(Diary* diary, std::string name) : diary_(diary), name_(std::move(name)) {}
  std::function<void()> WhenCreated = [] {};

  void OnCreate() override {
    Note("create");
    // The hook runs after the note, so "create" is in the diary even if the hook switches the
    // object off.
    WhenCreated();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const std::string& step) { diary_->push_back(name_ + " " + step); }

  Diary* diary_;
  std::string name_;
};

class Ticker : public Component {
 public:
  // Ticks at once when started and then every 0.1 seconds, with no end of its own: something else
  // has to stop it.
  Routine Count(int* ticks) {
    for (;;) {
      ++*ticks;
      co_await Seconds(0.1f);
    }
  }
  Routine SwitchOff(int* ticks) {
    co_await NextFrame();
    Owner()->SetActive(false);
    // Still runs although the owner is off, because a routine is only stopped at a `co_await`. The
    // second count is not reached.
    ++*ticks;
    co_await NextFrame();
    ++*ticks;
  }
  Routine Sequence(const bool* open, Diary* diary) {
    co_await Until([open] { return *open; });
    // Waits for the inner routine to finish, including its half second, before the next line runs.
    co_await Pause(diary);
    diary->emplace_back("after");
  }
  Routine Pause(Diary* diary) {
    diary->emplace_back("inner");
    co_await RealSeconds(0.5f);
  }
};

TEST(LifeCycle, AWholeTreeIsCreatedThenEnabledThenSteppedInOrder) {
  Diary diary;
  Stage stage;
  Object* tree = stage.Root->Build("tree", [&](Object* root) {
    root->Add<Witness>(&diary, "a");
    root->AddChild("child")->Add<Witness>(&diary, "b");
    root->AddChild("off")->SetActive(false)->Add<Witness>(&diary, "never");
    // Nothing is created while the tree is still being built, so components can rely on the whole
    // tree being there in `OnCreate`.
    EXPECT_TRUE(diary.empty());
  });
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a create", "b create", "a enable", "b enable"));

  // Destruction is deferred: the frame still runs every step from start to late, and only then
  // disables and destroys. The object that is switched off leaves no trace in the diary, not even
  // when destroyed.
  tree->Destroy();
  stage.Engine.Frame(0.025f);
  EXPECT_THAT(diary, ElementsAre("a start", "b start", "a fixed", "b fixed", "a update", "b update", "a late", "b late",
                                 "a disable", "b disable", "a destroy", "b destroy"));
}

TEST(LifeCycle, WhatIsSwitchedOffWhileItIsCreatedIsNeitherEnabledNorDisabled) {
  Diary diary;
  Stage stage;
  stage.Root->Build(
      "shy", [&](Object* root) { root->Add<Witness>(&diary, "a")->WhenCreated = [root] { root->SetActive(false); }; });
  stage.Frames(2);
  EXPECT_THAT(diary, ElementsAre("a create"));
}

TEST(LifeCycle, SwitchingOffAndOnNeitherRestartsNorReordersNorDoubles) {
  Diary diary;
  Stage stage;
  Object* first = stage.Root->AddChild("first");
  first->Add<Witness>(&diary, "a");
  stage.Root->AddChild("second")->Add<Witness>(&diary, "b");
  // The first round spends a whole frame switched off, the second goes off and on again between
  // two frames.
  for (const int framesOff : {1, 0}) {
    stage.Engine.Frame(0);
    first->SetActive(false);
    if (framesOff > 0) stage.Engine.Frame(0);
    first->SetActive(true);
    // Drops the notes about disabling and enabling. What remains must show no second start, "a"
    // still ahead of "b", and one update each.
    diary.clear();
    stage.Engine.Frame(0);
    EXPECT_THAT(diary, ElementsAre("a update", "b update", "a late", "b late"));
  }
}

TEST(References, ReadAsEmptyOnceTheTargetIsGoneEvenIfItsSlotIsReused) {
  Stage stage;
  const Ref<Object> object = stage.Root->AddChild("gone");
  const Ref<Ticker> component = object->Add<Ticker>();
  int calls = 0;
  const Action action{component, [&] { ++calls; }};
  Event<> event;
  event.Add(component, [&] { ++calls; });

  object->DestroyNow();
  stage.Frames(1);
  // A new object and component of the same kinds may take over the freed slots, and the old
  // references must not mistake them for their targets.
  stage.Root->AddChild("new")->Add<Ticker>();
  action();
  event();
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(calls, 0);
}

TEST(Routines, EndWithTheirHostOrTheirSubject) {
  const struct {
    const char* what;
    void (*end)(Object* host, Object* subject);
  } cases[] = {
      {"host switched off and on", [](Object* host, Object*) { host->SetActive(false)->SetActive(true); }},
      {"host destroyed", [](Object* host, Object*) { host->DestroyNow(); }},
      {"subject destroyed", [](Object*, Object* subject) { subject->DestroyNow(); }},
  };
  for (const auto& [what, end] : cases) {
    Stage stage;
    Object* host = stage.Root->AddChild("host");
    Object* subject = stage.Root->AddChild("subject");
    int ticks = 0;
    // The host runs the routine, but the routine is a method of the subject's component, so the
    // end of either one must stop it.
    const RoutineHandle handle = host->Add<Ticker>()->StartRoutine(subject->Add<Ticker>()->Count(&ticks));
    EXPECT_EQ(ticks, 1);
    stage.Wait(0.2f);
    // One tick at the start, one after 0.1 seconds and one after 0.2.
    EXPECT_EQ(ticks, 3);
    end(host, subject);
    // A routine that was still alive would add about ten ticks here. Switching the host back on
    // does not resume it.
    stage.Wait(1);
    EXPECT_EQ(ticks, 3) << what;
    EXPECT_FALSE(handle.IsRunning()) << what;
  }
}

TEST(Routines, OneThatSwitchesItselfOffFinishesOnlyItsCurrentStep) {
  Stage stage;
  auto* ticker = stage.Root->AddChild("ticker")->Add<Ticker>();
  int ticks = 0;
  ticker->StartRoutine(ticker->SwitchOff(&ticks));
  stage.Frames(5);
  EXPECT_EQ(ticks, 1);
}

TEST(Routines, WaitForConditionsAndForOneAnotherWhileGameTimeStands) {
  Stage stage;
  auto* ticker = stage.Root->Add<Ticker>();
  bool open = false;
  Diary diary;
  // Game time stands still from here on, but conditions are still checked and `RealSeconds` still
  // runs.
  SetTimeScale(0);
  ticker->StartRoutine(ticker->Sequence(&open, &diary));
  stage.Wait(1);
  EXPECT_TRUE(diary.empty());
  open = true;
  // 0.4 seconds fall short of the inner routine's 0.5. The next 0.2 take it past them.
  stage.Wait(0.4f);
  EXPECT_THAT(diary, ElementsAre("inner"));
  stage.Wait(0.2f);
  EXPECT_THAT(diary, ElementsAre("inner", "after"));
}

TEST(Pools, ANewLifeInheritsNothingFromTheLast) {
  Stage stage;
  RegisterTemplate("ball", [](Object* root) { root->Add<Ticker>(); });
  auto* pool = stage.Root->AddChild("pool")->Add<Pool>("balls");
  Object* ball = Pool::Named("balls")->Spawn("ball", {.Position = Vec3(5, 0, 0)});
  // Bound to this one spell between spawning and despawning: it reads as empty afterwards although
  // the object itself lives on in the pool.
  const LifeRef<Object> firstLife = ball;
  int ticks = 0;
  stage.Root->Add<Ticker>()->StartRoutine(ball->Get<Ticker>()->Count(&ticks));
  tween::Scale(ball, 3, 1);
  // Still pending when the ball is despawned by hand below. It must not strike the ball's second
  // life when its half second is up.
  pool->DespawnAfter(ball, 0.5f);
  stage.Frames(3);
  pool->Despawn(ball);
  stage.Frames(1);

  // The rest of the test means something only if the very same object comes back.
  ASSERT_EQ(pool->Spawn("ball"), ball);
  EXPECT_FALSE(tween::IsTweening(ball));
  // Long enough for the old despawn, tween and routine to have shown themselves if they had
  // survived.
  stage.Wait(1);
  EXPECT_FALSE(firstLife);
  EXPECT_TRUE(pool->IsSpawned(ball));
  EXPECT_EQ(ball->Scale(), Vec3(1));
  EXPECT_EQ(ball->Position(), Vec3(0));
  EXPECT_EQ(ticks, 1);
}

TEST(Scenes, AHeldLoadWaitsAndThenReplacesAllButWhatIsKept) {
  Stage stage;
  RegisterScene("next", [](Object* root) { root->AddChild("new"); });
  const Ref<Object> old = stage.Root->AddChild("old");
  const Ref<Object> kept = stage.Root->AddChild("kept");
  KeepAcrossScenes(kept);
  // Passing false holds the load back: it stops at 0.9 and leaves the old scene alone until
  // `AllowActivation` is set.
  const auto load = LoadScene("next", false);
  stage.Frames(3);
  EXPECT_TRUE(old);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);

  load->AllowActivation = true;
  stage.Frames(1);
  EXPECT_EQ(ActiveSceneName(), "next");
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept && FindObject("new"));
}

TEST(Objects, FollowTheirParentsRectangleAndKeepTheirPlaceWhenMoved) {
  Stage stage;
  Object* panel = stage.Root->AddChild("panel", {100, 0})->SetSize({200, 100})->SetScale(2);
  Object* corner = panel->AddChild("corner", {-10, -10})->SetAnchor(anchor::kTopRight);
  Object* fill = panel->AddChild("fill")->Stretch({5, 5});
  // The corner is at (100 - 10, 50 - 10) = (90, 40) inside the panel. Doubled by the scale and
  // moved by 100, that is (280, 80). A width of 400 makes it (190, 40), hence (480, 80).
  EXPECT_EQ(corner->Position(), Vec3(280, 80, 0));
  panel->SetSize({400, 100});
  EXPECT_EQ(corner->Position(), Vec3(480, 80, 0));
  // Stretching leaves a margin of 5 on each side, in the panel's own units and before its scale:
  // 400 - 10 and 100 - 10.
  EXPECT_EQ(fill->Size(), Vec2(390, 90));
  corner->SetParent(stage.Root);
  // Under the new parent, the place and scale in the world stay as they were, so the corner takes
  // on the panel's scale of 2.
  EXPECT_EQ(corner->Position(), Vec3(480, 80, 0));
  EXPECT_EQ(corner->Scale(), Vec3(2));
}

TEST(Runs, StartAfreshAndRepeatWithTheSameSeed) {
  // The reference is fetched once and used in both runs. The value behind it goes back to 2 for
  // each new stage, so both runs return 3.
  static int& counter = PerRun<int>(2);
  const auto run = [] {
    Stage stage;
    stage.Engine.Frame(5);
    // A frame of five seconds is cut down to the longest one allowed.
    EXPECT_FLOAT_EQ(GameTime(), kLongestFrame);
    return std::pair(++counter, RandomInt(0, 1 << 30));
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace platform
