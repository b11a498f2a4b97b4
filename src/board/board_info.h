#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

// The grid of every level. Its outer ring only carries the frame, so at most 12 x 9 cells play.
inline constexpr int kBoardColumns = 14;
inline constexpr int kBoardRows = 11;
inline constexpr int kBoardCellSize = 74;

enum class BoardMode { Timed, MovesLimited };

// A level's speeds.
struct BoardConfiguration {
  // Opacity that a dying token loses in a second.
  int FadeOutSpeed = 5;
  // Units that a token falls in a second.
  int QuedaSpeed = 400;

  void Fields(Archive& a);
};

// A level's header. The bounds and the totals are counted again when the level starts.
struct BoardInfo {
  bool Water = false;
  game::BoardMode BoardMode = game::BoardMode::Timed;
  // The sprites of the plain tokens.
  std::vector<std::string> AvailableTokens;
  int Background = 1;
  int Level = -1;
  int Offsetx = 0, Offsety = 0;
  int TabHeight = 0, TabWidth = 0;
  int TotalColunas = 0, TotalLinhas = 0;
  int MovementsLimit = 100;
  int TimeLimit = 120;
  // The clock stands still while bought time is counted in.
  bool BuyingTime = false;
  // The most level items on the board at once.
  int MaxLevelItems = 4;
  bool AutoCalculateScore = true, AutoCalculateScoreTime = true;
  bool WaterSource = false;
  int WaterSourceRow = 2;
  // The bounds of the visible cells; -1 is not set.
  int FirstCol = -1, FirstRow = -1, LastCol = -1, LastRow = -1;
  int totalTiles = 0;
  int TotalGold = 0, TotalGrass = 0;
  int TotalEarth = 0, TotalEarthGoldNugget = 0, TotalEarthBomb = 0, TotalEarthTNTBarrel = 0, TotalEarthDynamite = 0;
  int TotalMetal = 0, TotalChain = 0, TotalPortalIn = 0, TotalIce = 0, TotalGoldenCoin = 0, TotalBox = 0;
  int TotalImp = 0, TotalBigRock = 0, TotalRock = 0, TotalStoneLava = 0, TotalLevelItems = 0;
  bool TemLevelItem = false;

  // Gives the grid and its cells the sizes that every board has.
  void UseStandardGrid();
  void Fields(Archive& a);
};

}  // namespace game
