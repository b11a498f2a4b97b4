/*
 * Keeps the power-up being aimed, the shade over the screen and the time since the selection.
 * TokenTouched drops the selection and, if the token suits the power-up, starts its sequence
 * inside Run. Run counts the running sequences so that UsingPowerUp holds until the last has
 * ended, and EndSequences stops them and puts the buttons to rest.
 */
#include "tokens/level_power_up_bar.h"

#include "board/board.h"
#include "board/board_tab.h"
#include "core/dialogs.h"
#include "core/game_utils.h"
#include "core/main.h"
#include "level/power_up_unlocked.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "tokens/level_power_up.h"
#include "tokens/token.h"

namespace game {

namespace {

// The touch that selects a power-up must not also use it or drop it.
constexpr float kAimingDelay = 1;

// The note about a new power-up does not count: pressing the button sends it away.
bool IsDialogInTheWay() {
  return std::ranges::any_of(Dialogs::Modals,
                             [](const Dialog* open) { return open && !open->Owner()->Get<PowerUpUnlocked>(); });
}

std::vector<LifeRef<Token>> TokensOfColour(int tokenID) {
  std::vector<LifeRef<Token>> tokens;
  for (const BoardTab* cell : Board::board->Tabs) {
    if (!cell->IsInvisibleOrLocked() && cell->TemToken() && cell->Token->TokenID == tokenID &&
        !cell->Token->IsLeaving()) {
      tokens.push_back(cell->Token);
    }
  }
  // The seed is cut to a whole number, so game times 12.3 and 12.9 give the same shuffle for the
  // same list.
  Random random(static_cast<std::uint64_t>(GameTime()));
  GameUtils::Shuffle(tokens, random);
  return tokens;
}

}  // namespace

LevelPowerUp* LevelPowerUpBar::GetPowerUp(LevelPowerUps kind) const {
  for (LevelPowerUp* button : LevelPowerUpList) {
    if (button->PowerUp == kind) return button;
  }
  return nullptr;
}

bool LevelPowerUpBar::IsDarkening() const { return EscureceTela->Owner()->ActiveSelf(); }

void LevelPowerUpBar::SetActivePowerUp(LevelPowerUp* button) {
  // Selecting the active button again changes nothing, so neither its timer nor the fade starts
  // over.
  if (button == activePowerUp_.Get()) return;
  Object* shade = EscureceTela->Owner();
  // A closing fade still running would switch the shade off when it completes, even under a new
  // selection.
  tween::Kill(EscureceTela);
  // Has to come before the next line, while the previous button can still be reached.
  if (activePowerUp_) activePowerUp_->Using = false;
  activePowerUp_ = button;
  ActivePowerUpTickCount = 0;
  if (!button) {
    tween::Fade(EscureceTela, 0, 0.5f).OnComplete({this, [shade] { shade->SetActive(false); }});
    return;
  }
  shade->SetActive(true)->MoveToFront();
  // Moved after the shade, so that the button ends up in front of it.
  button->Owner()->MoveToFront();
  tween::Fade(EscureceTela, 0.7f, 0.5f);
}

void LevelPowerUpBar::TokenTouched(Token* token) {
  LevelPowerUp* button = activePowerUp_;
  // A touch within the aiming delay is ignored and leaves the selection standing.
  if (!button || !token || ActivePowerUpTickCount < kAimingDelay) return;
  Board& board = *Board::board;
  board.TokenTouch1 = board.TokenTouch2 = board.TokenEmFoco = nullptr;
  // Deselecting before the token is judged means that an unsuitable one also ends the aiming. That
  // costs nothing, as the charge is spent only when a sequence starts.
  button->DeselectPowerUp();
  if (token->IsLeaving()) return;
  const bool free = token->Info.IsPlain() && !token->IsPreso();
  // The lightning needs a plain token that nothing holds, because its TokenID picks all the
  // targets; the shovel also takes others that it can affect.
  if (button->PowerUp == LevelPowerUps::Lightning && free) {
    StartRoutine(Run(button->UseLightning(TokensOfColour(token->TokenID))));
  } else if (button->PowerUp == LevelPowerUps::Shovel && (free || token->AfetadoPeloShovel())) {
    StartRoutine(Run(button->UseShovel(token)));
  }
}

Routine LevelPowerUpBar::Run(Routine sequence) {
  // Sequences may overlap: with two running, the count goes from 2 to 1 to 0, and the flag falls
  // only at 0.
  ++sequences_;
  UsingPowerUp = true;
  co_await std::move(sequence);
  UsingPowerUp = --sequences_ > 0;
}

void LevelPowerUpBar::EndSequences() {
  StopRoutines();
  // A stopped routine never reaches the decrement in Run, so the count and the flag are reset by
  // hand.
  sequences_ = 0;
  UsingPowerUp = false;
  activePowerUp_ = nullptr;
  ActivePowerUpTickCount = 0;
  // This also runs from OnDisable, when the image may be gone already.
  if (!EscureceTela) return;
  tween::Kill(EscureceTela);
  EscureceTela->Color.a = 0;
  EscureceTela->Owner()->SetActive(false);
  for (LevelPowerUp* button : LevelPowerUpList) {
    if (button) button->Rest();
  }
}

void LevelPowerUpBar::OnUpdate() {
  // While a power-up is aimed, the board is drawn in front of the whole interface.
  if (activePowerUp_ && IsDialogInTheWay()) activePowerUp_->DeselectPowerUp();
  if (activePowerUp_) ActivePowerUpTickCount += DeltaTime();
  if (Main::main->isCheatEnabled() && input::KeyPressed("U")) {
    for (LevelPowerUp* button : LevelPowerUpList) button->ShowUnlock();
  }
}

// Late, so that the board has had its chance to hand over the token under the touch.
void LevelPowerUpBar::OnLateUpdate() {
  const auto touches = input::Touches();
  // TokenTouched clears the selection once it accepts a token, so what remains here is a touch
  // that ended without one.
  if (activePowerUp_ && ActivePowerUpTickCount > kAimingDelay && !touches.empty() &&
      touches[0].Phase == TouchPhase::Ended) {
    activePowerUp_->DeselectPowerUp();
  }
}

}  // namespace game
