/*
 * Registers three one-shot particle effects under template names. AddBurst does the shared part:
 * it puts the root on the world layer, releases the given count within a tenth of a second and
 * attaches the despawn component. BuildDust and BuildLeaves then shape the system that it returns.
 */
#include "farm/farm_space.h"
#include "farm/scenery/auto_despawn_particle_system.h"
#include "scenes/farm/farm_scenes.h"

namespace game::scenes {
namespace {

ParticleSystem* AddBurst(Object* root, std::string_view sprite, int count) {
  root->SetLayer(LayerNamed(farm_layer::kWorld));
  auto* burst = root->Add<ParticleSystem>(sprite);
  burst->SortingOrder = farm_order::kEffects;
  burst->Burst = count;
  burst->Duration = 0.1f;
  burst->Angle = {0, 360};
  root->Add<AutoDespawnParticleSystem>();
  return burst;
}

// It is laid on the ground and given the size of the item's footprint.
void BuildDust(Object* root) {
  ParticleSystem* dust = AddBurst(root, "fx_puff", 18);
  dust->EmitterShape = ParticleSystem::Shape::Box;
  dust->Color = Rgb(0xf4e6c4, 0.8f);
  dust->Lifetime = {0.45f, 0.8f};
  dust->Speed = {50, 150};
  dust->Drag = 3;
  dust->Gravity = -60;
  dust->Size = {45, 80};
  dust->EndScale = 1.6f;
  dust->FadeOut = 0.8f;
}

void BuildLeaves(Object* root, float height, Vec2 spread) {
  // The root is turned to the camera before the system is set up, so that the height and the fan
  // from 40 to 140 degrees are upright on the screen.
  ParticleSystem* leaves = AddBurst(root->SetRotation(kBillboardAngles), "particle_leaf", 20);
  leaves->ShapePosition = {0, height};
  leaves->ShapeSize = spread;
  leaves->Lifetime = {0.7f, 1.2f};
  leaves->Speed = {140, 320};
  leaves->Direction = {40, 140};
  leaves->Gravity = 520;
  leaves->Size = {26, 42};
  leaves->Spin = {-300, 300};
}

}  // namespace

void RegisterFarmEffects() {
  RegisterTemplate("DropDust", BuildDust);
  RegisterTemplate("CollectLeaves", [](Object* root) { BuildLeaves(root, 40, {240, 110}); });
  // The templates differ just in where the leaves start: 40 up in a low, wide area, or 210 up in a
  // taller one.
  RegisterTemplate("CollectLeavesTree", [](Object* root) { BuildLeaves(root, 210, {220, 170}); });
}

}  // namespace game::scenes
