#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <set>

#include "tokens/tipo_token.h"

namespace game {

class Board;

// Column and row.
using Place = glm::ivec2;

// What a person sees of a running level, and no more: nothing behind a lock or inside earth, and nothing still to come.
struct BoardView {
  static constexpr int kColumns = 14, kRows = 11;

  struct Cell {
    bool Open = false;
    TipoToken Kind = TipoToken::NoToken;
    // A plain token's colour, else -1.
    int Colour = -1;
    // It is under a chain or ice.
    bool Held = false;
    bool Movable = false;
    bool Mud = false, Wet = false, Gold = false;
  };

  explicit BoardView(const Board& board);

  // A closed cell for any place outside the grid.
  const Cell& At(Place place) const;
  void Exchange(Place first, Place second);

  // What the goals panel still asks for, leaving out what is already flying to it.
  std::set<int> WantedColours;
  bool WantsItems = false;
  bool WantsNuggets = false;

 private:
  std::array<std::array<Cell, kRows>, kColumns> cells_;
};

}  // namespace game
