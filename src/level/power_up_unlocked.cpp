/*
 * Points out a power-up by placing a text bubble, a mask and an arrow around its button, then
 * opening them as a dialog. The arrow is placed while switched off and appears from the dialog's
 * callback.
 */
#include "level/power_up_unlocked.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "platform/text/text.h"
#include "progression/arrow_help.h"
#include "tokens/level_power_up.h"
#include "tokens/level_power_up_bar.h"

namespace game {
namespace {

// The buttons are at the bottom of the screen, so the note goes above them.
constexpr float kAboveButton = 250;

}  // namespace

void PowerUpUnlocked::Show(std::string_view helpTag, LevelPowerUps powerUp, float arrowOffsetY, float arrowOffsetX) {
  const Vec2 button = LevelPowerUpBar::instance->GetPowerUp(powerUp)->Owner()->Position();
  labelText->SetTerm(helpTag);
  // The bubble keeps its own x and takes its height from the button: a button at y 80 puts it at
  // 330.
  Bubble->SetAnchoredPosition({Bubble->AnchoredPosition().x, button.y + kAboveButton});
  Mask->SetAnchoredPosition(button);
  Arrow->Deactivate();
  Arrow->Owner()->SetAnchoredPosition(button + Vec2(arrowOffsetX, arrowOffsetY));
  Dialogs::ShowDialog(Owner()->Get<Dialog>(), 2, ShowDialogEffect::Fade, {this, [this] { Arrow->Show(); }});
}

void PowerUpUnlocked::Close() {
  // The block lasts as long as the wait below, so the interface takes no input while the arrow
  // fades.
  Main::main->SetBlockedUITickCount(0.5f);
  Arrow->FadeOut();
  tween::After(0.5f, {this, [this] {
                        Owner()->SetActive(false);
                        Dialogs::CloseDialog(Owner());
                      }});
}

}  // namespace game
