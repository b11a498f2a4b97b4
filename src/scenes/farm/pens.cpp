/*
 * Builds the animal pens from a table of breeds. Each row registers one template, which lays out
 * the pen's back, three animals, the pen's front and a progress card, and hands them to one
 * FarmItemAnimalPen. An animal's animator swaps its body, head and mood sprites on entering a
 * state, while the state's clip moves the parts. Sprite, catalogue and sound names are put
 * together from the breed's names, so a new row needs art and entries to match.
 */
#include <array>
#include <optional>

#include "farm/farm_animal.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_item_menu.h"
#include "farm/farm_item_progress_animal.h"
#include "farm/item_templates.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/scene/templates.h"
#include "scenes/farm/producer_scenes.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

// Animal is also the stem of other names: chicken leads to the sprite chicken_body, the entry
// chicken_feed and the sound sfx_chicken.
struct Breed {
  std::string_view Pen, Animal, Product;
  // Where its parts are joined on, and how large it is to the pointer.
  Vec2 Tail, Head;
  // Empty for a breed without a wing sprite. BuildAnimal then leaves the figure's Wing null, and
  // Animate must not track it.
  std::optional<Vec2> Wing;
  Vec2 Size;
};

constexpr std::array<Breed, 5> kBreeds{{
    {"chicken_coop", "chicken", "item_egg", {28, 46}, {-12, 54}, Vec2(-2, 44), {100, 110}},
    {"cow_pen", "cow", "item_milk", {62, 70}, {-26, 66}, {}, {150, 130}},
    {"pig_pen", "pig", "item_bacon", {52, 52}, {-16, 42}, {}, {140, 100}},
    {"sheep_pen", "sheep", "item_wool", {48, 50}, {-22, 52}, {}, {145, 110}},
    {"duck_lake", "duck", "item_feather", {36, 26}, {-16, 38}, Vec2(-4, 29), {110, 95}},
}};

// From back to front. Animals are drawn facing left, so the one on the left is turned round.
constexpr std::array<Vec2, 3> kSpots{{{-126, -10}, {126, -10}, {6, -76}}};

// The parts of one animal that its clips move or repaint. Wing may be null; the others are set
// before Animate runs.
struct Figure {
  Object* Whole;
  SpriteRenderer* Body;
  SpriteRenderer* Head;
  Object* Tail;
  Object* Wing;
  SpriteRenderer* Mood;
};

// What all moods share: it breathes and swishes its tail.
Clip Alive(const Figure& figure, float seconds) {
  // Each track ends on the value it began with, so the loop closes without a jump. At 3 seconds
  // the breath peaks at 1.5.
  return Clip(seconds)
      .Looping()
      .Track(figure.Whole, Clip::ScaleY, {{0, 1}, {seconds / 2, 1.035f}, {seconds, 1}})
      .Track(figure.Tail, Clip::Angle, {{0, -10}, {seconds / 2, 10}, {seconds, -10}})
      .Track(figure.Mood->Owner(), Clip::Angle, {{0, -5}, {seconds / 2, 5}, {seconds, -5}});
}

Animator* Animate(Object* slot, const Breed& breed, const Figure& figure, float pace) {
  Object* head = figure.Head->Owner();
  const float rest = breed.Head.y;
  const auto part = [&breed](std::string_view name) { return SpriteNamed(fmt::format("{}_{}", breed.Animal, name)); };
  const auto face = [figure](const Sprite* sprite) { return [figure, sprite] { figure.Head->Sprite = sprite; }; };

  // The single key on Y holds the head at rest. It is needed because Eating lowers the head by 8,
  // for a chicken from 54 to 46, and the next state has to bring it back.
  Clip hungry =
      Alive(figure, 3).Track(head, Clip::Angle, {{0, 2}, {1.5f, 9}, {3, 2}}).Track(head, Clip::Y, {{0, rest}});
  Clip eating = Alive(figure, 1.2f)
                    .Track(head, Clip::Angle, {{0, 10}, {0.3f, 28}, {0.6f, 10}, {0.9f, 28}, {1.2f, 10}})
                    .Track(head, Clip::Y, {{0, rest - 8}});
  // The eyes close at 1.8 seconds and open at 1.95, once in each loop of 2.4.
  Clip ready = Alive(figure, 2.4f)
                   .Track(head, Clip::Angle, {{0, 0}, {1.2f, -6}, {2.4f, 0}})
                   .Track(head, Clip::Y, {{0, rest}})
                   .At(1.8f, slot, face(part("head_blink")))
                   .At(1.95f, slot, face(part("head")));
  // Two beats within the first 0.6 seconds of the loop. The track has to be there before the clip
  // is given to add.
  if (figure.Wing) ready.Track(figure.Wing, Clip::Angle, {{0, 0}, {0.15f, 25}, {0.3f, 0}, {0.45f, 25}, {0.6f, 0}});

  auto* animator = slot->Add<Animator>();
  // The spots at -126, 126 and 6 give speeds of 0.874, 1.126 and 1.006, so the three animals fall
  // out of step.
  animator->Speed = pace;
  const auto add = [&](std::string name, const Clip& clip, const Sprite* body, const Sprite* look, const Sprite* mood) {
    // This callback runs after Animate has returned, so it copies the figure and the sprite
    // pointers instead of referring to them.
    animator->AddState(std::move(name), clip).OnEnter.Add(slot, [=] {
      figure.Body->Sprite = body;
      figure.Head->Sprite = look;
      figure.Mood->Sprite = mood;
    });
  };
  add("Hungry", hungry, part("body"), part("head_hungry"), SpriteNamed("status_hungry"));
  // Eating shows no mood, so the sprite is set to null; otherwise the one from the state before
  // would stay.
  add("Eating", eating, part("body"), part("head_blink"), nullptr);
  add("Ready", ready, part("body_ready"), part("head"), SpriteNamed("status_ready"));
  animator->AddTransition("", "Hungry", Animator::OnFlag("Hungry"), 0.3f);
  animator->AddTransition("", "Eating", Animator::OnTrigger("Eat"), 0.3f);
  animator->AddTransition("", "Ready", Animator::OnTrigger("Fat"), 0.3f);
  return animator;
}

FarmAnimal* BuildAnimal(Object* body, const Breed& breed, Vec2 spot) {
  Object* slot = body->AddChild(std::string(breed.Animal), spot)->SetActive(false);
  // The mirroring sits on a parent of its own, apart from the Figure that the breathing track
  // scales. Only the spot at -126 gives -1.
  Object* whole = slot->AddChild("Facing")->SetScale({spot.x < 0 ? -1 : 1, 1, 1})->AddChild("Figure");
  const auto part = [&](std::string_view name, Vec2 at) {
    return AddSprite(whole, fmt::format("{}_{}", breed.Animal, name), at);
  };
  Figure figure{whole};
  // The parts are added from back to front: tail, body, wing, head.
  figure.Tail = part("tail", breed.Tail)->Owner();
  figure.Body = part("body", {0, 0});
  figure.Wing = breed.Wing ? part("wing", *breed.Wing)->Owner() : nullptr;
  figure.Head = part("head", breed.Head);
  // The mood hangs on the slot and not on the figure, so it is neither mirrored nor stretched by
  // the breathing.
  figure.Mood = AddSprite(slot, "status_hungry", {0, breed.Size.y});
  figure.Mood->Owner()->SetScale(0.7f);
  figure.Mood->SortingOrder = 1;
  AddTapBox(slot, breed.Size);

  auto* animal = slot->Add<FarmAnimal>();
  // Each keeps its own time.
  animal->Animator = Animate(slot, breed, figure, 1 + spot.x / 1000);
  return animal;
}

FarmItemProgressAnimal* BuildPopUp(const ItemFrame& frame) {
  const ProgressPanel panel = BuildProgressPanel(frame, {0, 0}, {352, 92});
  // The panel stands its card on the anchor point; here the card is centred on it instead.
  panel.Card->SetAnchoredPosition({0, 0});
  auto* popUp = panel.Root->Add<FarmItemProgressAnimal>();
  popUp->labelTitle = panel.Title;
  popUp->labelProgress = panel.Time;
  popUp->ProgressBar = panel.Bar;
  // The bar's parent holds its back, its fill and the time, so all three can be shown or hidden
  // together.
  popUp->Progress = panel.Bar->Owner()->Parent();
  // The hungry text lies exactly where the bar does.
  popUp->labelHungry = kit::Label(panel.Card, "", popUp->Progress->AnchoredPosition(), {190, 36}, 19);
  popUp->labelHungry->Color = kit::kBad;
  popUp->Hungry = popUp->labelHungry->Owner();
  // On this card of 352 the bar ends at 29. The two buttons, 60 across, span 38 to 98 and 102 to
  // 162, inside the edge at 176.
  popUp->btSpeedUp = kit::IconButton(panel.Card, "btSpeedUp", "icon_speed_up", {68, 4}, 60);
  popUp->btSpeedUp->OnClick.Add(popUp, &FarmItemProgressAnimal::SpeedUp);
  popUp->btRemove = kit::IconButton(panel.Card, "btRemove", "icon_trash", {132, 4}, 60);
  popUp->btRemove->OnClick.Add(popUp, &FarmItemProgressAnimal::Remove);
  return popUp;
}

void BuildPen(Object* root, const StoreItem& entry, const Breed& breed) {
  const ItemFrame frame = BuildItemFrame(root, entry, fmt::format("{}_back", breed.Pen), 290);
  auto* pen = root->Add<FarmItemAnimalPen>();
  // The item and the pen share one entry. It is null, with a line in the log, if the catalogue
  // lacks the name.
  pen->StoreItemAnimal = frame.Item->StoreItemAnimalPen = EntryNamed(breed.Animal);
  pen->StoreItemProduces = EntryNamed(breed.Product);
  pen->StoreItemAnimalFood = EntryNamed(fmt::format("{}_feed", breed.Animal));
  pen->AnimalSfx = fmt::format("sfx_{}", breed.Animal);
  pen->CannotDeleteTag = "pen_not_empty";
  for (const Vec2 spot : kSpots) {
    pen->AnimalsList.emplace_back(BuildAnimal(frame.Body, breed, spot))->FarmItemAnimalPen = pen;
  }
  // Added after the animals, so that the front of the pen comes over them.
  AddSprite(frame.Body, fmt::format("{}_front", breed.Pen));
  pen->AnimalProgress = BuildPopUp(frame);
  Object* count = kit::Panel(frame.Item->FarmItemMenu->ProductInfo->Owner(), "counter", {0, 46}, {84, 44})->Owner();
  pen->labelQtdeAnimals = kit::Caption(count, "", {0, 0}, {64, 32}, 22);
}

void BuildGrain(Object* root) {
  auto* grain = root->Add<ParticleSystem>("particle_grain");
  grain->SortingOrder = farm_order::kEffects;
  grain->Burst = 18;
  grain->Lifetime = {0.5f, 0.8f};
  grain->Speed = {60, 190};
  grain->Direction = {30, 150};
  grain->Gravity = 700;
  grain->Size = {14, 22};
  grain->Spin = {-300, 300};
}

}  // namespace

void RegisterPens() {
  for (const Breed& breed : kBreeds) {
    // Capturing the breed by reference works because kBreeds lasts as long as the program. A copy
    // made in the loop would be gone by the time a pen is built.
    RegisterItemTemplate(std::string(breed.Pen),
                         [&breed](Object* root, const StoreItem& entry) { BuildPen(root, entry, breed); });
  }
  RegisterTemplate("FoodParticle", BuildGrain);
}

}  // namespace game::scenes
