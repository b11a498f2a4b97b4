/*
 * Shows lines of speech in a box, typed out character by character. Show starts a routine that
 * waits until input is free and the farm is live, then fills the box and starts the typing.
 * CloseDialog completes a line that is still being typed, and closes the box on a later call. Each
 * close blocks input for a second, which also holds back waiting lines.
 */
#include "core/form_dialog.h"

#include <algorithm>
#include <climits>

#include "core/animation_utils.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "economy/frame_store.h"
#include "farm/farm.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {

// A line of 70 characters takes 2 seconds.
constexpr float kCharactersPerSecond = 35;
constexpr float kSecondsBetweenClicks = 0.3f;
constexpr float kRoomForStore = 175;
// On a screen narrower than this the speaker would hide the open store's entries or their arrow, and ducks.
constexpr float kWideScreen = 1700;
constexpr float kDuckedScale = 0.64f;

// The box lies on the farm: opened during a level, it would take all input unseen.
bool FarmIsAway() { return Farm::instance && (Farm::instance->IsHandingOver() || !Farm::instance->IsLive()); }

bool StoreIsOpen() { return Farm::instance && Farm::instance->frameStore && Farm::instance->frameStore->Visible; }

}  // namespace

void formDialog::Show(std::string tag, DialogCharacter speaker, Action onShow, Action onClose) {
  if (Closing && IsLive()) {
    // The box is still sliding away with the old line's masks. They go now, and the flag keeps
    // OnDisable from hiding those that onShow puts up for the next line.
    HideMasks();
    masksAreForNextLine_ = true;
  }
  Main::main->StartRoutine(ShowLine(std::move(tag), speaker, std::move(onClose)));
  // Runs as soon as the line is queued, which may be before it is on the screen.
  onShow();
}

Routine formDialog::ShowLine(std::string tag, DialogCharacter speaker, Action onClose) {
  ++linesWaiting_;
  while (Main::main->IsUiBlocked() || FarmIsAway()) co_await NextFrame();
  --linesWaiting_;
  // From here on CloseDialog accepts calls again, and the masks belong to the line being shown.
  Closing = masksAreForNextLine_ = false;
  Tag = std::move(tag);
  CurrentChar = speaker;
  onClose_ = std::move(onClose);
  // A box that is already up and not closing is not shown anew; it just gets the new text.
  Dialogs::ShowDialog(Owner());
  ShowPortrait();
  if (CurrentHost().Sound().HasSound(Tag)) PlaySound(Tag, 1, 1, 0.7f);
  StartTyping();
}

void formDialog::ShowPortrait() {
  for (int i = 0; i < std::ssize(CharList); ++i) {
    // CharList must be in the order of DialogCharacter, whose value is the index.
    CharList[i]->SetActive(i == static_cast<int>(CurrentChar));
    auto* group = CharList[i]->Get<CanvasGroup>();
    group->Alpha = 0;
    tween::Fade(group, 1, 0.3f);
  }
}

void formDialog::StartTyping() {
  labelText->SetTerm(Tag);
  // Hidden at once, because the typing starts only after half a second and the full text would
  // show until then.
  labelText->VisibleCharacters = 0;
  labelClickToContinue->Owner()->SetActive(false);
  WritingText = true;
  const auto length = static_cast<float>(labelText->CharacterCount());
  const auto reveal = [this](float count) { labelText->VisibleCharacters = static_cast<int>(count); };
  typing_.Kill();
  typing_ = tween::Value(
      this, [] { return 0.0f; }, reveal, length, length / kCharactersPerSecond);
  typing_.SetDelay(0.5f).SetEase(Ease::Linear).OnComplete({this, &formDialog::FinishTyping});
}

void formDialog::FinishTyping() {
  // CloseDialog calls this in mid-typing too; a tween left running would cut the text short again.
  typing_.Kill();
  WritingText = false;
  labelText->VisibleCharacters = INT_MAX;
  labelClickToContinue->Owner()->SetActive(true);
}

void formDialog::ShowMask(Vec2 size, Vec2 position) {
  Mask->SetAnchoredPosition(position)->SetSize(size)->SetActive(true);
}

void formDialog::ShowMask2(Vec2 size, Vec2 position) {
  Mask2->SetAnchoredPosition(position)->SetSize(size)->SetActive(true);
}

void formDialog::HideMasks() {
  for (Object* mask : {Mask.Get(), Mask2.Get()}) {
    if (mask) mask->SetActive(false);
  }
}

void formDialog::CloseDialog() {
  if (Closing || !Owner()->ActiveSelf() || lastCloseAttemptTickCount_ < kSecondsBetweenClicks) return;
  if (WritingText) {
    FinishTyping();
    // The click that completed the text must be followed by 0.3 seconds before another can close
    // the box.
    lastCloseAttemptTickCount_ = 0;
    return;
  }
  // Turns away further calls during the slide out, until ShowLine clears it.
  Closing = true;
  // Raised first, so that a line which the action asks for waits its turn.
  Main::main->SetBlockedUITickCount(1);
  onClose_();
  auto& seen = PlayerData().FarmDialogs;
  // Each tag is recorded once, however often its line is shown.
  if (std::ranges::find(seen, Tag) == seen.end()) seen.push_back(Tag);
  labelClickToContinue->Owner()->SetActive(false);
  Dialogs::CloseDialog(Owner());
}

void formDialog::CloseDialogDeQualquerJeito() {
  // 1 is above the 0.3 seconds asked for, so the call is not refused for following a click too
  // closely.
  lastCloseAttemptTickCount_ = 1;
  CloseDialog();
}

void formDialog::OnEnable() { AnimationUtils::CanPlaySound = false; }

void formDialog::OnUpdate() {
  if (input::MousePressed() && !Main::main->IsUiBlocked()) CloseDialog();
  lastCloseAttemptTickCount_ += DeltaTime();
  BackGround->SetAnchoredPosition({StoreIsOpen() ? kRoomForStore : 0, 0});
  const bool ducked = StoreIsOpen() && CanvasSize().x < kWideScreen;
  for (Object* speaker : CharList) speaker->Children().front()->SetScale(ducked ? kDuckedScale : 1);
}

void formDialog::OnDisable() {
  if (!masksAreForNextLine_) HideMasks();
  AnimationUtils::CanPlaySound = true;
  if (FarmTutorial* tutorial = FarmTutorial::instance)
    tween::DelayedCall(0.5f, {tutorial, [tutorial] { tutorial->CheckTutorials(); }});
}

}  // namespace game
