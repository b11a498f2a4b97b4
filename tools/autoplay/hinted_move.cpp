#include "autoplay/hinted_move.h"

#include <limits>

#include "board/board.h"
#include "board/board_tab.h"
#include "board/valid_moviment.h"
#include "level/hint_arrow.h"
#include "platform/render/camera.h"

namespace game {
namespace {

constexpr float kWatchSeconds = 1.1f;

bool IsShowing() { return HintArrow::instance && HintArrow::instance->Owner()->ActiveInScene(); }

// A column and a row; rows count downwards, and the screen's y upwards.
Place StepOf(HintArrowDirection direction) {
  switch (direction) {
    case HintArrowDirection::Left: return {-1, 0};
    case HintArrowDirection::Right: return {1, 0};
    case HintArrowDirection::Up: return {0, -1};
    case HintArrowDirection::Down: return {0, 1};
  }
  return {0, 0};
}

}  // namespace

std::optional<Move> ReadHint(Session& session) {
  if (!IsShowing()) return std::nullopt;
  const Place step = StepOf(HintArrow::instance->Direction);
  const Vec2 onScreen(step.x, -step.y);
  const Camera& camera = *Board::board->BoardCamera;
  // It bobs from the piece to move towards the other; where it comes closest to the first is on it.
  Vec2 nearest(0);
  float least = std::numeric_limits<float>::max();
  for (int frame = 0; frame < RoundToInt(kWatchSeconds * 60) && IsShowing(); ++frame) {
    const Vec2 point(camera.WorldToScreen(HintArrow::instance->Owner()->Position()));
    if (const float along = glm::dot(point, onScreen); along < least) {
      least = along;
      nearest = point;
    }
    session.Frame();
  }
  const BoardTab* from = Board::board->TabAtScreen(nearest);
  if (!from || !from->Neighbour(step.x, step.y)) return std::nullopt;
  const Place place(from->Coluna, from->Linha);
  return Move{place, place + step};
}

}  // namespace game
