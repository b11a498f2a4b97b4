#pragma once

#include <optional>
#include <string_view>

#include "core/prelude.h"

namespace game {

class BoardTab;

// What painting does to a cell.
enum class EditorOperation {
  CreateTab,
  Gold,
  Grass,
  Earth,
  EarthGoldNugget,
  Metal,
  Chain,
  Rock,
  Ice,
  NoSpawn,
  EmptyAtStart,
  Imp,
  LevelItem,
  Box,
  PowerUp_Dynamite,
  PowerUp_Bomb,
  PowerUp_TNTBarrel,
  Earth_Dynamite,
  Earth_Bomb,
  Earth_TNTBarrel,
  Key,
  Lock,
  Bigrock,
  PowerUpHammer,
  PowerUpLightning,
  PowerUpStake,
  PowerUpTorch,
  PowerUpWand,
  PowerUpWhirlwind,
  Token,
  StoneLava,
  PortalIN,
  PortalOUT,
  BlockWater,
  WaterWell,
  GoldenCoin,
};

// The name of its palette button. A level item is chosen in a palette of its own, and has "".
std::string_view ButtonOf(EditorOperation operation);
std::optional<EditorOperation> OperationOf(std::string_view button);

// Makes the cell part of the board; with clearGold, it also loses its gold, grass and mud.
void SetTabVisible(BoardTab& cell, bool clearGold);

// The left button puts something on the cell. The right one takes it off, or turns it into its second stage.
void PaintLeft(EditorOperation operation, BoardTab& cell, const Sprite* levelItem);
void PaintRight(EditorOperation operation, BoardTab& cell);

}  // namespace game
