// The main object's care of the screen: the curtain, the screen mode and the pointer.

#include "core/loading.h"
#include "core/main_base.h"
#include "core/save_data.h"
#include "platform/ui/canvas.h"

namespace game {

void MainBase::FadeInBlack(Action onComplete) {
  tween::Kill(Loading->CanvasGroupItems);
  Loading->ResetColors();
  BlackFront->SetActive(true);
  curtainFall_ = tween::Fade(Loading->CanvasGroupItems, 1, 0.5f).OnComplete(std::move(onComplete));
}

void MainBase::FadeOutBlack(Action onComplete) {
  // The next switch has begun already, and needs the curtain.
  if (curtainFall_.IsActive()) return onComplete();
  const auto hide = [this, onComplete] {
    if (!curtainFall_.IsActive()) BlackFront->SetActive(false);
    onComplete();
  };
  tween::Fade(Loading->CanvasGroupItems, 0, 0.3f).SetEase(Ease::InSine).OnComplete({this, hide});
}

void MainBase::SetFullScreen(bool fullScreen) {
  Settings().FullScreen = fullScreen;
  CurrentHost().SetFullScreen(fullScreen);
  needChangeResolution_ = true;
  if (CurrentPlatform() == PlatformKind::Mac && loadingFinished_) StartRoutine(RepeatResolutionChange());
}

void MainBase::ChangeGameResolution() {
  constexpr float kWindowShare = 0.8f;
  Host& host = CurrentHost();
  if (Settings().FullScreen) {
    if (host.ScreenSize() != runningResolution_) host.SetResolution(runningResolution_, true);
    LogInfo("Full Screen - {}x{}", runningResolution_.x, runningResolution_.y);
  } else {
    const glm::ivec2 size(Vec2(runningResolution_) * kWindowShare);
    host.SetResolution(size, false);
    LogInfo("Windowed Mode - {}x{}", size.x, size.y);
  }
}

// That system animates the change of mode, and ignores a size that it is given meanwhile.
Routine MainBase::RepeatResolutionChange() {
  static constexpr float kPauses[] = {0.2f, 0.5f, 1};
  for (const float pause : kPauses) {
    co_await Seconds(pause);
    ChangeGameResolution();
  }
  if (!Settings().FullScreen) CurrentHost().SetFullScreen(false);
}

void MainBase::SetCustomCursor(bool custom) {
  Settings().CustomCursor = custom;
  ChangeFirstCursor();
}

void MainBase::ChangeFirstCursor() { CurrentHost().SetCursorVisible(true); }

}  // namespace game
