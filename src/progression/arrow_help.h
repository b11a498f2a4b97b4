#pragma once

#include "core/prelude.h"
#include "platform/render/graphic.h"
#include "platform/ui/pointer.h"

namespace game {

// Tells a farm item when to take its arrow away.
enum class ArrowType { Default, Water, Collect };

// The bobbing pointer arrow. Its picture is the graphic on its own object.
class ArrowHelp : public Component, public PressHandler {
 public:
  // How far it bobs from its resting place.
  Vec2 Offset{0, 24};
  game::ArrowType ArrowType = game::ArrowType::Default;

  // Shows it, smaller, at a point of the world.
  void Show(Vec3 pos, Vec2 offSet, Vec3 rotation);
  // Shows it where it stands. The delay is in real time.
  void Show(float delay = 0, game::ArrowType type = game::ArrowType::Default);
  // An arrow that is already on stays, even if it was fading away.
  void ShowNow();
  // These two leave it active.
  void FadeOut();
  void FadeIn();
  // Fades it out and then switches it off. Both also call off a delayed show.
  void Hide();
  void Deactivate();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEvent&) override { Hide(); }

 private:
  Graphic* Picture() const { return Owner()->Get<Graphic>(); }
  Tween FadeTo(float alpha);
  void Appear();
  void MoveOffSet();
  void Rest();

  Vec2 restingPlace_{0};
  Tween bobbing_;
  Tween delayedShow_;
  bool displaced_ = false;
  bool hiding_ = false;
};

}  // namespace game
