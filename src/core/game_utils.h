#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "core/farm_save.h"
#include "core/game_language.h"
#include "core/prelude.h"

namespace game::GameUtils {

inline Vec3 Translate(Vec3 p, int x, int y, int z) { return p + Vec3(x, y, z); }
inline Vec2 Translate(Vec2 p, int x, int y) { return p + Vec2(x, y); }
inline Vec3 Translate(Vec3 p, Vec3 t) { return p + t; }
inline Vec3 ChangeZ(Vec3 p, int z) { return {p.x, p.y, z}; }
// To a multiple of `v`: downwards, except for whole numbers, which go towards zero.
inline float snap(float p, float v) { return std::floor(p / v) * v; }
inline int snap(int p, int v) { return v * (p / v); }
inline Vec3 snap(Vec3 p, int v) { return glm::floor(p / static_cast<float>(v)) * static_cast<float>(v); }

// Such as "2:05"; whole hours are dropped.
std::string SecondsToTimeText(int seconds);
// Such as "0:45", "01:15" and "01:02:05".
std::string SecondsToTimeTextWithOutLabels(int seconds);

inline bool IsPlanting(FarmItemStatus status) {
  return status == FarmItemStatus::Status1 || status == FarmItemStatus::Status2 || status == FarmItemStatus::Status3;
}

// Sets the opacity of a graphic; anything else is left alone.
void ChangeAlpha(Component* target, float alpha);

template <typename List>
void Swap(List& list, int i, int j) {
  std::iter_swap(std::begin(list) + i, std::begin(list) + j);
}

template <typename List>
void Shuffle(List& list, Random& random = GameRandom()) {
  const int count = static_cast<int>(std::size(list));
  for (int i = 0; i < count; ++i) Swap(list, i, random.Int(i, count));
}

// Runs the action after some game time, unless the component is switched off first.
void DelayedEvent(Component* component, float delay, Action action);
Routine DelayedEventCoroutine(float delay, Action action);

// Both end early when an object is gone. The second follows its destiny as that moves.
Routine MoveOverSpeed(LifeRef<Object> object, Vec3 end, float speed);
Routine MoveOverSeconds(LifeRef<Object> object, Ref<Object> destiny, float seconds, Vec3 offset = Vec3(0));

inline void SetLayer(Object* object, int layer, bool includeChildren) { object->SetLayer(layer, includeChildren); }
// What the camera sees, in the world's x-y plane.
Box OrthographicBounds(const Camera* camera);

// No dialog is open and no scene is loading.
bool CanShowDialog();
int VisibleDialogs();
// Closes every dialog with its animation.
void CloseModals();

// Runs the task on a thread of its own, and lasts until it has returned.
Routine WaitForThreadedTask(std::function<void()> task);

}  // namespace game::GameUtils
