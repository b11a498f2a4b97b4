/*
 * Holds what the producers' templates have in common: the floating progress card, the sparkle and
 * the lookup of catalogue entries.
 */
#include "core/main.h"
#include "farm/store_items.h"
#include "farm/zoom_scaled.h"
#include "platform/animation/particles.h"
#include "scenes/farm/producer_scenes.h"
#include "scenes/kit/kit.h"

namespace game::scenes {

ProgressPanel BuildProgressPanel(const ItemFrame& frame, Vec2 at, Vec2 size) {
  Object* root = frame.Front->AddChild("Progress", at)->SetActive(false);
  root->Add<Canvas>(5, Canvas::Mode::World);
  // The zoom works on a child of its own, so it does not fight with tweens on the root's scale.
  Object* zoomed = root->AddChild("Zoomed");
  zoomed->Add<ZoomScaled>();
  Object* card = kit::Panel(zoomed, "bubble", {0, size.y / 2}, size)->Owner();
  // Keeps the column, 190 wide, 15 from the card's left edge. A card of 220 gives 0; one of 352
  // gives -66 and leaves room for buttons on the right.
  const float left = 110 - size.x / 2;
  Text* title = kit::Label(card, "", {left, 22}, {190, 28}, 21);
  Image* bar = kit::Bar(card, {left, -11}, {190, 30});
  Text* time = kit::Caption(bar->Owner()->Parent(), "", {0, 0}, {172, 24}, 17);
  return {root, card, title, bar, time};
}

ParticleSystem* BuildSparkle(Object* body, Vec2 at, Vec2 area) {
  auto* sparkle = body->AddChild("Ready", at)->Add<ParticleSystem>("particle_ripe");
  sparkle->PlayOnEnable = false;
  sparkle->Looping = true;
  sparkle->Rate = 2.5f;
  sparkle->ShapeSize = area;
  sparkle->Lifetime = {0.9f, 1.3f};
  sparkle->Speed = {10, 26};
  sparkle->Direction = 90;
  sparkle->Size = {26, 46};
  sparkle->Spin = {-50, 50};
  sparkle->FadeIn = 0.35f;
  return sparkle;
}

// Main and its store items must exist before this is called. The result can be null.
const StoreItem* EntryNamed(std::string_view name) {
  const StoreItem* entry = Main::main->StoreItems->GetStoreItem(name);
  if (!entry) LogError("The catalogue has no \"{}\"", name);
  return entry;
}

}  // namespace game::scenes
