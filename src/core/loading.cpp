/*
 * Keeps the panel's label, bar and halo in step with the progress it is given.
 */
#include "core/loading.h"

#include "platform/animation/particles.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace game {

void Loading::OnEnable() {
  const std::string word = Translate("loading");
  label->Set(word.find("...") == std::string::npos ? word + "..." : word);
}

void Loading::ResetColors() {
  CanvasGroupItems->Alpha = 0;
  SetProgress(0);
}

void Loading::SetProgress(float progress) {
  // The halo runs from x -305 to 310, so progress 0.5 puts it at 2.5; only the bar's fill is
  // clamped.
  constexpr float kHaloStart = -305, kHaloWay = 615;
  FillBar->FillAmount = Clamp01(progress);
  ParticleHalo->Owner()->SetLocalPosition({kHaloStart + progress * kHaloWay, 0, 0});
}

void Loading::ShowHalo(bool shown) { ParticleHalo->Owner()->SetActive(shown); }

}  // namespace game
