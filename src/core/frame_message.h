#pragma once

#include "core/prelude.h"

namespace game {

class ArrowHelp;

// A tutorial message with three arrows and a highlight. The game is saved when it has gone.
class frameMessage : public Component {
 public:
  Ref<Text> labelMessage;
  Ref<ArrowHelp> ArrowBook, ArrowPlay, ArrowFirstBuilding;
  // The highlight: a hole of the cut-out mask on this panel.
  Ref<Object> HelpMask;

  // It appears in the next frame. With `autoClose` it has no backdrop, and goes by itself after two seconds.
  void Show(std::string_view tag, Action onClose = {}, bool autoClose = false, Action onShow = {});
  void ShowHelpMask(Vec2 position, Vec2 size);
  void HideHelpMask();
  void Close();

  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine Appear(bool autoClose, Action onShow);

  Action onClose_;
  Tween autoClose_;
};

}  // namespace game
