/*
 * Picks a move by scoring each one that the board allows. ChooseMove builds one Appraisal of the
 * board as it stands, which gives every open cell a value for being cleared and a value for having
 * its obstacle hit. ValueOf then tries a move on a copy of the board, finds the lines or blasts it
 * makes and adds up the appraised values of the cells they touch. A little random noise decides
 * between moves of nearly equal worth.
 */
#include "autoplay/move_choice.h"

#include <algorithm>
#include <deque>
#include <glm/common.hpp>
#include <vector>

namespace game {
namespace {

constexpr std::array<Place, 4> kSides{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

// One value for each board cell. Values starts at zero throughout, which the sums in Appraisal
// rely on.
template <typename T>
struct Grid {
  std::array<std::array<T, BoardView::kRows>, BoardView::kColumns> Values{};
  T& operator[](Place place) { return Values[place.x][place.y]; }
  const T& operator[](Place place) const { return Values[place.x][place.y]; }
};

std::vector<Place> OpenPlaces(const BoardView& view) {
  std::vector<Place> places;
  for (int column = 0; column < BoardView::kColumns; ++column) {
    for (int row = 0; row < BoardView::kRows; ++row) {
      if (view.At({column, row}).Open) places.emplace_back(column, row);
    }
  }
  return places;
}

// For each cell, the least mud that lies between it and any of the given ones, its own included.
Grid<int> MudFrom(const BoardView& view, bool (*isStart)(const BoardView::Cell&)) {
  Grid<int> mud;
  std::deque<Place> queue;
  for (const Place place : OpenPlaces(view)) {
    // 99 stands for not reached yet, and stays where no way leads to a start. Start cells get 0
    // even when they are muddy themselves.
    mud[place] = isStart(view.At(place)) ? 0 : 99;
    if (mud[place] == 0) queue.push_back(place);
  }
  // A cell joins the queue again whenever a way with less mud is found, and the strict comparison
  // makes this come to an end. From a start through mud, mud and a clear cell the counts are 0, 1,
  // 2, 2.
  for (; !queue.empty(); queue.pop_front()) {
    for (const Place side : kSides) {
      const Place next = queue.front() + side;
      const int through = mud[queue.front()] + (view.At(next).Mud ? 1 : 0);
      if (!view.At(next).Open || through >= mud[next]) continue;
      mud[next] = through;
      queue.push_back(next);
    }
  }
  return mud;
}

// How much the player would like to have each cell's piece hit.
class Appraisal {
 public:
  explicit Appraisal(const BoardView& view) : view_(view) {
    for (const Place place : OpenPlaces(view)) AppraiseCell(place);
    AppraiseMud();
  }

  // Removing the plain tokens there, with the knocks that they give their neighbours.
  float OfClearing(const BoardView& after, const std::vector<Place>& places) const {
    float value = 0;
    for (const Place place : places) {
      const BoardView::Cell& cell = after.At(place);
      // Anything but a free plain token brings only its obstacle value and gives its neighbours no
      // knock.
      if (cell.Kind != TipoToken::Token || cell.Held) {
        value += obstacle_[place];
        continue;
      }
      value += ground_[place] + (after.WantedColours.contains(cell.Colour) ? 10.0f : 1.0f);
      for (const Place side : kSides) {
        // An obstacle next to two cleared tokens is counted twice, once for each. Kinds that need
        // an explosion earn nothing here and count only when they are among the places hit.
        if (!after.At(place + side).Held && !NeedsExplosion(after.At(place + side).Kind))
          value += obstacle_[place + side];
      }
    }
    return value;
  }

  bool IsErrand(TipoToken kind) const { return IsKey(kind) || (kind == TipoToken::AnimalItem && view_.WantsItems); }

 private:
  static bool NeedsExplosion(TipoToken kind) { return kind == TipoToken::Imp || kind == TipoToken::StoneLava; }

  float ObstacleValue(const BoardView::Cell& cell) const {
    // The order matters: a held nugget takes the nugget value here and not the 3 that other held
    // cells get. Zero means that there is no obstacle, which AppraiseCell tests for.
    if (cell.Kind == TipoToken::EarthGoldNugget || IsBigRockPiece(cell.Kind)) return view_.WantsNuggets ? 10 : 3;
    if (cell.Kind == TipoToken::Earth) return view_.WantsNuggets ? 5 : 2;
    if (cell.Kind == TipoToken::Imp) return 14;
    const bool breakable = cell.Held || cell.Kind == TipoToken::Box || cell.Kind == TipoToken::Rock ||
                           cell.Kind == TipoToken::Metal || cell.Kind == TipoToken::StoneLava ||
                           cell.Kind == TipoToken::GoldenCoin;
    return breakable ? 3 : 0;
  }

  void AppraiseCell(Place place) {
    const BoardView::Cell& cell = view_.At(place);
    // Low lines stir more of the board.
    ground_[place] += (cell.Gold ? 3.0f : 0.0f) + 0.15f * static_cast<float>(place.y);
    obstacle_[place] += ObstacleValue(cell);
    if (!IsErrand(cell.Kind)) return;
    // Everything beneath the errand piece in its column gains value. The sums add up, so a cell
    // below two such pieces gains 24.
    for (Place below = place + Place(0, 1); below.y < BoardView::kRows; ++below.y) {
      ground_[below] += 12;
      if (ObstacleValue(view_.At(below)) > 0) obstacle_[below] += 8;
    }
  }

  void AppraiseMud() {
    // A muddy cell on a cheapest way between water and well gets 25, other mud 5. Its own mud is
    // in both counts, hence the -1. With water, mud, mud, well in a row, the first mud has 1 + 2 -
    // 1 = 2, which equals the well's distance of 2.
    const auto fromWater = MudFrom(view_, [](const BoardView::Cell& cell) { return cell.Wet; });
    const auto fromWell = MudFrom(view_, [](const BoardView::Cell& cell) { return cell.Kind == TipoToken::WaterWell; });
    int shortest = 0;
    for (const Place place : OpenPlaces(view_)) {
      if (view_.At(place).Kind == TipoToken::WaterWell) shortest = fromWater[place];
    }
    for (const Place place : OpenPlaces(view_)) {
      if (view_.At(place).Mud) ground_[place] += fromWater[place] + fromWell[place] - 1 == shortest ? 25 : 5;
    }
  }

  const BoardView& view_;
  Grid<float> ground_, obstacle_;
};

// The lines of three or more through a cell.
std::vector<Place> LinesThrough(const BoardView& view, Place place) {
  std::vector<Place> group;
  const int colour = view.At(place).Colour;
  // Without this, neighbouring cells that have no colour would count as a line.
  if (colour < 0) return group;
  for (const Place axis : {Place(1, 0), Place(0, 1)}) {
    std::vector<Place> run;
    for (const int way : {-1, 1}) {
      for (Place next = place + axis * way; view.At(next).Colour == colour; next += axis * way) run.push_back(next);
    }
    // The run leaves out the cell itself, so two others make three. The cell is added once at the
    // end, even when lines on both axes cross there: two to the left and two above give five
    // places.
    if (run.size() >= 2) group.insert(group.end(), run.begin(), run.end());
  }
  if (!group.empty()) group.push_back(place);
  return group;
}

// Expects the power-up to be at the centre in this view, that is, after the swap. Dynamite reaches
// a cross of 5 cells, a bomb a square of 9, and any other kind a diamond of 13, all limited to
// open cells.
std::vector<Place> BlastAround(const BoardView& view, Place centre) {
  const TipoToken kind = view.At(centre).Kind;
  std::vector<Place> hit;
  for (const Place place : OpenPlaces(view)) {
    const Place apart = glm::abs(place - centre);
    const bool reached = kind == TipoToken::BoardPowerUp_Dynamite ? apart.x + apart.y <= 1
                         : kind == TipoToken::BoardPowerUp_Bomb   ? std::max(apart.x, apart.y) <= 1
                                                                  : apart.x + apart.y <= 2;
    if (reached) hit.push_back(place);
  }
  return hit;
}

// Nothing for a move that the game would refuse.
std::optional<float> ValueOf(const BoardView& before, const Appraisal& appraisal, Move move) {
  // Setting a power-up off costs no move, so it always comes first.
  constexpr float kFree = 1000;
  BoardView view = before;
  view.Exchange(move.From, move.To);
  std::optional<float> value;
  for (const Place place : {move.From, move.To}) {
    if (IsPowerUp(view.At(place).Kind)) {
      value = value.value_or(0) + kFree + appraisal.OfClearing(view, BlastAround(view, place));
    } else if (const std::vector<Place> group = LinesThrough(view, place); !group.empty()) {
      // Each piece beyond three adds 14, so a line of four gains 14 and a group of five 28.
      value = value.value_or(0) + appraisal.OfClearing(view, group) + 14.0f * static_cast<float>(group.size() - 3);
    }
    // A double tap has one place only; going on would count its blast twice.
    if (move.From == move.To) break;
  }
  // ChooseMove steps only right or down, so in a vertical move the piece at From goes down and the
  // one at To goes up. An errand piece gains 12 for the first and loses 12 for the second.
  if (value && move.From.y != move.To.y && appraisal.IsErrand(before.At(move.From).Kind)) *value += 12;
  if (value && move.From.y != move.To.y && appraisal.IsErrand(before.At(move.To).Kind)) *value -= 12;
  return value;
}

}  // namespace

std::optional<Move> ChooseMove(const BoardView& view, platform::Random& random) {
  const Appraisal appraisal(view);
  std::optional<Move> best;
  float bestValue = 0;
  for (const Place from : OpenPlaces(view)) {
    // Staying, right and down are enough: left and up would try the same pairs again from the
    // other cell.
    for (const Place step : {Place(0, 0), Place(1, 0), Place(0, 1)}) {
      const Move move{from, from + step};
      if (!view.At(move.From).Movable || !view.At(move.To).Movable) continue;
      if (move.From == move.To && !IsPowerUp(view.At(from).Kind)) continue;
      const std::optional<float> value = ValueOf(view, appraisal, move);
      if (!value) continue;
      // The noise is at most 3, so a move that is better by more than that is never passed over.
      const float felt = *value + random.Float(0, 3);
      // Testing best first lets the first possible move in even when its value is below zero.
      if (best && felt <= bestValue) continue;
      best = move;
      bestValue = felt;
    }
  }
  return best;
}

}  // namespace game
