/*
 * Moves a displayed count towards the saved experience in each frame and draws the number and the
 * bar from it. The level-up is tested on the displayed count, so the bar is seen to fill first.
 * Once the level lies beyond the table, ShowMaximum takes over.
 */
#include "progression/xp_bar.h"

#include <algorithm>
#include <cmath>

#include "core/dialog.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "farm/farm.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "progression/farm_level_up.h"
#include "progression/farm_tutorial.h"

namespace game {

namespace {

constexpr float kPointsPerSecond = 100;

// Level 1 reads the first row, 60, and level 21 the last, 1700. Level 22 has no row and gets 9999,
// and levels below 1 count as 1.
int XPToLeave(int level) {
  return level <= std::ssize(XPBar::XPConfig) ? XPBar::XPConfig[std::max(level, 1) - 1].XP : 9999;
}

// The main object's dialogs are drawn over the farm's: a level-up would open behind one, and yet take the keys.
bool IsFarmCovered() {
  return std::ranges::any_of(Dialogs::Modals,
                             [](const Dialog* open) { return open && open->Owner()->IsBelow(Main::main->Owner()); });
}

bool CanCelebrate() {
  return !Farm::instance->FarmLevelUp->Owner()->ActiveSelf() && !FarmTutorial::instance->IsLineActive() &&
         !Farm::instance->IsHandingOver() && !IsFarmCovered();
}

}  // namespace

bool XPBar::AtingiuMaxXP() { return PlayerData().XPLevel > std::ssize(XPConfig); }

int XPBar::MaxXPThisLevel() { return XPToLeave(PlayerData().XPLevel); }

int XPBar::MaxXPPreviousLevel() { return PlayerData().XPLevel < 2 ? 0 : XPToLeave(PlayerData().XPLevel - 1); }

void XPBar::OnStart() { CurrentXP = static_cast<float>(PlayerData().XP); }

void XPBar::OnUpdate() {
  PlayerSaveData& data = PlayerData();
  data.XPLevel = std::max(data.XPLevel, 1);
  CurrentXP = std::min(CurrentXP + kPointsPerSecond * DeltaTime(), static_cast<float>(data.XP));
  if (AtingiuMaxXP()) return ShowMaximum();

  const auto threshold = static_cast<float>(MaxXPThisLevel());
  // While CanCelebrate refuses, the bar stays full here and the test below is repeated in the next
  // frame.
  CurrentXP = std::min(CurrentXP, threshold);
  XPLevel->Set(std::to_string(data.XPLevel));
  XPValue->Set(Format("{0}/{1}", std::lrint(CurrentXP), MaxXPThisLevel()));
  FillBar->FillAmount = CurrentXP / threshold;
  if (CurrentXP >= threshold && CanCelebrate()) LevelUp();
}

void XPBar::ShowMaximum() {
  // The exchange lets the texts and the fade be set once, though this is called in every frame.
  if (std::exchange(showsMaximum_, true)) return;
  XPValue->Set(Format("{0}/{0}", XPConfig.back().XP));
  tween::Fade(XPValue.Get(), 0, 1);
  XPLevel->SetTerm("maxtitle");
  FillBar->FillAmount = 1;
}

void XPBar::LevelUp() {
  CurrentXP = 0;
  // The surplus is kept: 75 points at level 1 leave 15 for level 2. This must come before the
  // level is raised, since MaxXPThisLevel reads the current level.
  PlayerData().XP -= MaxXPThisLevel();
  Farm::instance->FarmLevelUp->Show(++PlayerData().XPLevel);
  PlaySound("sfx_achievementunlocked");
}

}  // namespace game
