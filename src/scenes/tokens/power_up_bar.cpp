#include "core/sorting.h"
#include "platform/animation/animator.h"
#include "platform/render/lightning_bolt.h"
#include "scenes/kit/kit.h"
#include "scenes/tokens/tokens_scenes.h"
#include "tokens/level_power_up.h"
#include "tokens/level_power_up_bar.h"

namespace game::scenes {
namespace {

struct Tool {
  LevelPowerUps Kind;
  const char* Name;
  const char* Icon;
  const char* Picture;
};

constexpr Tool kTools[] = {
    {LevelPowerUps::Shovel, "Shovel", "tool_shovel", "powerup_shovel"},
    {LevelPowerUps::Whirlwind, "Whirlwind", "tool_whirlwind", "powerup_whirlwind"},
    {LevelPowerUps::Lightning, "Lightning", "tool_lightning", "powerup_lighning"},
};
constexpr float kSpacing = 112;

// The halo of a charged button breathes, and throbs while the power-up is in use.
Animator* AnimateHalo(Object* halo) {
  const auto pulse = [halo](float seconds, float from, float to) {
    return Clip(seconds).Looping().Track(halo, Clip::Scale, {{0, from}, {seconds / 2, to}, {seconds, from}});
  };
  auto* animator = halo->Add<Animator>();
  animator->AddState("Ready", pulse(2.4f, 0.9f, 1.05f));
  animator->AddState("Using", pulse(0.6f, 1.15f, 1.45f));
  animator->AddTransition("Ready", "Using", Animator::OnFlag("Using"), 0.15f);
  animator->AddTransition("Using", "Ready", Animator::OnFlag("Using", false), 0.3f);
  return animator;
}

LevelPowerUp* BuildButton(LevelPowerUpBar* bar, const Tool& tool, float x) {
  Object* root = bar->Owner()->AddChild(std::string("bt") + tool.Name, {x, 0})->SetSize({80, 80});
  auto* button = root->Add<LevelPowerUp>();
  button->Bar = bar;
  button->PowerUp = tool.Kind;
  button->Sprite = SpriteNamed(tool.Picture);

  button->PowerFill = kit::Picture(root, "fx_glow", {0, 0}, {150, 150});
  button->PowerFill->Color = kit::kGold;
  button->UsingAnimator = AnimateHalo(button->PowerFill->Owner());
  kit::Picture(root, "button_round", {0, 0}, {80, 80})->BlocksPointer = true;
  button->Locked = kit::Picture(root, "icon_lock", {0, 2}, {44, 44});
  button->ItemSprite = kit::Picture(root->AddChild("Rest", {0, 3}), tool.Icon, {0, 0}, {64, 64});
  button->labelQtde = kit::Badge(root, {32, -20});
  Button* buy = kit::IconButton(root, std::string("btBuy") + tool.Name, "icon_plus", {32, -20}, 42);
  buy->OnClick.Add(button, &LevelPowerUp::BuyMore);
  button->btBuyMore = buy->Owner();
  button->LightningBoltPathScript = root->AddChild("Bolt")->SetActive(false)->Add<LightningBolt>();
  button->LightningBoltPathScript->Width = 16;
  return button;
}

}  // namespace

void BuildPowerUpBar(Object* parent) {
  parent->Build("PowerUpBar", [](Object* root) {
    auto* bar = root->Add<LevelPowerUpBar>();
    kit::Panel(root, "plank", {0, -6}, {3 * kSpacing + 44, 68});
    float x = -kSpacing;
    for (const Tool& tool : kTools) {
      bar->LevelPowerUpList.emplace_back(BuildButton(bar, tool, x));
      x += kSpacing;
    }
    bar->EscureceTela =
        root->AddChild("Shade")->SetSize({5000, 2000})->SetActive(false)->Add<Image>(WithAlpha(kBlack, 0));

    Image* bubble = kit::Panel(root, "paper", {0, 0}, {330, 70});
    bubble->BlocksPointer = false;
    Object* help = bubble->Owner()->SetLayer(LayerNamed("Board"))->SetPivot(anchor::kBottom)->SetActive(false);
    help->Add<Canvas>(board_sorting::kPowerUpHelp, Canvas::Mode::World);
    bar->Help = help->Add<CanvasGroup>();
    bar->HelpDescription = kit::Label(bubble->Owner(), "", {0, 2}, {302, 52}, 20);
  });
}

}  // namespace game::scenes
