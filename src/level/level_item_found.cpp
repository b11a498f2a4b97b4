/*
 * Flies a found item from its token on the board to the picture of its goal's row. Spawn takes a
 * pooled object and Animate sets up the whole flight at once as delayed tweens. The last of these
 * calls Land, which gives the charge, counts the item and returns the object to the pool.
 */
#include "level/level_item_found.h"

#include "board/board.h"
#include "core/main.h"
#include "level/coin_bonus.h"
#include "level/level_goal.h"
#include "platform/ui/image.h"
#include "tokens/level_power_up.h"
#include "tokens/level_power_up_bar.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr float kChestCoins = 500;
constexpr float kReplayedChestCoins = 50;
// The longer side of the flying picture.
constexpr float kPictureSize = 74;

// Null for a picture that is no power-up, and Land then gives no charge.
LevelPowerUp* ButtonFor(std::string_view picture) {
  LevelPowerUpBar* bar = LevelPowerUpBar::instance;
  if (picture == "powerup_lighning") return bar->GetPowerUp(LevelPowerUps::Lightning);
  if (picture == "powerup_shovel") return bar->GetPowerUp(LevelPowerUps::Shovel);
  if (picture == "powerup_whirlwind") return bar->GetPowerUp(LevelPowerUps::Whirlwind);
  return nullptr;
}

}  // namespace

void LevelItemFound::Spawn(Token* token, LevelGoal* goal) {
  const Vec3 position = Board::board->BoardToInterfacePos(token->Owner()->Position());
  auto* flight = Launch("LevelItemFound", position)->Get<LevelItemFound>();
  flight->levelGoal = goal;
  flight->Animate(token);
}

void LevelItemFound::Animate(Token* token) {
  // Counted at take-off, while Add1Found waits for the landing, so the goal can tell items in
  // flight from items delivered.
  if (BoardObjective* goal = levelGoal->BoardObjective()) ++goal->QtdeCompletedAnimating;
  Board::board->LastMovementTickCount = -5;
  PlaySound("levelitem_found");

  const Sprite* sprite = token->ItemSprite->Sprite;
  token->ItemSprite->Owner()->SetActive(false);
  Picture->Sprite = sprite;
  // Scales by the longer side, so a sprite of 148 by 100 is drawn at 0.5 and keeps its
  // proportions.
  Picture->Owner()->SetScale(kPictureSize / std::max(sprite->Size.x, sprite->Size.y));
  if (sprite->Name == "chest_closed") OpenChest();
  powerUp_ = ButtonFor(sprite->Name);

  const float seconds = RandomFloat(1, 1.5f);
  // Drawn before the vector is built, because C++ doesn't fix the order in which arguments are
  // evaluated.
  const int sideways = RandomInt(-300, 300);
  const Vec3 hop(sideways, RandomInt(0, 150), 0);
  tween::Scale(Owner(), 1.1f, seconds).SetEase(Ease::OutBounce);
  tween::Move(Owner(), hop, 0.9f * seconds).SetRelative().SetEase(Ease::InOutSine);
  // The target is read now, so a row that moves later isn't followed. With seconds at 1, the hop
  // ends at 0.9, the flight runs from 1 to 2, and the shrinking from 1.5 to 2, so Land comes as
  // the item arrives.
  tween::Move(Owner(), levelGoal->ItemCustomerImage->Owner()->Position(), seconds)
      .SetDelay(seconds)
      .SetEase(Ease::InOutSine);
  tween::Scale(Owner(), {0, 0, 1}, 0.5f * seconds)
      .SetDelay(1.5f * seconds)
      .SetEase(Ease::InBack)
      .OnComplete({this, &LevelItemFound::Land});
}

void LevelItemFound::OpenChest() {
  Picture->Sprite = Main::main->GetTokenSprite("chest_opened");
  PlaySound("sfx_chest_open");
  CoinBonus::Spawn(Board::board->IsReplayingLevel() ? kReplayedChestCoins : kChestCoins, Owner()->Position());
  PlaySound("sfx_gold");
}

void LevelItemFound::Land() {
  if (powerUp_) {
    powerUp_->PowerUpSave->Unlocked = true;
    ++powerUp_->PowerUpSave->Qtde;
    powerUp_->Owner()->SetActive(true);
  }
  // The row may have let go of its goal during the flight. The charge above is given all the same,
  // and only the count is skipped.
  if (levelGoal && levelGoal->BoardObjective()) levelGoal->BoardObjective()->Add1Found();
  Despawn();
}

}  // namespace game
