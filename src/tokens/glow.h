#pragma once

#include "core/prelude.h"

namespace platform {
class Graphic;
}

namespace game {

enum class GlowStatus { Indo, Vindo };

// Swings the opacity of the graphic beside it between two values, on a scale from 0 to 255.
class Glow : public Component {
 public:
  static constexpr float kEndless = -1;

  float Min = 0;
  float Max = 255;
  // Seconds for the whole scale.
  float GlowTime = 1;
  float Value = 0;
  GlowStatus Status = GlowStatus::Indo;
  // Seconds until it hides.
  float Duration = kEndless;

  void Play(float duration);
  void Stop() { Duration = 0; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<Graphic> graphic_;
};

}  // namespace game
