#pragma once

#include <array>

#include "core/prelude.h"

namespace game {

struct XPConfig {
  // The experience that it takes to leave a level, and the diamonds for reaching the next.
  int XP;
  int Reward;
};

// Counts up to the player's experience, and is where levels are gained. It waits while a level-up is on show.
class XPBar : public Component {
 public:
  inline static Ref<XPBar> instance;

  // The first row is level 1's. The highest level has none.
  static constexpr std::array<game::XPConfig, 21> XPConfig{{
      {60, 10},   {380, 12},  {530, 14},  {650, 15},  {760, 16},  {820, 18},  {900, 20},
      {980, 22},  {1040, 23}, {1110, 25}, {1180, 28}, {1200, 30}, {1250, 32}, {1300, 34},
      {1400, 36}, {1450, 38}, {1500, 40}, {1550, 42}, {1600, 43}, {1650, 46}, {1700, 48},
  }};

  // Experience flies to the first.
  Ref<Text> XPLevel;
  Ref<Text> XPValue;
  Ref<Image> FillBar;
  // What has been counted in this level.
  float CurrentXP = 0;

  // The player has reached the highest level.
  static bool AtingiuMaxXP();
  static int MaxXPThisLevel();
  static int MaxXPPreviousLevel();

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowMaximum();
  void LevelUp();

  bool showsMaximum_ = false;
};

}  // namespace game
