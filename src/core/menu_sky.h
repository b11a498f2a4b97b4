#pragma once

#include <array>

#include "core/prelude.h"

namespace game {

// What moves in the countryside that the main menu and the loading panel share.
struct MenuSky {
  std::array<Ref<Object>, 4> Clouds;
  Ref<Object> PropelerLeft;
  Ref<Object> PropelerRight;

  // Takes the other's pose, so that nothing jumps when one screen fades into the other.
  void Follow(const MenuSky& other) const {
    for (std::size_t i = 0; i < Clouds.size(); ++i) Clouds[i]->SetLocalPosition(other.Clouds[i]->LocalPosition());
    PropelerLeft->SetRotation(other.PropelerLeft->Rotation());
    PropelerRight->SetRotation(other.PropelerRight->Rotation());
  }
};

}  // namespace game
