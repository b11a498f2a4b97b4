#include "platform/animation/particles.h"
#include "platform/scene/templates.h"
#include "scenes/tokens/tokens_parts.h"
#include "tokens/token_match_script.h"

namespace game::scenes {
namespace {

using Range = ParticleSystem::Range;
constexpr int kOrder = 300;
constexpr Color kFire = Rgb(0xffa22e);
constexpr Color kSpark = Rgb(0xfff2a8);

// The first system of an effect lies on its root, where it speaks for those below.
ParticleSystem* Burst(Object* root, std::string_view sprite, int count, Range lifetime, Range size) {
  Object* object = root->Get<ParticleSystem>() ? root->AddChild(std::string(sprite)) : root;
  auto* system = object->Add<ParticleSystem>(sprite);
  system->SortingOrder = kOrder;
  system->Burst = count;
  system->Duration = 0.05f;
  system->Lifetime = lifetime;
  system->Size = size;
  system->Angle = {0, 360};
  return system;
}

// One picture that swells where it is and fades.
ParticleSystem* Flash(Object* root, std::string_view sprite, float seconds, float from, float to,
                      Color color = kWhite) {
  ParticleSystem* flash = Burst(root, sprite, 1, seconds, from);
  flash->EndScale = to / from;
  flash->FadeOut = 0.6f;
  flash->Color = color;
  return flash;
}

// Bits that are thrown up and fall.
ParticleSystem* Chips(Object* root, std::string_view sprite, int count, Range size) {
  ParticleSystem* chips = Burst(root, sprite, count, {0.5f, 0.8f}, size);
  chips->ShapeSize = {36, 36};
  chips->Speed = {160, 380};
  chips->Direction = {10, 170};
  chips->Gravity = 1100;
  chips->Spin = {-420, 420};
  chips->EndScale = 0.6f;
  return chips;
}

ParticleSystem* Sparks(Object* root, int count, float speed, Color color = kSpark) {
  ParticleSystem* sparks = Burst(root, "fx_spark", count, {0.35f, 0.65f}, {20, 38});
  sparks->Speed = {speed * 0.4f, speed};
  sparks->Drag = 4;
  sparks->EndScale = 0.3f;
  sparks->Color = color;
  return sparks;
}

void Smoke(Object* root, int count, float speed, Color color) {
  ParticleSystem* smoke = Burst(root, "fx_puff", count, {0.5f, 0.85f}, {36, 56});
  smoke->ShapeSize = {36, 36};
  smoke->Speed = {speed * 0.4f, speed};
  smoke->Drag = 3;
  smoke->Gravity = -60;
  smoke->EndScale = 1.6f;
  smoke->FadeOut = 0.7f;
  smoke->Color = color;
}

void BuildMatch(Object* root) {
  auto* match = root->Add<TokenMatchScript>();
  match->Juice = {Flash(root, "juice_splash", 0.32f, 44, 112), Chips(root, "fx_drop", 8, {14, 24})};
  Flash(root, "fx_ring", 0.3f, 36, 104, WithAlpha(kWhite, 0.8f));
  Sparks(root, 4, 240);
}

void BuildExplosion(Object* root) {
  Smoke(root, 8, 220, Rgb(0x6a5a50, 0.7f));
  Flash(root, "shock_ring", 0.4f, 50, 290);
  Flash(root, "fire_burst", 0.45f, 80, 190);
  Flash(root, "fx_glow", 0.25f, 150, 260, kSpark)->Additive = true;
  Sparks(root, 14, 620);
}

void BuildCellBlast(Object* root) {
  Smoke(root, 2, 70, Rgb(0x6a5a50, 0.55f));
  Flash(root, "fire_burst", 0.42f, 52, 108);
  ParticleSystem* flames = Burst(root, "fire_flame", 3, {0.35f, 0.55f}, {28, 44});
  flames->ShapeSize = {48, 36};
  flames->Angle = {-12, 12};
  flames->Gravity = -260;
  flames->EndScale = 0.4f;
  Sparks(root, 3, 260, kFire);
}

void RegisterEffect(std::string name, Builder build) {
  RegisterTemplate(std::move(name), [build](Object* root) {
    root->Add<BoardEffect>();
    build(root);
  });
}

void RegisterDebris(std::string name, const char* chip, int count, Color dust) {
  RegisterEffect(std::move(name), [=](Object* root) {
    Smoke(root, 4, 110, dust);
    Chips(root, chip, count, {18, 32});
  });
}

}  // namespace

void RegisterTokenEffects() {
  RegisterTemplate("TokenMatchEffect", BuildMatch);
  RegisterEffect("BoardExplosion", BuildExplosion);
  RegisterEffect("BombParticleExplode", BuildCellBlast);
  RegisterDebris("box_break", "chip_wood", 11, Rgb(0xe8c890, 0.7f));
  RegisterDebris("ice_break", "chip_ice", 9, Rgb(0xe4f8ff, 0.7f));
  RegisterDebris("chain_break", "chain_link", 7, Rgb(0xffffff, 0.35f));
  RegisterDebris("metal_break", "chip_metal", 6, Rgb(0xd0d8e0, 0.5f));
  RegisterDebris("lavaparticle", "chip_lava", 12, Rgb(0x54423c, 0.7f));
  RegisterEffect("ImpPuff", [](Object* root) { Smoke(root, 7, 120, Rgb(0x9a62d0, 0.85f)); });
  RegisterEffect("Sparks", [](Object* root) {
    Sparks(root, 10, 380);
    Chips(root, "chip_earth", 7, {14, 24});
  });
  RegisterEffect("PowerUpBorn", [](Object* root) {
    Flash(root, "fx_glow", 0.4f, 90, 170, kSpark)->Additive = true;
    Flash(root, "fx_ring", 0.4f, 40, 170, kSpark);
    Sparks(root, 10, 380);
  });
  RegisterEffect("Lightning", [](Object* root) {
    Flash(root, "fx_glow", 0.6f, 100, 160, Rgb(0x8fd8ff))->Additive = true;
    Flash(root, "lightning_hit", 0.55f, 70, 130);
    Sparks(root, 6, 320, Rgb(0xd8f4ff));
  });
}

}  // namespace game::scenes
