/*
 * Runs the screen of a level: its bars, its opening sequence, and the ways out by restart, leaving
 * or return to the farm. Each way out goes through EndAttempt first, then puts the bars away and
 * leaves its last step in pending_, which holds one delayed call at a time. Coins are guarded by a
 * snapshot taken on enabling, which is restored on disabling or quitting while NeedResetGold is
 * set. StartNow loads the level, and ShowLevelStart plays the opening that ends in StartGame.
 */
#include "level/level_ui.h"

#include <utility>
#include "board/board.h"
#include "board/board_save_load.h"
#include "core/dialogs.h"
#include "core/interface_options.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "core/sorting.h"
#include "economy/form_shop.h"
#include "farm/farm.h"
#include "level/hint_arrow.h"
#include "level/level.h"
#include "level/level_flight.h"
#include "level/level_goals.h"
#include "level/level_item_found.h"
#include "level/level_tutorial.h"
#include "level/objective_sprite_effect.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/text/text_animation.h"
#include "platform/ui/canvas.h"
#include "progression/frame_book.h"

namespace game {
namespace {

// Where the bars wait, clear of the widest screen.
constexpr Vec2 kTopBarHidden{0, 260};
constexpr Vec2 kOrderBarHidden{-640, 0};
constexpr Vec2 kBottomBarHidden{0, -180};

constexpr float kRestartSeconds = 2;
constexpr float kLeaveSeconds = 1;
constexpr float kWayBackSeconds = 2;
constexpr float kAboveEverything = 100;

// The resting place of each bar is (0, 0), which CoinCounterPosition relies on.
void SlideIn(Object* bar, float delay) { tween::AnchoredMove(bar, {0, 0}, 2).SetDelay(delay).SetEase(Ease::OutSine); }

// The nugget coins and the reward coins of the attempt, each only once.
void TakeBackNuggets() { PlayerData().Gold -= std::exchange(Board::board->Statistics.CoinsToResetIfRestartLevel, 0); }
void TakeBackRewards() { PlayerData().Gold -= std::exchange(Board::board->Statistics.Gold, 0); }

}  // namespace

void LevelUI::OnCreate() {
  instance = this;
  CameraInterface = Main::main->InterfaceCamera;
}

void LevelUI::OnEnable() {
  Dialogs::CloseModals();
  // The amount to go back to if the level is left with NeedResetGold still set.
  GoldOnLevelStart = PlayerData().Gold;
  NeedResetGold = true;
  HideInterface(false);
  // Kept in pending_ so that disabling the screen within the tenth of a second cancels the start.
  if (AutoStart) pending_ = tween::DelayedCall(0.1f, {this, &LevelUI::StartNow});
}

void LevelUI::OnDisable() {
  Playing = false;
  pending_.Kill();
  TakeBackUnwonCoins();
}

void LevelUI::OnQuit() { TakeBackUnwonCoins(); }

void LevelUI::TakeBackUnwonCoins() {
  // Main may already be gone at shutdown. The flag is cleared before the coins are restored, so
  // quitting and then being disabled restores and saves only once.
  if (!NeedResetGold || !Main::main) return;
  NeedResetGold = false;
  PlayerData().Gold = GoldOnLevelStart;
  Main::main->SaveNow();
}

void LevelUI::StartNow() {
  // The fading board may have found more since the restart was asked for.
  EndAttempt();
  TakeBackNuggets();
  TakeBackRewards();
  Level->StartLevel(PlayingWaterLevel);
}

// Stops whatever of this attempt could still act on the next one.
void LevelUI::EndAttempt() {
  Playing = false;
  // The opening sequence ends by calling StartGame, which would otherwise still happen after the
  // player had chosen to leave.
  startSequence_.Stop();
  pending_.Kill();
  LevelStartCanvasGroup->Owner()->SetActive(false);
  // Help is switched off before its highlights are cleared, and stays off until the next opening
  // has finished.
  LevelTutorial->CanShowHelp = false;
  LevelTutorial->ClearHighlights();
  HintArrow->Hide();
  HintArrowPowerUp->Owner()->SetActive(false);
  LevelFlight::EndAll();
  Board::board->EndSequences();
}

// Fades everything out and starts again after two seconds. Nuggets are taken back at once, and
// StartNow takes back whatever has been added since, together with the rewards.
void LevelUI::RestartLevel() {
  EndAttempt();
  TakeBackNuggets();
  FadeOutWaterSource(0.5f);
  HideInterface(true);
  Dialogs::CloseModals();
  Board::board->FadeOut();
  // Input is blocked for as long as the delayed start is pending, so nothing can be pressed on the
  // fading level.
  Main::main->SetBlockedUITickCount(kRestartSeconds);
  pending_ = tween::DelayedCall(kRestartSeconds, {this, &LevelUI::StartNow});
}

// Like a restart, but shorter, and it ends in Abandon. No coins are taken back here.
void LevelUI::LeaveLevel() {
  EndAttempt();
  FadeOutWaterSource(0.5f);
  HideInterface(true);
  Dialogs::CloseModals();
  Board::board->FadeOut();
  // The block outlasts the delay by a tenth of a second, so no press can slip in before Abandon
  // runs.
  Main::main->SetBlockedUITickCount(kLeaveSeconds + 0.1f);
  pending_ = tween::DelayedCall(kLeaveSeconds, {Level.Get(), &game::Level::Abandon});
}

void LevelUI::FadeOutWaterSource(float seconds) {
  SpriteRenderer* source = Board::board->WaterSourceSprite;
  // A source that isn't in the scene has nothing to fade and no drops to stop.
  if (!source->Owner()->ActiveInScene()) return;
  tween::Kill(source);
  tween::Fade(source, 0, seconds);
  if (auto* drops = source->Owner()->GetInChildren<ParticleSystem>()) drops->Stop();
}

// The farm is switched on underneath straight away, while the level's background stays in front
// and fades for two seconds. The bars are moved off without animation, unlike in a restart.
void LevelUI::BackToFarm() {
  EndAttempt();
  // Before the farm shows its coin counter, or saves.
  TakeBackUnwonCoins();
  // The farm may read another level's header, which replaces the goals.
  LevelGoals->Clear();
  Dialogs::CloseModals();
  HideInterface(false);
  Board::board->BoardCamera->SetEnabled(false);
  Farm::instance->Owner()->SetActive(true);
  // A level started from the farm meanwhile would be cleared with this one.
  Main::main->SetBlockedUITickCount(kWayBackSeconds + 0.1f);
  // Puts the background in front of the farm as a curtain. FinishWayBack must set the depth back,
  // or the next level's background would cover its board.
  CameraBackground->Depth = kAboveEverything;
  for (SpriteRenderer* picture : CameraBackground->Owner()->GetAllInChildren<SpriteRenderer>())
    tween::Fade(picture, 0, kWayBackSeconds);
  pending_ = tween::After(kWayBackSeconds, {this, &LevelUI::FinishWayBack});
}

// Runs when the background has faded, so unloading it can't be seen. Switching this object off
// comes last, since that calls OnDisable.
void LevelUI::FinishWayBack() {
  CameraBackground->Depth = camera_depth::kLevelBackground;
  Board::board->UnloadBackground();
  BoardSaveLoad::Instance().ClearCurrentBoard();
  Board::board->Status = BoardStatus::bsShowing;
  Owner()->SetActive(false);
}

// A second call replaces the sequence under way, so StartGame isn't reached twice.
void LevelUI::ShowLevelStart() {
  startSequence_.Stop();
  startSequence_ = StartRoutine(AnimateLevelStart());
}

// The bars slide in from half a second on, the title plays at 1 second, the board is shuffled at
// 3.5, and play begins at 4.
Routine LevelUI::AnimateLevelStart() {
  const bool water = Board::board->Info->Water;
  const int order = PlayerData().CurrentOrder;
  const Ref<Text> title = water ? LevelStartTextWater : LevelStartText;
  // Puts the bars outside the screen at once, so that the slides below have somewhere to start
  // from.
  HideInterface(false);
  SlideIn(TopBar, 1);
  SlideIn(OrderBar, 0.5f);
  SlideIn(BottomBar, 1);
  labelLevel->Set(std::to_string(order));
  LevelStartText->Set(Format(Translate("levelstart"), order));
  // Both titles are hidden because an opening that was cut short may have left either one showing.
  LevelStartText->Owner()->SetActive(false);
  LevelStartTextWater->Owner()->SetActive(false);
  PanelWater->SetActive(water);
  btRestartLevel->SetActive(water);
  PanelOrder->SetActive(!water);
  btRestartOrder->SetActive(!water);
  LevelTutorial->CanShowHelp = false;
  // A fade left from an earlier opening would fight the new one over the same alpha.
  tween::Kill(LevelStartCanvasGroup);
  LevelStartCanvasGroup->Alpha = 0;
  LevelStartCanvasGroup->Owner()->SetActive(true);
  tween::Fade(LevelStartCanvasGroup, 1, 0.5f).SetDelay(1);
  co_await Seconds(1);

  title->Owner()->SetActive(true)->Get<TextAnimation>()->Play(0);
  Main::main->SetBlockedUITickCount(2);
  co_await Seconds(2.5f);

  tween::Fade(LevelStartCanvasGroup, 0, 0.5f);
  // Done before Show and StartGame, so that play begins on the shuffled board.
  for (int pass = 0; pass < 5; ++pass) Board::board->ShuffleUntilNoMoreMatchs();
  Show();
  co_await Seconds(0.5f);

  // The half second just waited is the length of the fade, so the group is switched off once it
  // can't be seen.
  LevelStartCanvasGroup->Owner()->SetActive(false);
  title->Owner()->SetActive(false);
  Playing = true;
  LevelTutorial->CanShowHelp = true;
  Board::board->StartGame();
}

void LevelUI::HideInterface(bool animate) {
  const std::pair<Object*, Vec2> bars[] = {
      {TopBar, kTopBarHidden}, {OrderBar, kOrderBarHidden}, {BottomBar, kBottomBarHidden}};
  for (const auto& [bar, hidden] : bars) {
    // A slide still running, or waiting out its delay, would otherwise bring the bar back in.
    tween::Kill(bar);
    if (animate) {
      tween::AnchoredMove(bar, hidden, 1).SetEase(Ease::InSine);
    } else {
      bar->SetAnchoredPosition(hidden);
    }
  }
}

void LevelUI::FadeIn() { Board::board->FadeIn({}); }

// True while an item or an objective effect is still in the air, when the goals' counts may not be
// final.
bool LevelUI::CollectingObjetive() const {
  return LevelItemFound::TotalAnimating > 0 || ObjectiveSpriteEffect::TotalAnimating > 0;
}

void LevelUI::Menu() { Dialogs::ShowDialog(formMenu->Owner()); }

void LevelUI::Options() {
  Main::main->formOptions->Owner()->Get<interfaceOptions>()->LevelUI = this;
  Dialogs::ShowDialog(Main::main->formOptions->Owner());
}

void LevelUI::QuitGame() { Dialogs::ShowDialog(Main::main->formQuitGame->Owner()); }

void LevelUI::MainMenu() { LoadingScreen::LoadLevel("mainmenu"); }

void LevelUI::ShowBook() {
  PlayerData().ActiveBookPageIndex = 0;
  frameBook->ShowBook(false);
}

void LevelUI::ShowInAppStore() { Dialogs::ShowDialog(Main::main->formShop->Owner()); }

Vec3 LevelUI::CoinCounterPosition() const {
  // Takes off the bar's present offset, which gives the place the counter has when the bar is at
  // rest. While the bar waits at (0, 260), the result is 260 lower than the label, so coins fly to
  // where it will be.
  return labelCoin->Owner()->Position() - Vec3(TopBar->AnchoredPosition(), 0);
}

void LevelUI::ShakeLabelGold() {
  // Ends an earlier shake first, so coins in quick succession don't start from a stretched label
  // and leave it that way.
  tween::Complete(labelCoin->Owner());
  // The two loops are one stretch and one return, 0.3 seconds each.
  tween::Scale(labelCoin->Owner(), {1, 1.2f, 1}, 0.3f).SetLoops(2, Loop::Yoyo).SetEase(Ease::OutBounce);
}

}  // namespace game
