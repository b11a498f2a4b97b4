#pragma once

#include "core/prelude.h"

namespace game {

class Token;

// A key that has reached the bottom, on its way to open its lock.
class KeyFound : public Component {
 public:
  Ref<SpriteRenderer> Picture;

  // Without a lock it just fades away.
  static void Spawn(const Token* key, Token* lock);

 private:
  Routine FlyTo(LifeRef<Token> lock);
};

}  // namespace game
