/*
 * Drives a game session with weighted random input until a given amount of played time has passed.
 * Each round of PlayAtRandom ticks the scene clock, lets Monkey make one gesture and perhaps wait,
 * and then looks for logged errors, negative balances and a quit. Gestures take their targets from
 * live state, such as objects with a press handler, farm items or board cells, and fall back to a
 * random point of the screen. Monkey keeps references to the session and the random source, so
 * both must outlive it.
 */
#include "autoplay/monkey.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/board.h"
#include "board/board_tab.h"
#include "core/main.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "level/level_ui.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/pointer.h"
#include "player/farm_hand.h"

namespace game {
namespace {

constexpr std::array kKeys{"Escape", "Return", "Space", "Left", "Right"};

class Monkey {
 public:
  Monkey(Session& session, Random& random) : session_(session), random_(random) {}

  void Act() {
    // One number from 0 to 99 picks the gesture, so the width of each range is its chance in
    // percent: 0 to 29 taps a control, 30 to 39 aims, 55 to 71 drags from a control.
    const int choice = random_.Int(0, 100);
    if (choice < 30) {
      session_.Tap(OnSomeControl());
    } else if (choice < 40) {
      Aim();
    } else if (choice < 55) {
      session_.Tap(Anywhere());
    } else if (choice < 72) {
      session_.Drag(OnSomeControl(), Anywhere(), random_.Float(0, 0.6f));
    } else if (choice < 90) {
      const Vec2 from = Anywhere();
      session_.Drag(from, from + Vec2(random_.Float(-120, 120), random_.Float(-120, 120)), random_.Float(0, 0.3f));
    } else if (choice < 93) {
      // What comes next interrupts this press.
      session_.MoveTo(OnSomeControl());
      session_.Press();
    } else if (choice < 96) {
      session_.Wheel(random_.Float(-3, 3));
    } else if (choice < 98) {
      Pinch();
    } else {
      session_.Key(kKeys[random_.Int(0, kKeys.size())]);
    }
    // One time in three there is a pause of up to 1.2 seconds; otherwise the next gesture follows
    // at once.
    session_.Wait(random_.Int(0, 3) == 0 ? random_.Float(0, 1.2f) : 0);
  }

 private:
  Vec2 Anywhere() { return ScreenSize() * Vec2(random_.Float(0, 1), random_.Float(0, 1)); }

  Vec2 OnSomeControl() {
    std::vector<const Object*> controls;
    // The predicate answers false for each object, so the search never settles on one and goes on
    // collecting matches.
    FindObjectWhere([&controls](const Object* object) {
      if (object->Size() != Vec2(0) && object->Get<PressHandler>()) controls.push_back(object);
      return false;
    });
    // Up to eight picks, repeats possible. With no controls, or none of the picks within reach,
    // the point is a random one.
    for (int attempt = 0; attempt < 8 && !controls.empty(); ++attempt) {
      const Object* control = controls[random_.Int(0, static_cast<int>(controls.size()))];
      if (session_.CanReach(control)) return session_.PointOf(control);
    }
    return Anywhere();
  }

  // Random taps alone would seldom get past the farm: a person also taps what lies on it, and swaps pieces.
  void Aim() {
    if (const std::optional<std::pair<Vec2, Vec2>> swap = SomeSwap()) {
      session_.Drag(swap->first, swap->second, random_.Float(0.05f, 0.3f));
    } else if (Farm::instance && Farm::instance->IsLive() && !FarmItem::ItemsList.empty()) {
      const FarmItem* item = FarmItem::ItemsList[random_.Int(0, static_cast<int>(FarmItem::ItemsList.size()))];
      const Vec2 point = farm_hand::PointOf(item);
      // The clamp leaves a point unchanged only when it lies on the screen, so an item outside the
      // view gets a random tap instead.
      session_.Tap(glm::clamp(point, Vec2(0), ScreenSize()) == point ? point : Anywhere());
    } else {
      session_.Tap(OnSomeControl());
    }
  }

  // Two neighbouring cells of a board that is being played, if there is one.
  std::optional<std::pair<Vec2, Vec2>> SomeSwap() {
    const Board* board = Board::board;
    if (!LevelUI::instance || !LevelUI::instance->IsLive() || !board || board->Status != BoardStatus::bsPlaying ||
        board->Tabs.empty())
      return std::nullopt;
    const BoardTab* from = board->Tabs[random_.Int(0, static_cast<int>(board->Tabs.size()))];
    // Int leaves out its upper bound, so this is -1 or 1; the next draw picks the axis.
    const int way = random_.Int(0, 2) * 2 - 1;
    const BoardTab* to = random_.Int(0, 2) == 0 ? from->Neighbour(way, 0) : from->Neighbour(0, way);
    if (!from->Visible() || !to || !to->Visible()) return std::nullopt;
    const auto point = [board](const BoardTab* cell) {
      return Vec2(board->BoardCamera->WorldToScreen(cell->Owner()->Position()));
    };
    return std::pair{point(from), point(to)};
  }

  void Pinch() {
    using Kind = InputEvent::Kind;
    for (const Kind kind : {Kind::FingerDown, Kind::FingerMove, Kind::FingerMove, Kind::FingerUp}) {
      // Both fingers send the same kind of event before the frame runs, each at a fresh random
      // position.
      for (const int finger : {1, 2}) session_.Host().Send({.What = kind, .Position = Anywhere(), .Finger = finger});
      session_.Frame();
    }
  }

  Session& session_;
  Random& random_;
};

}  // namespace

bool HasNegativeBalance() {
  const PlayerSaveData& data = PlayerData();
  return data.Gold < 0 || data.Diamonds < 0 || data.FarmSave.Water < 0 ||
         std::ranges::any_of(data.FarmSave.StorageItems, [](const ItemCollected& good) { return good.qtde < 0; });
}

SceneClock PlayAtRandom(Session& session, Random& random, double seconds) {
  Monkey monkey(session, random);
  SceneClock clock;
  for (const double end = session.PlayedSeconds() + seconds; session.PlayedSeconds() < end;) {
    // Ticking before the gesture counts the time it takes to the screen on which it began.
    clock.Tick(session.PlayedSeconds());
    monkey.Act();
    if (session.Errors() > 0) throw Stuck("an error was logged");
    if (HasNegativeBalance()) throw Stuck("a balance is negative");
    if (session.QuitRequested()) session.Restart();
  }
  // Without this last tick the time since the final round began would go uncounted.
  clock.Tick(session.PlayedSeconds());
  return clock;
}

}  // namespace game
