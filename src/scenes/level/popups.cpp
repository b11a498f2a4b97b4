/*
 * Registers the templates of the small objects that fly or rise when something is found, earned or
 * spent. Each builder puts an icon, an amount or sparks on an empty root, adds the component that
 * drives the flight, and stores in that component the parts it has to fill in later. Shared
 * helpers fix the look and the drawing order, and RegisterPopups must run before a template is
 * asked for by name.
 */
#include "scenes/level/level_parts.h"

#include "core/sorting.h"
#include "level/coin_bonus.h"
#include "level/coin_use.h"
#include "level/collect_item.h"
#include "level/collect_water.h"
#include "level/diamond_bonus.h"
#include "level/diamond_use.h"
#include "level/gold.h"
#include "level/gold_nugget_found.h"
#include "level/gold_token_found.h"
#include "level/level_item_found.h"
#include "level/objective_sprite_effect.h"
#include "level/xp_bonus.h"
#include "platform/animation/particles.h"
#include "platform/render/sorting_group.h"
#include "platform/scene/templates.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

// Over the heads-up display and under the dialogs.
constexpr int kFlightOrder = sorting::kSceneDialogs - 100;
// Over everything that stands on the farm.
constexpr int kSpendOrder = 30000;
constexpr Color kDiamondBlue = Rgb(0xb4ecff);

// Gives the root its layer and its sorting group together with the component, and returns the
// component so that the caller can fill in its fields in the same statement.
template <typename T>
T* OverInterface(Object* root, int order = kFlightOrder) {
  root->SetLayer(LayerNamed("UIGlobal"))->Add<SortingGroup>(order);
  return root->Add<T>();
}

// An empty name gives a renderer with no sprite, for templates whose picture is known only when
// they are used. The component then needs the returned pointer to set it.
SpriteRenderer* Icon(Object* root, std::string_view sprite, float scale = 1, Vec2 at = {0, 0}) {
  Object* icon = root->AddChild("Icon", at)->SetScale(scale);
  return sprite.empty() ? icon->Add<SpriteRenderer>() : icon->Add<SpriteRenderer>(sprite);
}

// It starts at `at` and runs to the right.
Text* Amount(Object* root, Vec2 at, float fontSize, Color color = kWhite) {
  // The caption is placed by its middle, so a box 300 wide is moved 150 to the right to bring its
  // left edge to `at`. At a font size of 30 the box is 48 high.
  Text* text = kit::Caption(root, "", at + Vec2(150, 0), {300, fontSize * 1.6f}, fontSize);
  text->Align = Text::Horizontal::Left;
  text->Color = color;
  text->SortingOrder = 1;
  return text;
}

ParticleSystem* Glitter(Object* root) {
  auto* sparks = root->Add<ParticleSystem>("fx_spark");
  sparks->Color = kit::kGold;
  // Below the amount, which has order 1, so that the sparks do not cover the number.
  sparks->SortingOrder = -1;
  sparks->Rate = 22;
  sparks->Looping = true;
  sparks->WorldSpace = true;
  sparks->ShapeSize = {40, 40};
  sparks->Lifetime = {0.3f, 0.6f};
  sparks->Speed = {10, 50};
  sparks->Size = {14, 30};
  return sparks;
}

// The nugget and the golden coin share one component and differ here only in their sprite.
void BuildFind(Object* root, std::string_view sprite) {
  Icon(root, sprite, 0.8f);
  Glitter(root);
  OverInterface<GoldNuggetFound>(root)->labelValue = Amount(root, {28, 0}, 30, kit::kGold);
}

template <typename Popup>
void RegisterSpending(const std::string& name, const char* sprite, Color color) {
  // The sprite is captured as a bare pointer and used whenever the template is built, so it must
  // outlive the registration. String literals do.
  const auto build = [sprite, color](Object* root) {
    root->Add<SortingGroup>(kSpendOrder);
    Icon(root, sprite, 0.9f, {-44, 0});
    root->Add<Popup>()->label = Amount(root, {-10, 0}, 46, color);
  };
  RegisterTemplate(name, build);
  // Diamonds do not grow with the farm's zoom, so they start larger.
  RegisterTemplate(name + "Farm", [build](Object* root) {
    build(root);
    // For diamonds the children are scaled and moved by the same factor, which keeps the layout in
    // proportion: the icon goes from scale 0.9 at x -44 to scale 1.98 at x -96.8. The root's own
    // scale stays untouched.
    if (!std::is_same_v<Popup, DiamondUse>) return;
    for (Object* part : root->Children())
      part->SetScale(part->Scale() * 2.2f)->SetLocalPosition(part->LocalPosition() * 2.2f);
  });
}

void RegisterBoardFlights() {
  RegisterTemplate("ObjectiveSpriteEffect",
                   [](Object* root) { OverInterface<ObjectiveSpriteEffect>(root)->Picture = Icon(root, "", 0.85f); });
  RegisterTemplate("LevelItemFound", [](Object* root) {
    Glitter(root);
    OverInterface<LevelItemFound>(root)->Picture = Icon(root, "");
  });
  RegisterTemplate("prefab_coinbonus", [](Object* root) {
    Icon(root, "coin");
    Glitter(root);
    OverInterface<CoinBonus>(root)->label = Amount(root, {36, 0}, 44, kit::kGold);
  });
  RegisterTemplate("GoldNuggetFound", [](Object* root) { BuildFind(root, "gold_nugget_big"); });
  RegisterTemplate("GoldenCoinFound", [](Object* root) { BuildFind(root, "bonus_goldencoin"); });
  RegisterTemplate("Gold", [](Object* root) {
    // Glitter loops by default; here the sparks run once and end.
    Glitter(root)->Looping = false;
    OverInterface<Gold>(root)->Score = kit::Caption(root, "", {0, 0}, {200, 50}, 32);
  });
  RegisterTemplate("GoldTokenFound", [](Object* root) {
    auto* piece = OverInterface<GoldTokenFound>(root);
    // The icon starts without a sprite, and the component gets both candidates, Gold and Metal, to
    // choose from.
    piece->sprite = Icon(root, "");
    piece->Gold = SpriteNamed("gold_nugget_small");
    piece->Metal = SpriteNamed("chip_metal");
  });
}

void RegisterFarmFlights() {
  RegisterTemplate("DiamondBonus", [](Object* root) {
    // Unlike its neighbours this one does not pass through OverInterface, so it gets no layer or
    // sorting group here, and its picture is an interface image instead of a sprite renderer.
    auto* bonus = root->Add<DiamondBonus>();
    bonus->Picture = kit::Picture(root, "diamond", {0, 0}, {84, 84});
    bonus->labelValue = Amount(root, {44, 0}, 44, kDiamondBlue);
  });
  // Experience also rises from the open book.
  RegisterTemplate("XPBonus", [](Object* root) {
    auto* bonus = OverInterface<XPBonus>(root, sorting::kRewards);
    bonus->Star = Icon(root, "xp");
    bonus->label = Amount(root, {50, 0}, 54);
  });
  RegisterTemplate("CollectItem", [](Object* root) {
    auto* goods = OverInterface<CollectItem>(root);
    goods->SpriteRenderer = Icon(root, "", 0.62f);
    goods->labelText = Amount(root, {32, -18}, 30);
  });
  RegisterTemplate("CollectWater",
                   [](Object* root) { OverInterface<CollectWater>(root)->SpriteRenderer = Icon(root, "water", 1.6f); });
}

}  // namespace

void RegisterPopups() {
  RegisterBoardFlights();
  RegisterFarmFlights();
  RegisterSpending<CoinUse>("CoinUse", "coin", kit::kGold);
  RegisterSpending<DiamondUse>("DiamondUse", "diamond", kDiamondBlue);
}

}  // namespace game::scenes
