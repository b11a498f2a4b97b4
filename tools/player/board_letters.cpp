/*
 * A single table serves both directions, so that reading and drawing a board agree.
 */
#include "player/board_letters.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace game {
namespace {

// Both searches stop at the first match, so a letter or a kind listed twice would not survive the
// way there and back.
constexpr std::pair<char, TipoToken> kLetters[] = {
    {'_', TipoToken::NoToken},
    {'R', TipoToken::Rock},
    {'X', TipoToken::Box},
    {'M', TipoToken::Metal},
    {'V', TipoToken::StoneLava},
    {'E', TipoToken::Earth},
    {'N', TipoToken::EarthGoldNugget},
    {'H', TipoToken::EarthBomb},
    {'D', TipoToken::BoardPowerUp_Dynamite},
    {'B', TipoToken::BoardPowerUp_Bomb},
    {'T', TipoToken::BoardPowerUp_TNTBarrel},
    {'I', TipoToken::Imp},
    {'C', TipoToken::GoldenCoin},
    {'K', TipoToken::Key1},
    {'L', TipoToken::Lock1},
    {'W', TipoToken::WaterWell},
    {'O', TipoToken::AnimalItem},
};

}  // namespace

TipoToken KindOfLetter(char letter) {
  const auto* found = std::ranges::find(kLetters, letter, &std::pair<char, TipoToken>::first);
  return found == std::end(kLetters) ? TipoToken::Token : found->second;
}

char LetterOfKind(TipoToken kind) {
  const auto* found = std::ranges::find(kLetters, kind, &std::pair<char, TipoToken>::second);
  // KindOfLetter turns '#' into a plain token, so Token itself survives the round trip, while
  // another kind without a letter comes back as Token.
  return found == std::end(kLetters) ? '#' : found->first;
}

}  // namespace game
