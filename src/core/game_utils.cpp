/*
 * Holds helpers for time texts, delayed actions, movement and dialogs. The two movement routines
 * advance once a frame and test their objects again after each wait, as these can disappear in
 * between. The dialog helpers work on the shared list in Dialogs, which CloseModals empties before
 * it closes anything.
 */
#include "core/game_utils.h"

#include <chrono>
#include <cstdlib>
#include <future>

#include "core/dialogs.h"
#include "core/loading_screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"

namespace game::GameUtils {

// For 3725 seconds the 62 minutes are reduced to 2, which gives "2:05".
std::string SecondsToTimeText(int seconds) { return fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60); }

std::string SecondsToTimeTextWithOutLabels(int seconds) {
  // The sign is written apart from the digits, as a zero minute can't carry it: -5 gives "-0:05".
  if (seconds < 60) return fmt::format("{}0:{:02}", seconds < 0 ? "-" : "", std::abs(seconds % 60));
  // Hours start again after a day, so 90000 seconds, which is 25 hours, gives "01:00:00".
  const int hours = seconds / 3600 % 24;
  const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  return hours == 0 ? rest : fmt::format("{:02}:{}", hours, rest);
}

void ChangeAlpha(Component* target, float alpha) {
  if (auto* graphic = dynamic_cast<Graphic*>(target)) graphic->Color.a = Clamp01(alpha);
}

void DelayedEvent(Component* component, float delay, Action action) {
  component->StartRoutine(DelayedEventCoroutine(delay, std::move(action)));
}

Routine DelayedEventCoroutine(float delay, Action action) {
  co_await Seconds(delay);
  action();
}

Routine MoveOverSpeed(LifeRef<Object> object, Vec3 end, float speed) {
  while (object) {
    const Vec3 next = MoveTowards(object->Position(), end, speed * DeltaTime());
    object->SetPosition(next);
    // The exact comparison relies on MoveTowards returning `end` itself once it is within one
    // step.
    if (next == end) break;
    co_await NextFrame();
  }
}

Routine MoveOverSeconds(LifeRef<Object> object, Ref<Object> destiny, float seconds, Vec3 offset) {
  if (!object) co_return;
  const Vec3 start = object->Position();
  for (float elapsed = 0; object && destiny; elapsed += DeltaTime()) {
    const Vec3 target = destiny->Position() + offset;
    // Tested before the division below, so a duration of 0 goes straight to the target.
    if (elapsed >= seconds) {
      object->SetPosition(target);
      break;
    }
    object->SetPosition(glm::mix(start, target, elapsed / seconds));
    co_await NextFrame();
  }
}

Box OrthographicBounds(const Camera* camera) {
  const Vec2 center(camera->Owner()->Position());
  // OrthographicSize is half the height, and the width follows from the screen's shape: a size of
  // 5 at 1920 by 1080 reaches about 8.9 sideways and 5 up.
  const Vec2 half = camera->OrthographicSize * Vec2(ScreenSize().x / ScreenSize().y, 1);
  return {center - half, center + half};
}

bool CanShowDialog() { return !Dialogs::IsThereAnyVisible() && !LoadingScreen::LoadingNow; }

int VisibleDialogs() {
  const auto visible = [](const Dialog* dialog) { return dialog && dialog->Owner()->ActiveSelf(); };
  return static_cast<int>(std::ranges::count_if(Dialogs::Modals, visible));
}

void CloseModals() {
  // The loop runs over a list of its own, so it stays valid even if closing a dialog changes
  // Modals.
  const auto open = std::exchange(Dialogs::Modals, {});
  for (auto dialog = open.rbegin(); dialog != open.rend(); ++dialog) {
    if (*dialog) Dialogs::CloseDialog(*dialog);
  }
}

Routine WaitForThreadedTask(std::function<void()> task) {
  // A future from std::async waits in its destructor, so if this routine is destroyed early, that
  // blocks until the task has returned.
  const std::future<void> done = std::async(std::launch::async, std::move(task));
  while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
}

}  // namespace game::GameUtils
