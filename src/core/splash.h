#pragma once

#include "core/prelude.h"

namespace game {

// The maker's logo, which fades in and out. A click cuts it short.
class Splash : public Component {
 public:
  Ref<Graphic> Logo;
  // The logo is fading out.
  bool Saindo = false;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void FadeOutAfter(float delay);
  void Leave();
};

}  // namespace game
