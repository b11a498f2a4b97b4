#pragma once

#include "core/prelude.h"

namespace game {

// Rolls the credits once. Their end, or a click, leads back.
class Credits : public Component {
 public:
  float CreditsTime = 30;
  // It rises to the anchored height MaxY.
  Ref<Object> Scroll;
  float MaxY = 0;
  Ref<Text> LabelVersion;
  Ref<Object> LogoGroup;

  static void Completed();

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
