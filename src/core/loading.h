#pragma once

#include "core/menu_sky.h"
#include "core/prelude.h"

namespace game {

// The panel on the curtain: a label, and a bar with a halo that runs along it.
class Loading : public Component {
 public:
  Ref<Text> label;
  Ref<Image> FillBar;
  // All of the panel, which the curtain fades.
  Ref<CanvasGroup> CanvasGroupItems;
  Ref<ParticleSystem> ParticleHalo;
  MenuSky Sky;

  // Makes it transparent and its bar empty.
  void ResetColors();
  // From 0 to 1.
  void SetProgress(float progress);
  void ShowHalo(bool shown);

  void OnEnable() override;
};

}  // namespace game
