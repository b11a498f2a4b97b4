/*
 * Refreshes a button from its save record at each update and turns a press into a shake, a
 * selection or a whirlwind. The shovel and the lightning are only selected here; the bar starts
 * them once a token is touched. The whirlwind is paid for at the press and raises a flag,
 * OnFixedUpdate begins the shuffle when the board is at rest, and Rest returns the charge if it
 * has not begun.
 */
#include "tokens/level_power_up.h"

#include <algorithm>

#include "board/board.h"
#include "core/main.h"
#include "level/form_buy_power_up.h"
#include "level/level_ui.h"
#include "level/power_up_unlocked.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/lightning_bolt.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tokens/level_power_up_bar.h"

namespace game {

namespace {

std::string HelpTag(LevelPowerUps kind) {
  // Indexed by the value of the enum, so the order must match LevelPowerUps.
  constexpr const char* kTags[] = {"help_shovel", "help_whirlwind", "help_lightning"};
  return kTags[static_cast<int>(kind)];
}

}  // namespace

std::array<ChargePack, 3> LevelPowerUp::ChargePacks() const {
  // Diamonds for the shovel, the whirlwind and the lightning.
  constexpr int kDiamonds[][3] = {{4, 10, 18}, {3, 8, 14}, {6, 15, 27}};
  // The whirlwind's row is {3, 8, 14}: one charge costs 3 diamonds, three cost 8 and six cost 14.
  const auto& diamonds = kDiamonds[static_cast<int>(PowerUp)];
  return {{{1, diamonds[0]}, {3, diamonds[1]}, {6, diamonds[2]}}};
}

void LevelPowerUp::OnEnable() {
  // The update and the press handler use this pointer without a test, so it must be set before
  // either runs.
  PowerUpSave = &Main::main->player().GetPowerUpSave(PowerUp);
  introduced_ = std::ranges::count(PlayerData().Help, HelpTag(PowerUp)) > 0;
  // Starting from the present charges keeps the ready sound for a later change from none to some.
  ReadyForUse = PowerUpSave->Qtde > 0;
}

void LevelPowerUp::OnUpdate() {
  const int charges = PowerUpSave->Qtde;
  const bool open = PowerUpSave->Unlocked || introduced_;
  Locked->Owner()->SetActive(!open);
  ItemSprite->SetEnabled(open);
  PowerFill->SetEnabled(charges > 0 && PowerUpSave->Unlocked);
  labelQtde->Owner()->Parent()->SetActive(open && charges > 0);
  btBuyMore->SetActive(open && charges <= 0);
  // The exchange stores the new count and returns the old one, so the label is written only on a
  // change. Starting at -1 makes even a count of 0 get written the first time.
  if (std::exchange(shownCharges_, charges) != charges) labelQtde->Set(std::to_string(charges));
  // Renewed at each update, because the length of the wait is not known beforehand.
  if (FazFuracaoQuandoTiverTudoParado) Main::main->SetBlockedUITickCount(0.3f);

  // Must precede the assignment below, since it compares the charges with the state of the last
  // update.
  if (charges > 0 && !ReadyForUse && Board::board->Statistics.TimePlaying >= 0.5f) PlaySound("sfx-powerupready");
  ReadyForUse = charges > 0;
  UsingAnimator->SetFlag("Using", Using);
  UsingAnimator->SetFlag("ReadyForUse", ReadyForUse);
  UsingAnimator->SetFlag("Locked", !PowerUpSave->Unlocked);
}

void LevelPowerUp::OnFixedUpdate() {
  if (!FazFuracaoQuandoTiverTudoParado) return;
  Board& board = *Board::board;
  // The shuffle cannot begin on a board that is no longer playing, so the waiting whirlwind is
  // called off and its charge returned.
  if (board.Status != BoardStatus::bsPlaying) {
    Rest();
  } else if (board.ParadoTickCount > 0.5f && board.EstaTudoRealmenteParado()) {
    Using = true;
    FazFuracaoQuandoTiverTudoParado = false;
    PlaySound("sfx_power_tornado");
    board.FazShuffle(0, board.InterfaceToBoardPos(ItemSprite->Owner()->Position()));
    tween::DelayedCall(1, {this, [this] { Using = false; }});
  }
}

void LevelPowerUp::OnPointerDown(PointerEvent&) {
  if (!PowerUpSave->Unlocked) {
    // Ends an earlier shake first, so that quick presses do not add up their rotations.
    tween::Complete(Locked->Owner());
    tween::ShakeRotation(Locked->Owner(), {0, 0, 40}, 1);
    return;
  }
  if (Main::main->isCheatEnabled() && input::KeyHeld("Left Ctrl")) ++PowerUpSave->Qtde;
  if (PowerUpSave->Qtde <= 0) return;
  if (LevelUI::instance && LevelUI::instance->formPowerUpUnlocked->Owner()->ActiveSelf()) {
    LevelUI::instance->formPowerUpUnlocked->Close();
  }
  // The whirlwind needs no target and never becomes the bar's active power-up; one that is being
  // aimed is dropped first.
  if (PowerUp == LevelPowerUps::Whirlwind) {
    if (LevelPowerUp* aimed = Bar->ActivePowerUp()) aimed->DeselectPowerUp();
    FazFuracao();
  } else if (Bar->ActivePowerUp() == this) {
    DeselectPowerUp();
  } else {
    Bar->SetActivePowerUp(this);
    Using = true;
    ShowHelp();
    Board::board->TokenEmFoco = Board::board->TokenTouch1 = Board::board->TokenTouch2 = nullptr;
  }
}

void LevelPowerUp::ShowUnlock() {
  PowerUpSave->Unlocked = true;
  PowerUpSave->Qtde = 1;
}

void LevelPowerUp::BuyMore() { LevelUI::instance->formBuyPowerUp->Show(this); }

void LevelPowerUp::DeselectPowerUp() {
  Bar->SetActivePowerUp(nullptr);
  Using = false;
  HideHelp();
}

void LevelPowerUp::ShowHelp() {
  CanvasGroup* help = Bar->Help;
  // The buttons of a bar share this group, so a fade begun by another is stopped before alpha
  // restarts at 0.
  tween::Kill(help);
  help->Alpha = 0;
  // Just above the button, clear of the bar.
  const Vec2 above = Owner()->AnchoredPosition() + Vec2(0, Owner()->Rect().Max.y + 4);
  help->Owner()->SetActive(true)->SetAnchoredPosition(above);
  tween::Fade(help, 0.95f, 0.3f);
  Bar->HelpDescription->SetTerm(HelpTag(PowerUp) + "_mouseover");
}

void LevelPowerUp::HideHelp() {
  // The bar also comes here through Rest when it is disabled, and its parts may be gone by then.
  if (!Bar || !Bar->Help) return;
  tween::Kill(Bar->Help);
  Bar->Help->Owner()->SetActive(false);
}

void LevelPowerUp::FazFuracao() {
  // A second press while a whirlwind waits ends here, so it costs one charge, not two.
  if (std::exchange(FazFuracaoQuandoTiverTudoParado, true)) return;
  --PowerUpSave->Qtde;
  Main::main->SetBlockedUITickCount(0.1f);
}

void LevelPowerUp::BackToStartPosition() {
  tween::AnchoredMove(ItemSprite->Owner(), {0, 0}, 0.5f).SetEase(Ease::InOutSine);
  tween::Scale(ItemSprite->Owner(), 1, 0.5f);
}

void LevelPowerUp::Rest() {
  // The exchange lowers the flag as it reads it, so calling Rest twice returns the charge once.
  if (std::exchange(FazFuracaoQuandoTiverTudoParado, false)) ++PowerUpSave->Qtde;
  Using = false;
  HideHelp();
  if (!ItemSprite || !LightningBoltPathScript) return;
  tween::Kill(ItemSprite->Owner());
  ItemSprite->Owner()->SetAnchoredPosition({0, 0})->SetAngle(0)->SetScale(1);
  LightningBoltPathScript->Owner()->SetActive(false);
}

}  // namespace game
