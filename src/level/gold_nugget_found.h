#pragma once

#include "level/level_flight.h"

namespace game {

class BoardTab;

// Coins found on the board. The find is counted at once, and its coins are credited when it lands.
class GoldNuggetFound : public LevelFlight {
 public:
  static constexpr int kCoinsPerFind = 5;

  int GoldValue = 0;
  Ref<Text> labelValue;

  static void Spawn(BoardTab* origin, int goldValue, float delay);
  static void SpawnGoldenCoin(BoardTab* origin);

 private:
  static GoldNuggetFound* Find(std::string_view templateName, BoardTab* origin);
  void Animate(int goldValue, float delay, bool fullScaleUp);
  void Completed();
};

}  // namespace game
