/*
 * Takes a popup from the farm's or the board's pool, lets it rise, grow and shrink, and gives it
 * back.
 */
#include "level/spend_popup.h"

#include "platform/scene/pool.h"
#include "platform/text/text.h"

namespace game {
namespace {

// It faces the farm's camera.
constexpr Vec3 kFarmAngles{30, 45, 0};

Pool* PoolOf(bool farm) { return Pool::Named(farm ? "Farm" : "BoardItems"); }

}  // namespace

Object* SpendPopup::Take(std::string_view templateName, Vec3 position, bool farm) {
  Object* popup = PoolOf(farm)->Spawn(templateName, {.Position = position, .Rotation = farm ? kFarmAngles : Vec3(0)});
  // Kept for Some, which must return the popup to the pool it came from.
  popup->Get<SpendPopup>()->Farm = farm;
  return popup;
}

void SpendPopup::Rise(std::string_view text, float maxScale) {
  const float seconds = RandomFloat(1, 1.5f);
  label->Set(text);
  // With 1.2 seconds it rises 80, grows from 0.12 to 0.72, and shrinks from 1.2 to 1.44, when it
  // is returned.
  tween::LocalMoveY(Owner(), 20 + seconds * 50, seconds).SetRelative();
  tween::Scale(Owner()->SetScale(0), maxScale, seconds * 0.5f).SetDelay(seconds * 0.1f).SetEase(Ease::OutBack);
  tween::Scale(Owner(), {0, 0, 1}, seconds * 0.2f)
      .SetDelay(seconds)
      .SetEase(Ease::InBack)
      .OnComplete({this, &SpendPopup::Some});
}

void SpendPopup::Some() { PoolOf(Farm)->Despawn(Owner()); }

}  // namespace game
