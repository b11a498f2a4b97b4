#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "tokens/tipo_token.h"

namespace game {

class BoardTab;

// One visible cell as a level file stores it.
struct BoardTabSave {
  // Older files store nugget earth as plain earth with this for its sprite.
  static constexpr std::string_view kNuggetEarth = "earth_gold_nugget";

  int Coluna = 0;
  bool EmptyAtStart = false;
  int Linha = 0;
  bool NoSpawn = false;
  TabObstacle PresoPattern = TabObstacle::None;
  game::TipoToken TipoToken = game::TipoToken::NoToken;
  // The sprites of the token and of its overlay.
  std::string Token;
  std::string Obstacle;
  // A gold tile when above 0.
  int TokenSpecial = 0;
  int TokenSpecial2 = 0;
  int Locked = 0;
  bool Grass = false;
  bool BlockWater = false;
  // A plain token keeps its stored colour instead of drawing one.
  bool TokenFixo = false;
  int PortalIN = -1;
  int PortalOUT = -1;

  BoardTabSave() = default;
  explicit BoardTabSave(const BoardTab& cell);
  // Makes a fresh cell at this place what the entry describes.
  void Load(BoardTab& cell) const;
  void Fields(Archive& a);
};

}  // namespace game
