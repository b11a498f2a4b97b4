/*
 * Value runs back and forth between Min and Max and is written out as alpha, while a positive
 * Duration counts down to 0, where the graphic is disabled.
 */
#include "tokens/glow.h"

#include "platform/render/graphic.h"

namespace game {

void Glow::Play(float duration) {
  Value = Min;
  Status = GlowStatus::Indo;
  Duration = duration;
}

void Glow::OnStart() {
  graphic_ = Owner()->Get<Graphic>();
  Value = Min;
}

void Glow::OnUpdate() {
  if (!graphic_) return;
  graphic_->SetEnabled(Duration == kEndless || Duration > 0);
  if (!graphic_->Enabled()) return;
  if (Duration > 0) Duration = std::max(0.0f, Duration - DeltaTime());
  // With a GlowTime of 2 and 0.1 seconds passed, the step is 0.1 * 255 / 2 = 12.75.
  const float step = DeltaTime() * 255 / GlowTime;
  Value = glm::clamp(Value + (Status == GlowStatus::Indo ? step : -step), Min, Max);
  if (Value >= Max) Status = GlowStatus::Vindo;
  if (Value <= Min) Status = GlowStatus::Indo;
  graphic_->Color.a = Value / 255;
}

}  // namespace game
