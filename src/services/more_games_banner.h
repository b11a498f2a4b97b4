#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

struct CrossGame {
  std::shared_ptr<const Sprite> Art;
  std::string Link;
};

// A banner that slides in from the right and shows the maker's games in turn.
class CrossPromotion : public Component {
 public:
  static constexpr float kSecondsEach = 5;

  // The folder of the list and the pictures, ending in "/".
  std::string baseurl;
  std::string moregamesfile = "moregames.txt";
  bool Ready = false;
  std::vector<CrossGame> CrossGames;
  int ActiveGame = 0;
  float NextGameTickCount = kSecondsEach;
  Ref<SpriteRenderer> CrossSprite;

  void NextGame();
  void Click();

  void OnStart() override { StartRoutine(LoadGames()); }
  void OnUpdate() override;

 private:
  Routine LoadGames();
  Routine LoadGame(std::string name, std::string link);
};

}  // namespace game
