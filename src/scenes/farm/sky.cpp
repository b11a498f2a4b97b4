/*
 * Fills the air over the farm with clouds, their shadows, two flocks of birds and three
 * butterflies. Clouds, shadows and birds hang from one billboard at the middle of the clearing and
 * are moved by a Cloud between two limits. Butterflies get billboards of their own, and an
 * animator leads each round a closed path. The clouds' places, sizes and speeds come from one
 * generator with a fixed seed, so a further draw in their loop would change all that follow.
 */
#include "farm/scenery/cloud.h"
#include "farm/scenery/scale_up_down.h"
#include "platform/animation/animator.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/farm/farm_layout.h"
#include "scenes/farm/farm_scenes.h"
#include "scenes/farm/item_frame.h"

namespace game::scenes {
namespace {

// What drifts turns round out of sight, this far from the farm's middle.
constexpr int kSkyReach = 6200;
constexpr std::string_view kClouds[] = {"farm_cloud_1", "farm_cloud_2", "farm_cloud_3"};

void Drift(Object* object, float unitsASecond) {
  auto* drift = object->Add<Cloud>();
  // Cloud is given ten times the units a second: the birds' 190 becomes 1900.
  drift->Speed = unitsASecond * 10;
  drift->LeftX = -kSkyReach;
  drift->RightX = kSkyReach;
}

Object* AddFlapping(Object* parent, std::string_view sprite, Vec2 at, bool sideways, float least) {
  Object* wing = AddSprite(parent, sprite, at)->Owner();
  auto* flap = wing->Add<ScaleUpDown>();
  // A least value below zero lets the wing shrink to nothing and turn over, as the birds' do at
  // -0.8. At 0.25 a butterfly only narrows.
  flap->MinValue = least;
  flap->Speed = 8;
  flap->ScaleX = sideways;
  flap->ScaleY = !sideways;
  return wing;
}

// Clouds keep to the edges of the farm, where they hide nothing. Only their shadows cross it.
void BuildClouds(Object* sky, Random& random) {
  constexpr int kCount = 24;
  for (int index = 0; index < kCount; ++index) {
    // Spreads the clouds evenly over the whole reach: the first at -6200, the thirteenth at 0, the
    // last at about 5683. None stands at 6200, where it would meet the first one on turning round.
    const float x = static_cast<float>(kSkyReach) * (2 * static_cast<float>(index) / kCount - 1);
    // Even clouds go above the farm and odd ones below, which leaves the band from -1000 to 1000
    // free.
    const float y = index % 2 == 0 ? random.Float(1050, 2300) : random.Float(-2300, -1000);
    SpriteRenderer* cloud = AddSprite(sky, kClouds[index % 3], {x, y});
    cloud->SortingOrder = farm_order::kSky;
    cloud->Color.a = 0.75f;
    Drift(cloud->Owner()->SetScale(random.Float(1.2f, 1.8f)), random.Float(22, 36));

    // The shadow shares only the shape and the starting x with its cloud. It has its own height
    // and speed, so the two soon part.
    SpriteRenderer* shadow = AddSprite(sky, kClouds[index % 3], {x, random.Float(-1500, 1500)});
    shadow->SortingOrder = farm_order::kCloudShadows;
    shadow->Color = WithAlpha(kBlack, 0.055f);
    Drift(shadow->Owner()->SetScale({2.6f, 1.8f, 1}), random.Float(22, 36));
  }
}

void BuildBirds(Object* sky) {
  for (const Vec2 start : {Vec2(-2600, 420), Vec2(2400, -300)}) {
    Object* flock = sky->AddChild("Birds", start);
    // The group sorts a whole flock as one, and the drift moves the flock and not the single
    // birds.
    flock->Add<SortingGroup>(farm_order::kSky);
    Drift(flock, 190);
    for (const Vec2 at : {Vec2(0, 0), Vec2(-110, 55), Vec2(-150, -45)})
      AddFlapping(AddSprite(flock, "bird_body", at)->Owner(), "bird_wing", {-2, 3}, false, -0.8f);
  }
}

void BuildButterfly(Object* world, std::string_view sprite, Vec2 home, float seconds) {
  Object* spot = Billboard(world, "Butterfly", farm_layout::WorldAt(home));
  spot->Add<SortingGroup>(farm_order::kEffects);
  // The path's keys count from the spot, which stays at home while the flier moves.
  Object* flier = spot->AddChild("Flier");
  AddFlapping(flier, sprite, {0, 0}, true, 0.25f);

  // The keys are set in sixths of a round, so the path keeps its shape at any length; for 14
  // seconds a beat is about 2.33. Each track ends on its first value, and the round closes at
  // -170, 60 with no tilt.
  const float beat = seconds / 6;
  Clip round(seconds);
  round.Looping()
      .Track(flier, Clip::X, {{0, -170}, {2 * beat, 90}, {3 * beat, 20}, {4 * beat, 180}, {seconds, -170}})
      .Track(flier, Clip::Y,
             {{0, 60}, {beat, 150}, {2.5f * beat, 30}, {3.5f * beat, 130}, {5 * beat, 10}, {seconds, 60}})
      .Track(flier, Clip::Angle,
             {{0, 0}, {beat, -25}, {2.5f * beat, 15}, {3.5f * beat, -25}, {5 * beat, 30}, {seconds, 0}});
  flier->Add<Animator>()->AddState("Flutter", round);
}

}  // namespace

void BuildSky(Object* world) {
  using namespace farm_layout;
  Random random(11);
  Object* sky = Billboard(world, "Sky", WorldAt(Vec2(kClearingNear + kClearingFar) / 2.0f));
  BuildClouds(sky, random);
  BuildBirds(sky);
  BuildButterfly(world, "butterfly_orange", {76, 72}, 14);
  // Placed from the pond, so it moves along if the pond is moved.
  BuildButterfly(world, "butterfly_blue", kPond + Vec2(8, 4), 17);
  BuildButterfly(world, "butterfly_orange", {128, 116}, 15);
}

}  // namespace game::scenes
