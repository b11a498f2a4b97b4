/*
 * Raises special tokens to the global interface layer while the bubble is enabled, and places the
 * bubble away from a board power-up.
 */
#include "level/help_bonus_power_up.h"

#include "board/board.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr Vec2 kAbove{110, 220};
constexpr Vec2 kBelow{110, -220};

// Relies on the enum's order, as does the upper bound in OnEnable.
bool IsSpecial(const Token* token) { return token->Info.TipoToken >= TipoToken::BoardPowerUp_Dynamite; }

}  // namespace

void HelpBonusPowerUp::OnEnable() {
  float powerUpY = 0;
  for (Token* token : Board::board->TokenList) {
    if (!IsSpecial(token)) continue;
    token->Owner()->SetLayer(LayerNamed("UIGlobal"));
    if (token->Info.TipoToken <= TipoToken::BoardPowerUp_TNTBarrel) powerUpY = token->Owner()->Position().y;
  }
  Owner()->SetAnchoredPosition(powerUpY < 0 ? kAbove : kBelow);
}

void HelpBonusPowerUp::OnDisable() {
  // The board may be gone before this bubble is disabled.
  if (!Board::board) return;
  for (Token* token : Board::board->TokenList) {
    if (token) token->Owner()->SetLayer(LayerNamed("Board"));
  }
}

}  // namespace game
