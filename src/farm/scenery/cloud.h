#pragma once

#include "core/prelude.h"

namespace game {

// Drifts to the right, and starts over at the left.
class Cloud : public Component {
 public:
  // In tenths of a unit a second.
  float Speed = 100;
  int LeftX = 0;
  int RightX = 0;
  bool StartRandom = false;

  void OnStart() override {
    if (StartRandom) SetX(static_cast<float>(RandomInt(LeftX, RightX)));
  }
  void OnUpdate() override {
    const float x = Owner()->AnchoredPosition().x + Speed / 10 * DeltaTime();
    SetX(x > static_cast<float>(RightX) ? static_cast<float>(LeftX) : x);
  }

 private:
  void SetX(float x) { Owner()->SetAnchoredPosition({x, Owner()->AnchoredPosition().y}); }
};

}  // namespace game
