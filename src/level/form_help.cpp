/*
 * Shows a queue of text terms one page at a time, and runs a callback when the last is dismissed.
 * Each page turn takes the front term and restarts the reading clock that CloseHelp checks. A
 * yes/no question blocks CloseHelp until DisableTutorial or KeepTutorial clears the flag.
 */
#include "level/form_help.h"

#include <utility>
#include "core/dialogs.h"
#include "core/main.h"
#include "level/level_tutorial.h"
#include "level/level_ui.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {
namespace {

// A page cannot be turned sooner, so that a tap meant for the board does not take it away unread.
constexpr float kShortestRead = 0.5f;

void RestartHelpPause() {
  if (LevelUI::instance && LevelUI::instance->LevelTutorial) LevelUI::instance->LevelTutorial->LastHelpTickCount = 0;
}

}  // namespace

// Needs at least one tag, since the first page is taken without a check. NeedYesNoAnswer must be
// set beforehand, because the tap hint depends on it.
void formHelp::Show(std::vector<std::string> tags, float x, float y, Action onCompleted) {
  Tags = std::move(tags);
  onCompleted_ = std::move(onCompleted);
  Bubble->SetAnchoredPosition({x, y});
  TapHint->SetActive(!NeedYesNoAnswer);
  Piece->Owner()->Parent()->SetActive(false);
  ShowNextPage();
  Dialogs::ShowDialog(Owner());
}

void formHelp::ShowPiece(std::string_view sprite) {
  Piece->Sprite = Main::main->GetSpriteFromAllAtlas(sprite);
  Piece->Owner()->Parent()->SetActive(true);
}

void formHelp::ShowNextPage() {
  VisibleTickCount = 0;
  labelHelp->SetTerm(Tags.front());
  Tags.erase(Tags.begin());
}

void formHelp::CloseHelp() {
  if (VisibleTickCount < kShortestRead || NeedYesNoAnswer) return;
  if (!Tags.empty()) {
    PlaySound("sfx-click");
    return ShowNextPage();
  }
  Dialogs::CloseDialog(Owner());
  // The member is emptied before the call, so a callback that opens another help does not have its
  // new callback wiped.
  std::exchange(onCompleted_, {})();
  RestartHelpPause();
}

void formHelp::DisableTutorial() {
  PlayerData().ShowHelp = false;
  KeepTutorial();
}

void formHelp::KeepTutorial() {
  // Cleared first, or CloseHelp would return at once.
  NeedYesNoAnswer = false;
  CloseHelp();
}

void formHelp::OnUpdate() { VisibleTickCount += DeltaTime(); }

void formHelp::OnDisable() { RestartHelpPause(); }

}  // namespace game
