#pragma once

#include "core/prelude.h"

namespace game {

// One level in the editor's save-as or load dialog.
class ButtonSaveLoad : public Component {
 public:
  int LevelNumber = 1;
  bool Water = false;
  Ref<Text> Number;
  // The picture and the colour that tell the level's state.
  Ref<Image> Base, Stripe;

  // Both close the dialog. Saving replaces the level's file without a question.
  void SaveOk();
  void LoadLevel();
};

}  // namespace game
