#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace game {

// The help bubble: a dialog that shows its texts a page at a time.
class formHelp : public Component {
 public:
  // The part that is placed for each help.
  Ref<Object> Bubble;
  // The press that turns the page.
  Ref<Button> btHelp;
  Ref<Object> btYesNo;
  Ref<Object> TapHint;
  Ref<Text> labelHelp;
  // The piece that the help is about. Its parent is off unless ShowPiece follows Show.
  Ref<Image> Piece;
  // The terms of the pages still to come.
  std::vector<std::string> Tags;
  float VisibleTickCount = 0;
  bool NeedYesNoAnswer = false;

  void Show(std::vector<std::string> tags, float x, float y, Action onCompleted);
  void ShowPiece(std::string_view sprite);
  // Turns the page, or closes after the last.
  void CloseHelp();
  void DisableTutorial();
  void KeepTutorial();

  void OnUpdate() override;
  void OnDisable() override;

 private:
  void ShowNextPage();

  Action onCompleted_;
};

}  // namespace game
