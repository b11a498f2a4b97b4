/*
 * Lists the texts on screen that something else lies over, by comparing boxes in screen pixels.
 * Each live, non-empty text is tested against the board, if that is drawn in front of the text's
 * camera, and then against the buttons of the power-up bar. It looks at the scene as it stands and
 * runs no frames.
 */
#include "board/board.h"
#include "platform/render/camera.h"
#include "platform/text/text.h"
#include "scenes/board/board_scenes.h"
#include "tokens/level_power_up.h"
#include "tokens/level_power_up_bar.h"
#include "tour/tour.h"

namespace game::tour {
namespace {

bool Meet(const Box& one, const Box& other) { return !one.Intersection(other).Empty(); }

// Where the board can be while its camera draws in front of this one: the largest field with its frame.
std::optional<Box> BoardInFront(const Camera& viewer) {
  const Board* board = Board::board;
  // A camera of equal depth does not count as in front.
  if (!board || !board->Owner()->ActiveInScene() || !board->BoardCamera->IsLive() ||
      board->BoardCamera->Depth <= viewer.Depth) {
    return std::nullopt;
  }
  const Vec2 corner = scenes::kBoardOwnCentre - scenes::kBoardFramedSize / 2.0f;
  const Vec2 opposite = scenes::kBoardOwnCentre + scenes::kBoardFramedSize / 2.0f;
  const Vec2 one(board->BoardCamera->WorldToScreen(board->Owner()->ToWorld({corner, 0})));
  const Vec2 other(board->BoardCamera->WorldToScreen(board->Owner()->ToWorld({opposite, 0})));
  // The projection may swap the corners, so they are sorted again for each axis.
  return Box{glm::min(one, other), glm::max(one, other)};
}

// A text of the power-up bar that lies on one of its buttons, other than the button's own.
bool RunsIntoTheBar(const Session& session, const Object* object, const Box& place) {
  const LevelPowerUpBar* bar = LevelPowerUpBar::instance;
  if (!bar || !bar->Owner()->ActiveInScene() || !object->IsBelow(bar->Owner())) return false;
  return std::ranges::any_of(bar->LevelPowerUpList, [&](const LevelPowerUp* button) {
    // A button's own label is meant to lie on it and is passed over.
    return !object->IsBelow(button->Owner()) && Meet(place, session.BoxOf(button->Owner()));
  });
}

}  // namespace

std::vector<std::string> CoveredTexts(const Session& session) {
  std::vector<std::string> found;
  for (const Text* text : WorldRoot()->GetAllInChildren<Text>()) {
    const Object* object = text->Owner();
    const Camera* camera = CameraOf(object);
    // The camera is checked before the box is asked for, because BoxOf throws for an object that
    // no camera shows.
    if (!text->IsLive() || text->Value().empty() || !camera) continue;
    const Box place = session.BoxOf(object);
    const std::optional<Box> board = BoardInFront(*camera);
    // The board is tested first, so a text under both is listed once, under the board.
    const char* cover = board && Meet(place, *board)             ? "the board"
                        : RunsIntoTheBar(session, object, place) ? "the power-up bar"
                                                                 : nullptr;
    if (cover) found.push_back(fmt::format("{}: under {}: {}", PathOf(object), cover, text->Value()));
  }
  return found;
}

}  // namespace game::tour
