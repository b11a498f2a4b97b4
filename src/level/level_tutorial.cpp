/*
 * Times the in-level help and draws what goes with it: the bubble, the darkening with its holes,
 * the arrow and the lifted pieces. OnUpdate advances two clocks, and once IsQuiet holds, CheckHelp
 * tries the topics in turn until one is due. CheckNeedShowHelp records the tag and opens the
 * bubble, and ClearHighlights undoes the drawing when the bubble completes.
 */
#include "level/level_tutorial.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <utility>
#include "board/board.h"
#include "board/board_camera.h"
#include "board/board_tab.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "level/form_help.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progression/arrow_help.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr float kArrowBob = 36;

void PlaceHole(Object* hole, Box area) {
  hole->SetActive(true)->SetPosition({area.At({0.5f, 0.5f}), 0})->SetSize(area.Size());
}

}  // namespace

bool LevelTutorial::HasSeen(std::string_view tag) { return std::ranges::count(PlayerData().Help, tag) > 0; }

// This is exactly the limit that IsQuiet must see exceeded, so the next counted step passes it and
// the first help waits only on PlayingTickCount.
void LevelTutorial::OnEnable() { LastHelpTickCount = 2; }

void LevelTutorial::OnUpdate() {
  if (!CanShowHelp) return;
  // Both clocks stand still under a dialog, so time spent reading one doesn't count as time with
  // the board.
  if (!Dialogs::IsThereAnyVisible()) {
    PlayingTickCount += kFixedStep;
    LastHelpTickCount += kFixedStep;
  }
  CheckHelp();
  // At zero or below no countdown is running, which is also how it starts out.
  if (!IsQuiet() || !PlayerData().ShowHelp || TemBonusPowerUp <= 0) return;
  TemBonusPowerUp -= kFixedStep;
  if (TemBonusPowerUp <= 0 && !HasSeen("Bonus_PoweUp")) {
    PlayerData().Help.emplace_back("Bonus_PoweUp");
    Dialogs::ShowDialog(formHelpBonusPowerup);
  }
}

// The player has had a moment with the board since the level began, and since the last help.
bool LevelTutorial::IsQuiet() const {
  return Board::board->isPlaying() && !Dialogs::IsThereAnyVisible() && PlayingTickCount > 1 && LastHelpTickCount > 2;
}

void LevelTutorial::CheckHelp() {
  if (!IsQuiet() || formHelp->Owner()->ActiveSelf()) return;
  // Water help and unlocks are tried even with help turned off, since they also record tags and
  // unlock power-ups.
  if (PlayerData().ShowHelp && (ShowFirstOrderHelp() || ShowPieceHelp())) return;
  if (!ShowWaterHelp()) CheckUnlockedPowerups();
}

bool LevelTutorial::CheckNeedShowHelp(std::vector<std::string> tags, float x, float y, Action onComplete,
                                      bool showYesNo) {
  if (HasSeen(tags.front())) return false;
  // Recorded before the setting is looked at, so a topic that comes up while help is off won't
  // appear after it is turned on. The result is true in that case too, though nothing was shown,
  // so a caller that draws must look at ShowHelp itself.
  PlayerData().Help.push_back(tags.front());
  if (!PlayerData().ShowHelp) return true;

  formHelp->btHelp->SetEnabled(!showYesNo);
  formHelp->btYesNo->SetActive(showYesNo);
  formHelp->NeedYesNoAnswer = showYesNo;
  formHelp->Show(std::move(tags), x, y, std::move(onComplete));
  LastHelpTickCount = 0;
  if (BoardCamera::instance) BoardCamera::instance->AcabaZoom();
  return true;
}

bool LevelTutorial::Explain(const char* tag, Vec2 at, bool showYesNo) {
  return CheckNeedShowHelp({tag}, at.x, at.y, {this, &LevelTutorial::ClearHighlights}, showYesNo);
}

void LevelTutorial::ShowHelpMask(Box area) {
  // A fade-out from HideHelpMask may still be running, and its completion would switch off the
  // darkening that is being shown here.
  tween::Kill(Darkening);
  PlaceHole(HelpMask, area);
  // Closes the second hole of an earlier help, so ShowHelpMask2 has to be called after this
  // method.
  HelpMask2->SetActive(false);
  Darkening->Color.a = 0;
  Darkening->Owner()->SetActive(true);
  tween::Fade(Darkening, 0.7f, 0.3f);
}

void LevelTutorial::ShowHelpMask2(Box area) { PlaceHole(HelpMask2, area); }

void LevelTutorial::HideHelpMask() {
  if (!Darkening->Owner()->ActiveSelf()) return;
  tween::Kill(Darkening);
  tween::Fade(Darkening, 0, 0.5f).OnComplete({this, [this] { Darkening->Owner()->SetActive(false); }});
}

void LevelTutorial::ShowArrowHelp(Vec2 tip, Vec2 direction) {
  // The picture points down.
  const float angle = glm::degrees(std::atan2(direction.x, -direction.y));
  // Left, (-1, 0), gives -90 degrees and down, (0, -1), gives 0. The bob goes against the
  // direction, away from the tip.
  ArrowHelp->Show(Vec3(tip, 0), -direction * kArrowBob, {0, 0, angle});
}

void LevelTutorial::HideArrowHelp() {
  if (!ArrowHelp->Owner()->ActiveSelf()) return;
  tween::Scale(ArrowHelp->Owner(), 0, 0.1f)
      .SetEase(Ease::Linear)
      .OnComplete({ArrowHelp.Get(), &game::ArrowHelp::Deactivate});
}

void LevelTutorial::RemoveAllFromFrontLayer() {
  const int layer = LayerNamed("Board");
  // Every token is put back, raised or not, so raising one needs no record. Cells are listed in
  // raisedCells_ instead.
  for (Token* token : Board::board->TokenList) token->Owner()->SetLayer(layer);
  // The list is emptied as it is taken, and a cell that has since been destroyed reads as null.
  for (Object* cell : std::exchange(raisedCells_, {})) {
    if (cell) cell->SetLayer(layer);
  }
}

void LevelTutorial::ClearHighlights() {
  HideArrowHelp();
  HideHelpMask();
  RemoveAllFromFrontLayer();
}

}  // namespace game
