#include "scenes/tokens/tokens_scenes.h"

#include "platform/animation/particles.h"
#include "platform/scene/templates.h"
#include "scenes/kit/kit.h"
#include "scenes/tokens/tokens_parts.h"
#include "tokens/bomb_particle.h"
#include "tokens/bonus_power_up.h"
#include "tokens/eyes.h"
#include "tokens/fall_sprite.h"
#include "tokens/glow.h"
#include "tokens/key_found.h"
#include "tokens/score_effect.h"
#include "tokens/token.h"
#include "tokens/token_power_up_animation.h"
#include "tokens/token_selecionado_effect.h"
#include "tokens/wand_particle.h"

namespace game::scenes {
namespace {

constexpr int kFlightOrder = 400;
constexpr int kLabelOrder = 1100;
constexpr Color kSparkle = Rgb(0xffe680);

SpriteRenderer* Part(Object* parent, std::string name, std::string_view sprite, int order) {
  auto* part = parent->AddChild(std::move(name))->Add<SpriteRenderer>();
  if (!sprite.empty()) part->Sprite = SpriteNamed(sprite);
  part->SortingOrder = order;
  return part;
}

ParticleSystem* Sparkles(Object* object, float rate, Vec2 area, int order) {
  auto* sparkles = object->Add<ParticleSystem>("fx_spark");
  sparkles->Looping = true;
  sparkles->Rate = rate;
  sparkles->ShapeSize = area;
  sparkles->Lifetime = {0.3f, 0.6f};
  sparkles->Size = {14, 28};
  sparkles->Angle = {0, 90};
  sparkles->EndScale = 0.3f;
  sparkles->Color = kSparkle;
  sparkles->SortingOrder = order;
  return sparkles;
}

void AddTrail(Object* root) { Sparkles(root, 30, {30, 30}, kFlightOrder - 1)->WorldSpace = true; }

Text* BoardLabel(Object* parent, Vec2 at, float fontSize) {
  Text* label = kit::Caption(parent, "", at, {0, 0}, fontSize);
  label->SortingOrder = kLabelOrder;
  return label;
}

void BuildToken(Object* root) {
  auto* token = root->Add<Token>();
  auto* pulse = root->Add<TokenSelecionadoEffect>();
  pulse->Frame = Part(root, "Selected", "tab_selected", 1)->Owner()->SetActive(false);
  Object* body = pulse->ObjectToScale = root->AddChild("Body");

  token->ItemHalo = Part(body, "Halo", "item_halo", 3);
  token->AnimalItemParticle = Sparkles(token->ItemHalo->Owner()->AddChild("Sparkles"), 4, {64, 64}, 54);
  token->AnimalItemParticle->PlayOnEnable = false;
  token->KeyGlow = Part(body, "Glow", "fx_glow", 4);
  token->KeyGlow->Color = Rgb(0xffb83c, 0);
  token->KeyGlow->Owner()->SetScale(0.9f)->Add<Glow>()->Min = 110;

  token->tokenSprite = Part(body, "Picture", "", Token::kPictureOrder);
  Object* picture = token->tokenSprite->Owner();
  token->TokenSpritePowerUpAnimation = picture->Add<TokenPowerUpAnimation>();
  token->TokenSpritePowerUpAnimation->SetEnabled(false);
  token->Fuse = Sparkles(picture->AddChild("Fuse", {21, 25})->SetActive(false), 14, {4, 4}, 7);
  token->Fuse->Speed = {10, 50};
  token->ImpEyes = picture->AddChild("Eyes")->SetActive(false);
  auto* eyes = token->ImpEyes->Add<Eyes>();
  eyes->EyesObject = Part(token->ImpEyes, "Blink", "imp_blink", 6)->Owner();
  eyes->SpriteMeshInstance = token->tokenSprite;

  token->StoneLava = Part(body, "StoneLava", "stone_lava", Token::kPictureOrder);
  token->Rock = Part(body, "BigRock", "", 12);
  token->ItemSprite = Part(body, "Item", "", 52);
  token->Key = Part(body, "Key", "", 52);
  token->Obstacle = Part(body, "Overlay", "", Token::kOverlayOrder);
  token->LockMask = Part(body, "LockMask", "", kFlightOrder + 1);

  token->EditorLabel = BoardLabel(root, {22, 20}, 26);
  token->LabelDebug = BoardLabel(root, {0, -24}, 16);
  token->LabelDebug->Set("Fixo");
  for (Text* label : {token->EditorLabel, token->LabelDebug}) label->Owner()->SetActive(false);
}

void BuildScore(Object* root) {
  auto* score = root->Add<ScoreEffect>();
  score->label = BoardLabel(root, {0, 16}, 30);
  score->labelMultiplier = BoardLabel(root, {0, -14}, 22);
  score->labelMultiplier->Color = kit::kGold;
}

}  // namespace

void RegisterTokens() {
  RegisterTemplate("Token", BuildToken);
  RegisterTemplate("prefab_score", BuildScore);
  RegisterTemplate("BombParticle", [](Object* root) {
    root->Add<BombParticle>()->Picture = root->Add<SpriteRenderer>("projectile", kFlightOrder);
  });
  RegisterTemplate("FallSprite", [](Object* root) {
    auto* falling = root->Add<FallSprite>();
    falling->AccelY = -1400;
    falling->sprite = root->Add<SpriteRenderer>("metal_03", kFlightOrder);
  });
  RegisterTemplate("KeyFound", [](Object* root) {
    root->Add<KeyFound>()->Picture = root->Add<SpriteRenderer>("key", kFlightOrder);
    AddTrail(root);
  });
  RegisterTemplate("BonusPowerUp", [](Object* root) {
    root->Add<BonusPowerUp>();
    root->Add<SpriteRenderer>("dynamite", kFlightOrder);
    AddTrail(root);
  });
  RegisterTemplate("WandParticle", [](Object* root) {
    root->Add<WandParticle>();
    AddTrail(root);
  });
  RegisterTokenEffects();
}

}  // namespace game::scenes
