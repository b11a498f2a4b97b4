#include "progression/arrow_anchor.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/form_dialog.h"
#include "economy/frame_store.h"
#include "farm/farm.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "progression/arrow_help.h"
#include "progression/farm_tutorial.h"

namespace game {

namespace {

Vec2 OnInterface(const Camera* camera, Vec3 world) {
  return (Vec2(camera->WorldToViewport(world)) - 0.5f) * CanvasSize();
}

// The farm's pictures face its camera. Their turn is left out, so that the mill's sails do not shake the frame.
Box FarmFrame(const Object* object, const Box& extent) {
  const Camera* camera = Farm::instance->FarmCamera;
  const Vec2 at = OnInterface(camera, object->Position());
  const float zoom = kCanvasHeight / 2 / camera->OrthographicSize;
  return {at + extent.Min * zoom, at + extent.Max * zoom};
}

// Widens the frame to hold the live sprite of the object and those below it. Nothing below an inactive object is live,
// so the walk leaves out those branches.
void HoldSprites(const Object* object, Box& frame) {
  if (!object->ActiveInScene()) return;
  if (const SpriteRenderer* picture = object->Get<SpriteRenderer>(); picture && picture->IsLive() && picture->Sprite) {
    const Box part = FarmFrame(object, picture->Sprite->Bounds().Part(picture->Sprite->Trim));
    frame = {glm::min(frame.Min, part.Min), glm::max(frame.Max, part.Max)};
  }
  for (const Object* child : object->Children()) HoldSprites(child, frame);
}

}  // namespace

ArrowAnchor* ArrowAnchor::Of(const ArrowHelp* arrow) { return arrow->Owner()->GetInParents<ArrowAnchor>(); }

bool ArrowAnchor::TargetIsOnFarm() const { return Target && !Target->GetInParents<Canvas>(); }

Box ArrowAnchor::TargetFrame() const {
  if (!TargetIsOnFarm()) {
    const Camera* camera = Camera::ForLayer(Target->Layer());
    const Box rect = Target->Rect();
    return {OnInterface(camera, Target->ToWorld(Vec3(rect.Min, 0))),
            OnInterface(camera, Target->ToWorld(Vec3(rect.Max, 0)))};
  }
  if (Extent) return FarmFrame(Target, *Extent);

  Box frame = FarmFrame(Target, {});
  HoldSprites(Target, frame);
  return frame;
}

bool ArrowAnchor::TargetIsInSight() const {
  if (!Target || !Target->ActiveInScene() || !GroupsAllowInput(Target)) return false;
  const frameStore* store = Farm::instance->frameStore;
  if (store->Visible && !Target->IsBelow(store->Owner())) return false;
  return std::ranges::all_of(Dialogs::Modals, [this](const Ref<Dialog>& dialog) {
    return !dialog || dialog->Owner()->Get<formDialog>() || Target->IsBelow(dialog->Owner());
  });
}

void ArrowAnchor::OnLateUpdate() {
  if (!Arrow->IsLive()) return;
  const bool inSight = TargetIsInSight() && !FarmTutorial::instance->Distracts(Arrow);
  Owner()->Get<CanvasGroup>()->Alpha = inSight ? 1 : 0;
  if (inSight) Owner()->SetAnchoredPosition(TargetFrame().At(Side));
}

}  // namespace game
