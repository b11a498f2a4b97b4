#pragma once

#include "core/prelude.h"

namespace game {

class Dialog;
class formBuyPowerUp;
class formLevelCompleted;
class frameBook;
class HintArrow;
class Level;
class LevelGoals;
class LevelTutorial;
class PowerUpUnlocked;

// The level screen, which is switched on and off beside the farm. It runs the start sequence, shows the limits, makes
// the offer when they run out, and leads back to the farm. Coins found in a level are kept only when it is won.
class LevelUI : public Component {
 public:
  inline static Ref<LevelUI> instance;

  // It starts the current order by itself, as for the editor's play-test.
  bool AutoStart = false;
  Ref<game::Level> Level;
  Ref<Camera> CameraInterface;
  Ref<Camera> CameraBackground;
  Ref<game::LevelTutorial> LevelTutorial;
  // The three bars rest at the anchored position zero, and slide off the screen from there.
  Ref<Object> TopBar, OrderBar, BottomBar;
  Ref<Object> btRestartLevel, btRestartOrder;
  Ref<Object> PanelOrder, PanelWater;
  Ref<game::LevelGoals> LevelGoals;
  Ref<Object> MovesBar, TimeBar;
  Ref<Text> LevelStartText, LevelStartTextWater;
  // The title panel. The board waits while its object is active.
  Ref<CanvasGroup> LevelStartCanvasGroup;
  Ref<game::frameBook> frameBook;
  Ref<game::formLevelCompleted> formLevelCompleted;
  Ref<Dialog> formMenu, formNoMovesLeft, formTimeOver;
  Ref<game::formBuyPowerUp> formBuyPowerUp;
  Ref<PowerUpUnlocked> formPowerUpUnlocked;
  Ref<Text> labelLevel, labelCoin;
  Ref<Text> MovementsLeftLabel, TimeLeftLabel;
  Ref<Text> labelNoValidMoves;
  Ref<game::HintArrow> HintArrow;
  Ref<Animator> HintArrowPowerUp;

  // From the end of the start sequence until the moves or the time run out.
  bool Playing = false;
  bool PlayingWaterLevel = false;
  int GoldOnLevelStart = 0;
  // The level is not won yet, so leaving puts the coins back to GoldOnLevelStart.
  bool NeedResetGold = true;

  // Takes back the last attempt's coins and starts the level again.
  void StartNow();
  void RestartLevel();
  // Runs the start sequence, in place of one that is still running.
  void ShowLevelStart();
  void HideInterface(bool animate);
  // Fades the board in.
  void FadeIn();
  void Show() { FadeIn(); }
  // A piece is still flying to the goals panel.
  bool CollectingObjetive() const;
  // Gives an unwon level up, and its coins with it.
  void LeaveLevel();
  void BackToFarm();
  void FadeOutWaterSource(float seconds);

  void Menu();
  void Options();
  void QuitGame();
  void MainMenu();
  void ShowBook();
  void ShowInAppStore();
  void ShakeLabelGold();
  // Where the coin label is while its bar is in view.
  Vec3 CoinCounterPosition() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnQuit() override;

 private:
  Routine AnimateLevelStart();
  void EndAttempt();
  void TakeBackUnwonCoins();
  void FinishWayBack();
  void UpdateLimitLabels();
  void CheckLimits();

  RoutineHandle startSequence_;
  // The restart or the departure that is about to happen.
  Tween pending_;
};

}  // namespace game
