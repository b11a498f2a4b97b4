/*
 * Builds the landscape that several scenes share, in two layers: the sky with clouds and mill
 * sails, then the animals, flowers and pollen. Travel, turning and wandering come from Drift
 * components, while wing beats and swaying are endless tweens. Children added later lie over
 * earlier ones, so the wildlife has to follow the countryside on the same canvas.
 */
#include "platform/animation/particles.h"
#include "scenes/core/drift.h"
#include "scenes/core/parts.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

// The yoyo runs from the present scale to the folded one and back, so a full beat takes twice the
// given seconds.
void Flap(Object* wing, Vec3 folded, float seconds) {
  tween::Scale(wing, folded, seconds).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
}

void AddBird(Object* parent, Vec2 at, float scale) {
  Object* bird = Prop(parent, "menu_bird", at)->SetScale(scale);
  // The shoulder is anchored at the bird's pivot, so the wing's offset counts from there. The
  // negative y scale flips the wing over at the end of a stroke. Smaller birds beat faster: at
  // scale 0.6 a stroke takes 0.096 seconds.
  Flap(Prop(bird->AddChild("Shoulder")->SetAnchor(bird->Pivot()), "menu_bird_wing", {-2, 1}), {1, -0.7f, 1},
       0.16f * scale);
  auto* flight = bird->Add<Drift>();
  flight->Speed = 80 * scale;
  flight->Wander = {0, 16};
  flight->WanderSeconds = {1, 4 * scale};
}

void AddButterfly(Object* parent, Vec2 at, Vec2 wanderSeconds) {
  Object* butterfly = parent->AddChild("Butterfly", at);
  Flap(Prop(butterfly, "menu_butterfly", {0, 0}), {0.25f, 1, 1}, 0.1f);
  auto* flight = butterfly->Add<Drift>();
  flight->Wander = {80, 40};
  flight->WanderSeconds = wanderSeconds;
}

void AddPollen(Object* parent) {
  auto* pollen = parent->AddChild("Pollen", {0, -200})->Add<ParticleSystem>();
  pollen->Color = Rgb(0xfff6c0, 0.8f);
  pollen->Looping = true;
  pollen->Rate = 7;
  pollen->EmitterShape = ParticleSystem::Shape::Box;
  pollen->ShapeSize = {1792, 360};
  pollen->Lifetime = {4, 7};
  pollen->Speed = {12, 30};
  pollen->Direction = {20, 70};
  pollen->Size = {6, 14};
  pollen->FadeIn = 0.3f;
}

}  // namespace

Object* Prop(Object* parent, std::string_view sprite, Vec2 at) {
  Image* image = kit::Picture(parent, sprite, at);
  // With the sprite's own pivot, "at" marks a meaningful point of the picture, and scaling and
  // turning happen about it. A picture without a sprite keeps its pivot.
  if (image->Sprite) image->Owner()->SetPivot(image->Sprite->Pivot);
  return image->Owner();
}

MenuSky BuildCountryside(Object* canvas) {
  static constexpr struct {
    Vec2 At;
    float Speed;
  } kClouds[] = {{{-470, 290}, 9}, {{420, 240}, 12}, {{760, 335}, 6}, {{-820, 215}, 14}};
  kit::Backdrop(canvas, "menu_background");
  MenuSky sky;
  // kClouds needs at least as many entries as sky.Clouds has places; sprite names count from 1,
  // the array from 0.
  for (std::size_t i = 0; i < sky.Clouds.size(); ++i) {
    sky.Clouds[i] = Prop(canvas, fmt::format("menu_cloud_{}", i + 1), kClouds[i].At);
    sky.Clouds[i]->Add<Drift>()->Speed = kClouds[i].Speed;
  }
  sky.PropelerLeft = Prop(canvas, "menu_sails", {-386, 84});
  sky.PropelerLeft->Add<Drift>()->Turn = -25;
  sky.PropelerRight = Prop(canvas, "menu_sails", {386, 84})->SetAngle(40);
  sky.PropelerRight->Add<Drift>()->Turn = -21;
  return sky;
}

void BuildWildlife(Object* canvas) {
  static constexpr struct {
    Vec2 Foot;
    float Scale, SwaySeconds;
  } kSunflowers[] = {
      {{-480, -400}, 1, 1.6f}, {{-405, -410}, 0.8f, 1.35f}, {{475, -400}, 0.95f, 1.5f}, {{560, -410}, 0.8f, 1.8f}};
  AddBird(canvas, {-700, 200}, 1);
  AddBird(canvas, {-790, 250}, 0.8f);
  AddBird(canvas, {330, 300}, 0.6f);
  for (const auto& [foot, scale, seconds] : kSunflowers) {
    Object* flower = Prop(canvas, "menu_sunflower", foot)->SetScale(scale)->SetAngle(-3);
    // The flower starts at -3 degrees and swings to 3 about its foot. The seconds are for one way,
    // so 1.6 gives a sway of 3.2 seconds.
    tween::Rotate(flower, {0, 0, 3}, seconds).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  }
  AddButterfly(canvas, {-330, -230}, {9, 3.7f});
  AddButterfly(canvas, {340, -250}, {7.3f, 4.6f});
  AddPollen(canvas);
}

}  // namespace game::scenes
