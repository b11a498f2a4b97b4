/*
 * Builds the object that holds what the scenes share: cameras, canvases for dialogs and rewards,
 * services, the loading curtain, the build panel and the cursor. Main is added first, and the
 * helpers store what they make in its fields. Each canvas gets its own sorting value, so their
 * stacking does not hang on the order of the calls; within the loading canvas the order of the
 * children does count.
 */
#include "core/game_cursor.h"
#include "core/loading.h"
#include "core/main.h"
#include "core/sorting.h"
#include "farm/store_items.h"
#include "platform/animation/particles.h"
#include "platform/render/camera.h"
#include "scenes/core/parts.h"
#include "scenes/kit/kit.h"
#include "scenes/services/services_scenes.h"

namespace game::scenes {
namespace {

void BuildCameras(Main* main) {
  // The deepest camera sees nothing: it only clears the screen for scenes that leave some of it bare.
  auto* clear = main->Owner()->AddChild("ClearCamera")->Add<Camera>();
  clear->Depth = camera_depth::kClear;
  clear->CullingMask = 0;
  clear->Background = kBlack;

  main->InterfaceCamera = main->Owner()->AddChild("InterfaceCamera")->Add<Camera>();
  main->InterfaceCamera->Depth = camera_depth::kInterface;
  // This camera draws nothing but the "UIGlobal" layer.
  main->InterfaceCamera->CullingMask = MaskOf({"UIGlobal"});
}

ParticleSystem* BuildHalo(Object* bar) {
  auto* halo = bar->AddChild("Halo")->SetActive(false)->Add<ParticleSystem>();
  halo->Color = Rgb(0xfff0a0);
  halo->Additive = true;
  halo->Looping = true;
  halo->WorldSpace = true;
  // With lives of at most 0.6 seconds, about 54 particles exist at once at the most.
  halo->Rate = 90;
  halo->Lifetime = {0.25f, 0.6f};
  halo->Speed = {20, 90};
  halo->Size = {14, 38};
  halo->EndScale = 0.2f;
  return halo;
}

void BuildCurtain(Main* main, Object* canvas) {
  // Inactive until a switch needs it. BlackFront refers to this whole object, Loading to the
  // component on it.
  Object* curtain = canvas->AddChild("Curtain")->SetActive(false)->Stretch();
  auto* loading = curtain->Add<Loading>();
  loading->CanvasGroupItems = curtain->Add<CanvasGroup>();
  loading->Sky = BuildCountryside(curtain);
  loading->label = kit::Caption(curtain, "", {0, -200}, {620, 60}, 42);
  loading->FillBar = kit::Bar(curtain, {0, -262}, {630, 38});
  // The halo hangs on the parent of the filling part, beside it, so that changes to the filling's
  // own scale do not reach the particles.
  loading->ParticleHalo = BuildHalo(loading->FillBar->Owner()->Parent());
  main->BlackFront = curtain;
  main->Loading = loading;
}

void BuildBuildPanel(Main* main, Object* canvas) {
  Object* panel = canvas->AddChild("BuildPanel")->SetAnchor(anchor::kTopLeft)->SetPivot(anchor::kTopLeft);
  panel->SetSize({760, 84})->Add<Image>(WithAlpha(kBlack, 0.7f));
  main->BuildVersion = kit::Label(panel, "", {0, 12}, {740, 48}, 16);
  main->BuildFPS = kit::Label(panel, "", {0, -26}, {740, 24}, 16);
  for (Text* text : {main->BuildVersion, main->BuildFPS}) {
    text->Color = kWhite;
    // Equal widths keep the figures from shifting sideways as they change.
    text->Monospace = true;
    text->Align = Text::Horizontal::Left;
  }
}

}  // namespace

void BuildMainObject(Object* root, const GameConfig& config) {
  Object* object = root->AddChild("Main");
  auto* main = object->Add<Main>(config);
  main->StoreItems = StoreItems::Load();
  BuildCameras(main);
  main->Canvas = kit::ScreenCanvas(object, "Canvas", sorting::kMainDialogs);
  main->CanvasFront = kit::ScreenCanvas(object, "CanvasFront", sorting::kRewards);
  // BuildServices is given nothing but main, so the two canvases are stored there beforehand.
  BuildServices(main);

  Object* top = kit::ScreenCanvas(object, "CanvasLoading", sorting::kLoading);
  main->UIDisableInput = top->AddChild("UIDisableInput")->SetActive(false)->Stretch();
  // A bare Graphic draws no picture but catches the pointer; switching the stretched object on
  // blocks the canvases below it.
  main->UIDisableInput->Add<Graphic>()->BlocksPointer = true;
  BuildCurtain(main, top);
  BuildBuildPanel(main, top);

  main->CanvasCursor = kit::ScreenCanvas(object, "CanvasCursor", sorting::kCursor);
  // Prop puts the sprite's pivot at the object's position, so that point of the picture follows
  // the cursor. It returns the object that carries the Image, which is why Get finds it.
  Object* cursor = Prop(main->CanvasCursor, "cursor", {0, 0});
  cursor->Add<GameCursor>()->Image = cursor->Get<Image>();
}

}  // namespace game::scenes
