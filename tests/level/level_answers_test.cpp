/*
 * Takes one session through the start of a level, a swap, a win and a loss, and checks that the
 * sound of each step was played. The steps run in the table's order and build on each other: the
 * swap needs the board that the first step started, and the last step goes on from the results of
 * the win.
 */
#include <functional>

#include "autoplay/move_choice.h"
#include "board/board_tab.h"
#include "level/played_level.h"

namespace game {
namespace {

// Each turn that a level takes is heard.
class LevelAnswers : public PlayedLevel {
 protected:
  struct Moment {
    const char* What;
    std::function<void()> Do;
    const char* Sound;
  };

  bool Heard(std::string_view sound) { return Game.Host().Speakers.TimesPlayed(sound) > 0; }
  void MakeAMove() {
    Game.Wait(2);
    // The fixed seed makes the chosen move the same on each run.
    platform::Random random(1);
    const std::optional<Move> move = ChooseMove(BoardView(*Board::board), random);
    if (!move) throw Stuck("no move");
    const auto point = [this](Place place) {
      return Game.PointOf(Board::board->BoardTabinColunaLinha(place.x, place.y)->Owner());
    };
    Game.Drag(point(move->From), point(move->To), 0.1f);
  }
};

TEST_F(LevelAnswers, EveryTurnIsHeard) {
  const Moment moments[] = {
      {"a level begins", [this] { Start(9); }, "sfx-frame-show"},
      {"two pieces swap", [this] { MakeAMove(); }, "sfx_token_swap"},
      {"it is won", [this] { Win(); }, "sfx_level_won"},
      {"the next runs out of moves",
       [this] {
         Continue();
         AwaitFarm();
         Start(9);
         UseUpMoves();
       },
       "sfx_level_lost"},
  };
  for (const Moment& moment : moments) {
    // Forgetting what was played before means that a sound from an earlier step cannot satisfy
    // this one.
    Game.Host().Speakers.ForgetPlayed();
    moment.Do();
    Game.Wait(3);
    EXPECT_TRUE(Heard(moment.Sound)) << moment.What << " without " << moment.Sound;
  }
}

}  // namespace
}  // namespace game
