#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

enum class DialogCharacter { Vessa, Sam };

// The story's dialogue box: a portrait, and a line that types itself. A line that the player has closed is recorded,
// and soon after the box has gone the tutorial looks for the next one.
class formDialog : public Component {
 public:
  Ref<Text> labelText;
  Ref<Text> labelClickToContinue;
  // The portraits, by speaker. Each has a canvas group, and the figure as its first child.
  std::vector<Ref<Object>> CharList;
  // The two highlight frames, each of which is a hole in the backdrop while it is on.
  Ref<Object> Mask;
  Ref<Object> Mask2;
  // The panel, which moves aside for the store.
  Ref<Object> BackGround;

  // The term, the voice and the record's key of the line on show.
  std::string Tag;
  DialogCharacter CurrentChar = DialogCharacter::Vessa;
  bool WritingText = false;
  bool Closing = false;

  // `onShow` runs at once; the line itself waits until input is free.
  void Show(std::string tag, DialogCharacter speaker, Action onShow = {}, Action onClose = {});
  // The box is on, or a line is waiting for its turn.
  bool IsActive() const { return linesWaiting_ > 0 || Owner()->ActiveSelf(); }
  // Positions are in interface units from the centre of the screen.
  void ShowMask(Vec2 size, Vec2 position);
  void ShowMask2(Vec2 size, Vec2 position);

  // Finishes a line that is typing, or else closes it, though not within 0.3 s of finishing it.
  void CloseDialog();
  // The same without that guard.
  void CloseDialogDeQualquerJeito();

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Routine ShowLine(std::string tag, DialogCharacter speaker, Action onClose);
  void ShowPortrait();
  void StartTyping();
  void FinishTyping();
  void HideMasks();

  Action onClose_;
  Tween typing_;
  int linesWaiting_ = 0;
  float lastCloseAttemptTickCount_ = 0;
  // The highlights belong to a line that waits for the last one to slide away.
  bool masksAreForNextLine_ = false;
};

}  // namespace game
