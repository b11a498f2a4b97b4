#pragma once

#include "core/prelude.h"

namespace game {

// Makes a character blink now and then, but not while it is fading.
class Eyes : public Component {
 public:
  // The closed eyes.
  Ref<Object> EyesObject;
  float NextBlinkIn = 0;
  // The character.
  Ref<SpriteRenderer> SpriteMeshInstance;

  void OnEnable() override { StartRoutine(Blink()); }
  void OnLateUpdate() override;
  void OnDisable() override { StopRoutines(); }

 private:
  Routine Blink();
};

}  // namespace game
