/*
 * Carries out the editor's painting on single cells. The brush table gives each operation its
 * button and, where that is enough, the token that it puts down and the picture swap of its second
 * stage. PaintLeft and PaintRight handle the special operations in their switches and leave the
 * rest to the table, and both end by configuring the cell anew.
 */
#include "editor/editor_operation.h"

#include <algorithm>
#include <array>

#include "board/board.h"
#include "board/board_tab.h"
#include "core/main.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/token.h"

namespace game {
namespace {

// An entry that leaves Puts at NoToken needs a case of its own in PaintLeft, as the default there
// spawns whatever Puts says.
struct Brush {
  std::string_view Button;
  // The token that a left click puts down, if that is all that it does.
  TipoToken Puts = TipoToken::NoToken;
  // The picture that a right click replaces, and its replacement.
  std::string_view From = {}, To = {};
};

// In the order of EditorOperation.
constexpr Brush kBrushes[] = {
    {"btTab"},
    {"btGold"},
    {"btGrass"},
    {"btEarth", TipoToken::Earth, "earth_01", "earth_02"},
    {"btEarthGoldNugget", TipoToken::EarthGoldNugget, "earth_gold_nugget_1", "earth_gold_nugget_2"},
    {"btMetal", TipoToken::Metal},
    {"btChain"},
    {"btRock", TipoToken::Rock},
    {"btIce", TipoToken::NoToken, "ice_01", "ice_02"},
    {"btNoSpawn"},
    {"btEmpty"},
    {"btImp", TipoToken::Imp},
    {""},
    {"btBox", TipoToken::Box},
    {"btPowerUpDynamite", TipoToken::BoardPowerUp_Dynamite},
    {"btPowerUpBomb", TipoToken::BoardPowerUp_Bomb},
    {"btPowerUpTNTBarrel", TipoToken::BoardPowerUp_TNTBarrel},
    {"btEarthDynamite", TipoToken::EarthDynamite, "earth_01", "earth_dynamite"},
    {"btEarthBomb", TipoToken::EarthBomb, "earth_01", "earth_bomb"},
    {"btEarthTNTBarrel", TipoToken::EarthTNTBarrel, "earth_01", "earth_tnt_barrel"},
    {"btKey"},
    {"btLock"},
    {"btBigRock"},
    {"btPowerUpHammer", TipoToken::PowerUpHammer},
    {"btPowerUpLighning", TipoToken::PowerUpLightning},
    {"btPowerUpStake", TipoToken::PowerUpStake},
    {"btPowerUpTorch", TipoToken::PowerUpTorch},
    {"btPowerUpWand", TipoToken::PowerUpWand},
    {"btPowerUpWhirlwind", TipoToken::PowerUpWhirlwind},
    {"btToken", TipoToken::Token},
    {"btStoneLava", TipoToken::StoneLava},
    {"btPortalIN"},
    {"btPortalOUT"},
    {"btBlockWater"},
    {"btWaterWell"},
    {"btGoldenCoin", TipoToken::GoldenCoin},
};
// Catches a missing or surplus entry, but not two that are swapped. It relies on GoldenCoin
// staying the last operation.
static_assert(std::size(kBrushes) == static_cast<std::size_t>(EditorOperation::GoldenCoin) + 1);

const Brush& BrushOf(EditorOperation operation) { return kBrushes[static_cast<std::size_t>(operation)]; }

// The centre of a big rock takes its eight pieces along.
void RemoveToken(BoardTab& cell) {
  if (cell.Token) cell.Token->Extermina(false, false);
}

void OpenEmpty(BoardTab& cell, bool clearGold) {
  SetTabVisible(cell, clearGold);
  RemoveToken(cell);
}

// Keeps the cell's gold and grass. The new token is returned so that the chain and ice brushes can
// set their obstacle on it.
Token* Put(BoardTab& cell, TipoToken kind) {
  OpenEmpty(cell, false);
  return cell.SpawnToken(false, kind);
}

// Puts down the first of the four keys, or of the four locks, that is not on the board.
void PutNumbered(BoardTab& cell, const std::array<LifeRef<Token>, Board::kKeys>& slots, TipoToken first) {
  OpenEmpty(cell, true);
  const auto free = std::ranges::find_if(slots, [](const Token* token) { return !token; });
  if (free != slots.end())
    cell.SpawnToken(false, TipoToken{static_cast<int>(first) + static_cast<int>(free - slots.begin())});
}

// The rock covers the cell and its eight neighbours. Two opposite corners bound that square, so
// testing them is enough.
void PutBigRock(BoardTab& cell) {
  // A rock that reaches into the frame could not be saved.
  if (!cell.UpLeft()->CanBeEdited() || !cell.DownRight()->CanBeEdited()) return;
  SetTabVisible(cell, false);
  // A rock next door goes first, as it takes this cell's token along.
  for (BoardTab* around : {cell.UpLeft(), cell.Up(), cell.UpRight(), cell.Left(), cell.Right(), cell.DownLeft(),
                           cell.Down(), cell.DownRight()}) {
    RemoveToken(*around);
  }
  // The cell's own token becomes the centre if it is still there. A plain one is spawned only if
  // the clearing above took it.
  if (!cell.Token) cell.SpawnToken(false, TipoToken::Token);
  cell.Token->SetPresoPattern(TabObstacle::BigRock);
  cell.Board->CreateBorders();
}

// Keeps the board to a single well by removing every other one before putting down the new one.
void MoveWellTo(BoardTab& cell) {
  for (BoardTab* other : cell.Board->Tabs) {
    if (other->Kind() == TipoToken::WaterWell) RemoveToken(*other);
  }
  Put(cell, TipoToken::WaterWell);
}

void Hide(BoardTab& cell) {
  if (!cell.Visible()) return;
  cell.SetVisible(false);
  RemoveToken(cell);
  cell.GoldTile = 0;
  cell.Grass = false;
  cell.Board->CreateBorders();
}

// Tells whether the cell's token had the picture that the brush turns into another.
bool Restage(const Brush& brush, const BoardTab& cell, bool overlay) {
  // Ice is drawn on the token's obstacle picture, the other stages on the token's own. With
  // overlay, a token without ice is therefore left for the caller to remove.
  if (!cell.Token || (overlay && cell.Token->PresoPattern() != TabObstacle::Ice)) return false;
  SpriteRenderer* picture = overlay ? cell.Token->Obstacle : cell.Token->tokenSprite;
  // The first right click turns "earth_01" into "earth_02". On the second the name no longer
  // matches, so the result is false and PaintRight removes the token.
  if (!picture->Sprite || picture->Sprite->Name != brush.From) return false;
  picture->Sprite = Main::main->GetTokenSprite(brush.To);
  return true;
}

}  // namespace

void SetTabVisible(BoardTab& cell, bool clearGold) {
  if (clearGold) {
    cell.GoldTile = 0;
    cell.Grass = cell.BlockWater = false;
  }
  // The borders depend on which cells are visible, so they are rebuilt only when that changes.
  if (!cell.Visible()) {
    cell.SetVisible(true);
    cell.Board->CreateBorders();
  }
  cell.Configure();
}

std::string_view ButtonOf(EditorOperation operation) { return BrushOf(operation).Button; }

std::optional<EditorOperation> OperationOf(std::string_view button) {
  const auto* found = std::ranges::find(kBrushes, button, &Brush::Button);
  // An empty name is turned away first, because the level item's entry has no button and could be
  // matched by it.
  if (button.empty() || found == std::end(kBrushes)) return std::nullopt;
  // The table is in enum order, so the position found is the operation's value.
  return EditorOperation{static_cast<int>(found - kBrushes)};
}

void PaintLeft(EditorOperation operation, BoardTab& cell, const Sprite* levelItem) {
  using enum EditorOperation;
  switch (operation) {
    case CreateTab: OpenEmpty(cell, true); break;
    // Toggles between 0 and 1. Any other value becomes 1.
    case Gold: cell.GoldTile = cell.GoldTile == 1 ? 0 : 1; break;
    case Grass: cell.Grass = !cell.Grass; break;
    case BlockWater: cell.BlockWater = !cell.BlockWater; break;
    // Flips the flag on a visible cell and leaves it unchanged on a hidden one, since comparing
    // with false changes nothing. The next case works alike.
    case NoSpawn: cell.NoSpawn = cell.NoSpawn != cell.Visible(); break;
    case EmptyAtStart: cell.Emptyatstart = cell.Emptyatstart != cell.Visible(); break;
    case PortalIN: cell.PortalIN = 1; break;
    case PortalOUT: cell.PortalOUT = 1; break;
    case Chain: Put(cell, TipoToken::Token)->SetPresoPattern(TabObstacle::Chain); break;
    case Ice: Put(cell, TipoToken::Token)->SetPresoPattern(TabObstacle::Ice); break;
    case Key: PutNumbered(cell, cell.Board->Keys, TipoToken::Key1); break;
    case Lock: PutNumbered(cell, cell.Board->Locks, TipoToken::Lock1); break;
    case Bigrock: PutBigRock(cell); break;
    case WaterWell: MoveWellTo(cell); break;
    case LevelItem:
      OpenEmpty(cell, true);
      // The one operation that uses levelItem.
      cell.SpawnToken(false, TipoToken::AnimalItem, levelItem);
      break;
    default: Put(cell, BrushOf(operation).Puts);
  }
  cell.Configure();
}

void PaintRight(EditorOperation operation, BoardTab& cell) {
  using enum EditorOperation;
  switch (operation) {
    case CreateTab: Hide(cell); break;
    case Gold: cell.GoldTile = 0; break;
    case Chain: OpenEmpty(cell, false); break;
    // Clears the flag on a visible cell and keeps it on a hidden one, to match PaintLeft.
    case NoSpawn: cell.NoSpawn = cell.NoSpawn && !cell.Visible(); break;
    case EmptyAtStart: cell.Emptyatstart = cell.Emptyatstart && !cell.Visible(); break;
    case LevelItem: RemoveToken(cell); break;
    case PortalIN:
    // Either portal brush clears both ends of the cell.
    case PortalOUT: cell.PortalIN = cell.PortalOUT = -1; break;
    case Token:
    case WaterWell: break;
    default:
      // Tries the second stage first and removes the token only if there was none to turn to.
      // Grass and BlockWater come here as well, which is why both flags are cleared below.
      if (!Restage(BrushOf(operation), cell, operation == Ice)) RemoveToken(cell);
      cell.Grass = cell.BlockWater = false;
  }
  cell.Configure();
}

}  // namespace game
