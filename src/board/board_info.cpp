/*
 * Hands the level's speeds and header to an archive field by field, and sets a header to the
 * shared grid size. Both Fields methods pair a string with a member. The archive is told the
 * string and not the member's name, so a member can be renamed as long as its string stays.
 */
#include "board/board_info.h"

#include "platform/storage/json_record.h"

namespace game {

void BoardConfiguration::Fields(Archive& a) {
  a("FadeOutSpeed", FadeOutSpeed);
  a("QuedaSpeed", QuedaSpeed);
}

void BoardInfo::UseStandardGrid() {
  TotalColunas = kBoardColumns;
  TotalLinhas = kBoardRows;
  // One constant serves both sides, so cells are square: 14 columns by 11 rows, 74 units a cell.
  TabWidth = TabHeight = kBoardCellSize;
}

void BoardInfo::Fields(Archive& a) {
  a("Water", Water);
  a("BoardMode", BoardMode);
  a("AvailableTokens", AvailableTokens);
  a("Background", Background);
  a("Level", Level);
  a("Offsetx", Offsetx);
  a("Offsety", Offsety);
  a("TabHeight", TabHeight);
  a("TabWidth", TabWidth);
  a("TotalColunas", TotalColunas);
  a("TotalLinhas", TotalLinhas);
  a("MovementsLimit", MovementsLimit);
  a("TimeLimit", TimeLimit);
  a("BuyingTime", BuyingTime);
  a("MaxLevelItems", MaxLevelItems);
  a("AutoCalculateScore", AutoCalculateScore);
  a("AutoCalculateScoreTime", AutoCalculateScoreTime);
  a("WaterSource", WaterSource);
  a("WaterSourceRow", WaterSourceRow);
  a("FirstCol", FirstCol);
  a("FirstRow", FirstRow);
  a("LastCol", LastCol);
  a("LastRow", LastRow);
  // This key begins with a small letter, unlike its neighbours; it has to stay exactly so to match
  // levels stored under it.
  a("totalTiles", totalTiles);
  a("TotalGold", TotalGold);
  a("TotalGrass", TotalGrass);
  a("TotalEarth", TotalEarth);
  a("TotalEarthGoldNugget", TotalEarthGoldNugget);
  a("TotalEarthBomb", TotalEarthBomb);
  a("TotalEarthTNTBarrel", TotalEarthTNTBarrel);
  a("TotalEarthDynamite", TotalEarthDynamite);
  a("TotalMetal", TotalMetal);
  a("TotalChain", TotalChain);
  a("TotalPortalIn", TotalPortalIn);
  a("TotalIce", TotalIce);
  a("TotalGoldenCoin", TotalGoldenCoin);
  a("TotalBox", TotalBox);
  a("TotalImp", TotalImp);
  a("TotalBigRock", TotalBigRock);
  a("TotalRock", TotalRock);
  a("TotalStoneLava", TotalStoneLava);
  a("TotalLevelItems", TotalLevelItems);
  a("TemLevelItem", TemLevelItem);
}

}  // namespace game
