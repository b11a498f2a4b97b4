#pragma once

#include "core/prelude.h"

namespace game {

// Pulses its object's scale between two values, at an even speed.
class ScaleUpDown : public Component {
 public:
  float MinValue = 0.9f;
  float MaxValue = 1;
  // Scale a second.
  float Speed = 1;
  // The axes that pulse. The others stay at 1.
  bool ScaleX = true, ScaleY = true, ScaleZ = true;
  // It starts small instead of large.
  bool PadraoMin = false;
  // While off, it is held at its start.
  bool Active = true;

  void OnCreate() override { Rewind(); }
  void OnUpdate() override;

 private:
  void Rewind() { value_ = PadraoMin ? MinValue : MaxValue; }

  float value_ = 1;
  bool shrinking_ = false;
};

}  // namespace game
