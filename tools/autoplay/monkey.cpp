#include "autoplay/monkey.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/main.h"
#include "platform/scene/scenes.h"
#include "platform/ui/pointer.h"

namespace game {
namespace {

constexpr std::array kKeys{"Escape", "Return", "Space", "Left", "Right"};

class Monkey {
 public:
  Monkey(Session& session, Random& random) : session_(session), random_(random) {}

  void Act() {
    const int choice = random_.Int(0, 100);
    if (choice < 30) {
      session_.Tap(OnSomeControl());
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
    session_.Wait(random_.Int(0, 3) == 0 ? random_.Float(0, 1.2f) : 0);
  }

 private:
  Vec2 Anywhere() { return ScreenSize() * Vec2(random_.Float(0, 1), random_.Float(0, 1)); }

  Vec2 OnSomeControl() {
    std::vector<const Object*> controls;
    FindObjectWhere([&controls](const Object* object) {
      if (object->Size() != Vec2(0) && object->Get<PressHandler>()) controls.push_back(object);
      return false;
    });
    for (int attempt = 0; attempt < 8 && !controls.empty(); ++attempt) {
      const Object* control = controls[random_.Int(0, static_cast<int>(controls.size()))];
      if (session_.CanReach(control)) return session_.PointOf(control);
    }
    return Anywhere();
  }

  void Pinch() {
    using Kind = InputEvent::Kind;
    for (const Kind kind : {Kind::FingerDown, Kind::FingerMove, Kind::FingerMove, Kind::FingerUp}) {
      for (const int finger : {1, 2}) session_.Host().Send({.What = kind, .Position = Anywhere(), .Finger = finger});
      session_.Frame();
    }
  }

  Session& session_;
  Random& random_;
};

bool HasNegativeBalance() {
  const PlayerSaveData& data = PlayerData();
  return data.Gold < 0 || data.Diamonds < 0 || data.FarmSave.Water < 0 ||
         std::ranges::any_of(data.FarmSave.StorageItems, [](const ItemCollected& good) { return good.qtde < 0; });
}

}  // namespace

void PlayAtRandom(Session& session, Random& random, double seconds) {
  Monkey monkey(session, random);
  for (const double end = session.PlayedSeconds() + seconds; session.PlayedSeconds() < end;) {
    monkey.Act();
    if (session.Errors() > 0) throw Stuck("an error was logged");
    if (HasNegativeBalance()) throw Stuck("a balance is negative");
    if (session.QuitRequested()) session.Restart();
  }
}

}  // namespace game
