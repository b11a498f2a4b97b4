#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

enum class ShowDialogEffect { Fade, Move };

// The root of a modal window, which Dialogs shows and closes. It rests at world height 0 and scale 1.
class Dialog : public Component {
 public:
  // The backdrops that darken what lies behind; both are optional, and may be cut-out masks.
  Ref<Graphic> Black;
  Ref<Graphic> Black2;
  float BlackAlpha = 0.7f;
  // What the two keys press while it is the top dialog.
  Ref<Button> EscapeButton;
  Ref<Button> OkButton;
  Ref<Control> FocusOnShow;
  // Raised when the entrance and the close have played.
  Event<> AfterShow;
  Event<> AfterHide;
  // The actions given to the last show and to the last close.
  Action OnShow;
  Action OnHide;
  ShowDialogEffect ShowEffect = ShowDialogEffect::Fade;

  void CloseDialog();
  // It has left the stack and is sliding away. It takes no input meanwhile.
  bool IsClosing() const { return closing_; }

  void OnCreate() override;

 private:
  friend class Dialogs;
  void PlayEntrance(float delay, ShowDialogEffect effect);
  void PlayClose();
  void EndClose();
  // Stops whatever is playing and puts it back at rest.
  void Rest();
  CanvasGroup* Group();

  std::vector<Tween> tweens_;
  bool closing_ = false;
};

}  // namespace game
