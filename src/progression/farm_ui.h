#pragma once

#include "core/prelude.h"

namespace game {

// The farm's heads-up display: the book button, the two badges, hiding the interface, and two cheat keys.
class FarmUI : public Component {
 public:
  // From the middle of the left edge.
  static constexpr Vec2 kBookPlace{77, 214};

  // At the barn on the farm. Goods fly there while the barn indicator is switched off.
  Ref<Object> BarnCollectSiloPos;
  // The parent of each is its badge.
  Ref<Text> labelNewQuests;
  Ref<Text> labelNewItems;
  Ref<Object> btBook;
  Ref<Animator> btHide;
  Ref<Animator> FarmAnimator;
  bool HideUI = false;

  // Slides the book button in and points at it.
  void ShowBook();
  void ShowHideUI(bool hide);
  void ShowShopInApp();
  Vec3 FarmCameraToUiCameraPos(Vec3 position) const;
  // The rectangle of the screen, in pixels, that the display's buttons and counters leave free: the screen less its
  // top row and the columns at its sides.
  Box FreeArea() const;

  void OnEnable() override;
  void OnUpdate() override;
};

}  // namespace game
