#pragma once

#include "core/prelude.h"

namespace game {

// Asks the player to rate the game.
class formRate : public Component {
 public:
  Ref<Button> btRateNow;
  Ref<Text> labelRate;

  void Show();
  void Close();
  // Ends the asking until the next version.
  void RateNow();
  void RemindLater();
  // Ends the asking for this run.
  void NoThanks();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
