/*
 * Spawns a splash on the board and tints its particle systems with a colour looked up from the
 * token's picture name.
 */
#include "tokens/token_match_script.h"

#include "platform/animation/particles.h"

namespace game {

namespace {

Color JuiceOf(std::string_view tokenPicture) {
  static constexpr std::pair<std::string_view, unsigned> kJuices[] = {
      {"tk_tomato", 0xef3e2e},   {"tk_strawberry", 0xf72f56},    {"tk_cherry", 0xcc1236},    {"tk_orange", 0xff9416},
      {"tk_pumpkin", 0xfb8420},  {"tk_carrot", 0xfb8420},        {"tk_onion", 0xdd9a48},     {"tk_lemon", 0xfbf03c},
      {"tk_eggplant", 0x7d3bb8}, {"tk_grape", 0xa64ce0},         {"tk_fig", 0xf4587a},       {"tk_violet", 0x8272f6},
      {"tk_beet", 0xc42282},     {"tk_chrysanthemum", 0xff86bc}, {"tk_garlic", 0xfbf0dc},    {"tk_chamomile", 0xfbf0dc},
      {"tk_coconut", 0xfbf0dc},  {"tk_apple", 0x8ad22e},         {"tk_blueberry", 0x3f74e0},
  };
  for (const auto& [picture, rgb] : kJuices) {
    if (picture == tokenPicture) return Rgb(rgb);
  }
  // A picture that the table lacks, such as that of a new kind of token, gets this gold rather
  // than failing.
  return Rgb(0xffcd2e);
}

}  // namespace

void TokenMatchScript::Spawn(Vec3 position, std::string_view tokenPicture) {
  // The object spawned under this name has to carry a TokenMatchScript, whose Juice list is tinted
  // next.
  const auto* splash = SpawnOnBoard("TokenMatchEffect", position)->Get<TokenMatchScript>();
  for (ParticleSystem* juice : splash->Juice) juice->Color = JuiceOf(tokenPicture);
}

}  // namespace game
