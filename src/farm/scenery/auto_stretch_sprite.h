#pragma once

#include "core/prelude.h"

namespace game {

// Scales the sprite on its object to cover the interface camera's view.
class AutoStretchSprite : public Component {
 public:
  bool KeepAspectRatio = true;
  bool ExecuteOnUpdate = true;

  // Keeping the aspect lets the sprite overhang the view on one axis.
  void Resize(bool keepAspect);

  void OnStart() override { Resize(KeepAspectRatio); }
  void OnFixedUpdate() override {
    if (ExecuteOnUpdate) Resize(KeepAspectRatio);
  }
};

}  // namespace game
