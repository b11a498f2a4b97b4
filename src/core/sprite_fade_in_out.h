#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

// Fades the graphic on its object between nothing and the opacity that it was built with. Input is blocked meanwhile.
class SpriteFadeInOut : public Component {
 public:
  float FadeTime = 1;

  // Both switch the object on; a fade-out switches it off at its end.
  void FadeIn(Action onFadeIn = {});
  void FadeOut(Action onFadeOut = {});
  static void FadeOutAll();
  float Alpha() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  enum class Status { Idle, FadingIn, FadingOut };
  void Begin(Status status, Action onEnd);
  void ShowProgress();

  inline static std::vector<Ref<SpriteFadeInOut>>& enabled_ = PerRun<std::vector<Ref<SpriteFadeInOut>>>();
  Status status_ = Status::Idle;
  Action onEnd_;
  float fadeTickCount_ = 0;
  float maxAlpha_ = 1;
};

}  // namespace game
