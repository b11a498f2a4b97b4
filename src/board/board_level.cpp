/*
 * Carries a level from its opening fade to its result. Status names the phase, and
 * LastMovementTickCount measures calm: code that sets something in motion lowers it, which puts
 * off the end. JustCompletedEvents freezes the figures and clears leftover layers, FinishWhenCalm
 * sets off the remaining power-ups and waits for rest, and LevelCompleted then fades the board and
 * shows the dialog. Skip reaches the same events without play.
 */
#include "board/board.h"
#include "board/board_camera.h"
#include "board/board_tab.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "editor/fire_base_log.h"
#include "level/form_level_completed.h"
#include "level/level_tutorial.h"
#include "level/level_ui.h"
#include "platform/animation/particles.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "services/analytics.h"
#include "tokens/bonus_power_up.h"
#include "tokens/score_effect.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr int kScorePerMoveLeft = 500;

// The fades spread like a wave from a column's cell in row 7.
float WaveDelay(const BoardTab* cell, int fromColumn) {
  // In seconds: from column 1, a cell in column 4, row 3 is 3 columns and 4 rows away, so its
  // distance is 5 and its delay 0.5.
  return glm::distance(Vec2(cell->Coluna, cell->Linha), Vec2(fromColumn, 7)) / 10;
}

struct Bonus {
  TipoToken Kind;
  std::string_view Picture;
};
// Dynamite is listed twice, so an even pick gives it two times in four, and the other two once
// each.
constexpr Bonus kBonuses[] = {{TipoToken::BoardPowerUp_Dynamite, "dynamite"},
                              {TipoToken::BoardPowerUp_Dynamite, "dynamite"},
                              {TipoToken::BoardPowerUp_TNTBarrel, "tnt_barrel_vertical"},
                              {TipoToken::BoardPowerUp_Bomb, "bomb"}};

}  // namespace

void Board::PrepareForFadeIn() {
  for (BoardTab* cell : Tabs) cell->PrepareForFadeIn();
  // A fade still running would go on writing the alpha and overrule the zero below, so it is
  // stopped first.
  tween::Kill(WaterSourceSprite);
  WaterSourceSprite->Color.a = 0;
}

void Board::FadeIn(Action onComplete) {
  BoardCamera->SetEnabled(true);
  for (BoardTab* cell : Tabs) cell->FadeIn(WaveDelay(cell, 1), 0.3f);
  // onComplete is called after the delay of the last cell in Tabs. The empty test is needed
  // because back() on an empty list is undefined.
  StartRoutine(AnimateFadeIn(Tabs.empty() ? 0 : WaveDelay(Tabs.back(), 1), std::move(onComplete)));
  if (!Info->WaterSource) return;
  auto* spray = WaterSourceSprite->Owner()->SetActive(true)->GetInChildren<ParticleSystem>();
  // The spray waits until the source's picture has finished its fade of one second.
  tween::Fade(WaterSourceSprite, 1, 1).OnComplete({spray, &ParticleSystem::Play});
}

// The action is taken by value, so it lives in the coroutine and outlasts the caller's during the
// wait.
Routine Board::AnimateFadeIn(float seconds, Action onComplete) {
  co_await Seconds(seconds);
  onComplete();
}

void Board::StartGame() {
  Status = BoardStatus::bsPlaying;
  PlaySound("sfx-frame-show");
}

void Board::FadeOut() {
  Status = BoardStatus::bsNotCompleted;
  EndSequences();
  // This wave starts from column 14, the side opposite to FadeIn's, which starts from column 1.
  for (BoardTab* cell : Tabs) cell->FadeOut(WaveDelay(cell, kBoardColumns));
  WaterSourceSprite->Owner()->GetInChildren<ParticleSystem>()->Stop();
  tween::Kill(WaterSourceSprite);
  tween::Fade(WaterSourceSprite, 0, 0.3f).SetDelay(1.3f);
}

void Board::JustCompletedEvents() {
  // Keeps the move count as it is now, since the bonus routine counts Movements up to the limit.
  // Analytics is sent this copy. With a limit of 30 and 23 moves made, 7 are left.
  Statistics.MovementsOnLevelCompleted = Statistics.Movements;
  Statistics.MovementsLeftOnLevelCompleted = Info->MovementsLimit - Statistics.Movements;
  // The cast drops the fraction: 75.9 s is stored as 75, and a limit of 120 then leaves 45.
  Statistics.TimeOnLevelCompleted = static_cast<int>(Statistics.TimePlaying);
  Statistics.TimeLeftOnLevelCompleted = Info->TimeLimit - Statistics.TimeOnLevelCompleted;
  KeyLocked.fill(false);
  CreateBorders();
  for (BoardTab* cell : Tabs) {
    const bool layered = cell->GoldTile > 0 || cell->BlockWater;
    const bool earth = cell->Kind() == TipoToken::Earth || cell->Kind() == TipoToken::EarthGoldNugget;
    if (layered) cell->KillSpecialTokenIfPossible();
    if (earth) cell->QuebraSeTiverAlgo(0);
    // Pushes the calm count well below FinishWhenCalm's thresholds, to give what breaks here time
    // to play out.
    if (layered || earth) LastMovementTickCount = -4;
  }
  for (BoardObjective& order : Objectives->Orders) order.CompleteOrder();
}

void Board::FinishWhenCalm() {
  // There are two thresholds. From 0.5 on, leftover power-ups are set off, and each one puts the
  // count back to -1. The level therefore closes only after the count has climbed to 1 without
  // another going off, and with no dialog open.
  if (LastMovementTickCount < 0.5f) return;
  if (game::BoardCamera::instance) game::BoardCamera::instance->AcabaZoom();
  StartRoutine(ExplodePowerUpsFinais());
  if (LastMovementTickCount < 1 || Dialogs::IsThereAnyVisible()) return;
  LevelTutorial& help = *LevelInterface->LevelTutorial;
  help.PlayingTickCount = help.LastHelpTickCount = 0;
  help.CheckHelp();
  LevelCompleted();
}

Routine Board::ExplodePowerUpsFinais() {
  // NOLINTNEXTLINE(modernize-loop-convert): it waits between cells, and an index survives a rebuilt board.
  for (std::size_t index = 0; index < Tabs.size(); ++index) {
    Token* token = Tabs[index]->Token;
    // FinishWhenCalm can start several sweeps over the same cells, so a token already dying is
    // passed over and not hit twice.
    if (!token || !IsPowerUp(token->Info.TipoToken) || token->IsBlocked() || token->Morrendo) continue;
    token->Mata(1, true, true, 0);
    LastMovementTickCount = -1;
    co_await Seconds(0.05f);
  }
}

void Board::LevelCompleted() {
  FadeOut();
  // Must follow FadeOut, which sets bsNotCompleted; in the other order a won level would end up as
  // not completed.
  Status = BoardStatus::bsCompleted;
  PlaySound("sfx-frame-show", 1, 1, 2);
  LevelInterface->HideInterface(true);
  Dialogs::ShowDialog(LevelInterface->formLevelCompleted->Owner()->Get<Dialog>(), 1.5f, ShowDialogEffect::Fade);
  if (Main::main->Config.LogLevelsInfo) Main::main->StartRoutine(FireBaseLog::Instance().Log(*this));
  Analytics::LevelComplete(PlayerData().CurrentOrder, Statistics.MovementsOnLevelCompleted, Statistics.Score);
}

void Board::Skip() {
  Statistics.Skipped = true;
  Status = BoardStatus::bsCompletedWaitFinish;
  StartRoutine(RepeatCompletedEvents());
}

// A board that was not played has layers under layers, and earth that takes two hits.
Routine Board::RepeatCompletedEvents() {
  // Counting the run before the loop, the events happen four times: at 0, 0.5, 1 and 2 seconds.
  static constexpr float kPauses[] = {0.5f, 0.5f, 1};
  JustCompletedEvents();
  for (const float pause : kPauses) {
    co_await Seconds(pause);
    JustCompletedEvents();
  }
}

Routine Board::GenerateBonusPowerUpFromRemainingMovesLevelCompleted() {
  const Vec3 movesPanel = LevelInterface->MovesBar->Position();
  if (!Statistics.BoughtExtraMoves) {
    // Worked out before the loop uses the moves up: 30 allowed and 23 made give 7 x 500 = 3500.
    // After extra moves were bought no score is given here, but the loop still hands out
    // power-ups.
    ScoreEffect::Spawn(static_cast<float>((Info->MovementsLimit - Statistics.Movements) * kScorePerMoveLeft),
                       movesPanel, 1, false);
  }
  while (Statistics.Movements < Info->MovementsLimit) {
    // Counted before a token is looked for, so the loop still ends when RandomToken() keeps
    // finding none.
    ++Statistics.Movements;
    // Reset on each round, so that the board does not pass for calm while icons are on their way.
    LastMovementTickCount = 0;
    Token* token = RandomToken();
    if (!token) continue;
    token->Blocked = TokenBlockedReason::BonusPowerUp;
    const Bonus& bonus = kBonuses[RandomInt(0, std::ssize(kBonuses))];
    Object* icon = Items->Spawn("BonusPowerUp", {.Position = movesPanel});
    icon->GetInChildren<SpriteRenderer>()->Sprite = SpriteNamed(bonus.Picture);
    icon->Get<BonusPowerUp>()->Animate(token, bonus.Kind);
    co_await Seconds(0.15f);
  }
  LastMovementTickCount = 0;
  co_await Seconds(1);
}

}  // namespace game
