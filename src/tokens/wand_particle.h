#pragma once

#include "core/prelude.h"

namespace game {

class Token;

// A trail of sparkles that flies to a token and spirits it away.
class WandParticle : public Component {
 public:
  LifeRef<Token> tokenToKill;

  void Mata(Token* token);

 private:
  void Arrive();
};

}  // namespace game
