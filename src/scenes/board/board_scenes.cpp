#include "scenes/board/board_scenes.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/board_camera.h"
#include "core/main.h"
#include "core/sorting.h"
#include "platform/animation/particles.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/board/board_templates.h"

namespace game::scenes {
namespace {

constexpr int kBackgrounds = 10;
constexpr float kHalfHeight = BoardCamera::kFullView;

float HalfWidth() { return kHalfHeight * ScreenSize().x / std::max(ScreenSize().y, 1.0f); }

// Scales and places the board in what the goals panel and the power-up bar leave of the screen.
class BoardFit : public Component {
 public:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override {
    if (std::exchange(halfWidth_, HalfWidth()) == HalfWidth()) return;
    const Vec2 room = Vec2(std::max(halfWidth_, 512.0f), kHalfHeight) - kFreeCorner - 2 * kMargin;
    const float scale = std::min(room.x / kBoardFramedSize.x, room.y / kBoardFramedSize.y);
    const Vec2 centre = kFreeCorner + kMargin + Vec2(kBoardFramedSize.x * scale, room.y) / 2.0f;
    Owner()->SetScale({scale, scale, 1})->SetLocalPosition({centre - kBoardOwnCentre * scale, 0});
  }

 private:
  // The lower left corner of the free part.
  static constexpr Vec2 kFreeCorner{-512 + 230, -kHalfHeight + 84};
  static constexpr float kMargin = 6;

  float halfWidth_ = 0;
};

// A part of a background that keeps its distance from the right edge of the screen rather than from its middle, so
// that a 4:3 screen does not cut it off and a wide one does not leave it behind the board. Its sprite brings the
// part of the foreground that stands in front of it.
struct EdgeProp {
  int Background;
  std::string_view Sprite;
  // Where its pivot goes, in the background's units: Inset in from the right edge of the screen, though never right
  // of Furthest, and Height up from the middle.
  float Inset, Height, Furthest = std::numeric_limits<float>::infinity();
};
constexpr EdgeProp kEdgeProps[] = {{1, "background_1_scarecrow", 126, -216, 554},
                                   {3, "background_3_scarecrow", 126, -361},
                                   {9, "background_9_snowman", 108, -346, 544}};

// Enlarges a background on a screen that is wider than it, and keeps its props by the right edge.
class CoverScreen : public Component {
 public:
  explicit CoverScreen(float width) : width_(width) {}
  void AddProp(Object* prop, const EdgeProp& place) { props_.emplace_back(prop, place); }
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override {
    // The little extra keeps its edges out of sight while the cameras shake.
    const float scale = 1.04f * std::max(1.0f, 2 * HalfWidth() / width_);
    Owner()->SetScale(scale);
    for (const auto& [prop, place] : props_) {
      if (prop) prop->SetLocalPosition({std::min(HalfWidth() / scale - place.Inset, place.Furthest), place.Height, 0});
    }
  }

 private:
  float width_;
  std::vector<std::pair<Ref<Object>, EdgeProp>> props_;
};

Camera* AddCamera(Object* parent, std::string name, std::string_view layer, float depth) {
  auto* camera = parent->AddChild(std::move(name))->SetLayer(LayerNamed(layer))->Add<Camera>();
  camera->CullingMask = MaskOf({layer});
  camera->Depth = depth;
  return camera;
}

SpriteRenderer* AddWaterSource(Object* board) {
  auto* source = board->AddChild("WaterSource")->SetActive(false)->Add<SpriteRenderer>("water_source", -4);
  auto* spray = source->Owner()->AddChild("Spray", {12, -22})->Add<ParticleSystem>("fx_drop");
  spray->SortingOrder = -3;
  spray->Color = Rgb(0x9fe0ff);
  spray->PlayOnEnable = false;
  spray->Looping = true;
  spray->Rate = 12;
  spray->Lifetime = {0.3f, 0.5f};
  spray->Speed = {60, 130};
  spray->Direction = {20, 130};
  spray->Gravity = 500;
  spray->Size = {8, 14};
  return source;
}

// The whole board is always in sight and shares its coordinates with the interface, so the limits hold it in place.
void AddCameraControl(Camera* camera) {
  auto* control = camera->Owner()->Add<BoardCamera>();
  control->ZoomMin = control->ZoomMax = BoardCamera::kFullView;
  control->LeftBound = control->RightBound = control->UpBound = control->DownBound = 0;
}

}  // namespace

Board* BuildBoard(Object* parent, bool editorMode) {
  Object* stage = parent->Build("BoardStage", [editorMode](Object* root) {
    Object* object = root->AddChild("Board")->SetLayer(LayerNamed("Board"));
    if (!editorMode) object->Add<BoardFit>();
    auto* board = object->Add<Board>();
    board->EditorMode = editorMode;
    board->Items = object->AddChild("BoardItems")->Add<Pool>("BoardItems");
    board->WaterSourceSprite = AddWaterSource(object);
    board->InterfaceCamera = Main::main->InterfaceCamera;
    board->CameraBackground = AddCamera(root, "CameraBackground", "LevelBackground", camera_depth::kLevelBackground);
    board->CameraBackground->Background = kBlack;
    board->BoardCamera = AddCamera(root, "BoardCamera", "Board", camera_depth::kBoard);
    AddCameraControl(board->BoardCamera);
  });
  return stage->GetInChildren<Board>();
}

void RegisterBoard() {
  RegisterCellTemplate();
  RegisterBoardEffects();
  for (int number = 1; number <= kBackgrounds; ++number) {
    RegisterTemplate(fmt::format("Prefabs/Backgrounds/bk{}", number), [number](Object* root) {
      const auto* picture = root->Add<SpriteRenderer>(fmt::format("background_{}", number));
      if (!picture->Sprite) return;
      auto* cover = root->Add<CoverScreen>(picture->Sprite->Size.x);
      for (const EdgeProp& prop : kEdgeProps) {
        if (prop.Background != number) continue;
        Object* object = root->AddChild(std::string(prop.Sprite), {0, prop.Height});
        object->Add<SpriteRenderer>(prop.Sprite, 1);
        cover->AddProp(object, prop);
      }
    });
  }
}

}  // namespace game::scenes
