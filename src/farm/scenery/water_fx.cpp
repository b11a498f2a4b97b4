/*
 * Renders the scene through a camera of its own into a texture, and shows that texture as water on
 * a quad with a shader. OnStart makes the camera and its target before the surface, whose material
 * takes the target as its picture. Later updates follow the target camera and hand the settings to
 * the shader. Without a target camera no surface is made, and the later steps do nothing.
 */
#include "farm/scenery/water_fx.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace game {

void WaterFX::OnStart() {
  if (!m_targetCamera) {
    LogError("Water effect added but no target camera set.");
    return;
  }
  camera_ = Owner()->Get<Camera>() ? Owner()->Get<Camera>() : Owner()->Add<Camera>();
  // The quality level divides the size, so a level of 2 turns 1920 by 1080 into 960 by 540.
  camera_->Target = MakeRenderTexture(glm::ivec2(m_targetCamera->PixelSize()) / static_cast<int>(m_qualityLevel));
  camera_->Background = m_targetCamera->Background;
  camera_->CullingMask = m_cullingMask;
  Owner()->SetRotation(m_targetCamera->Owner()->Rotation());
  MakeSurface();
  UpdateScreenQuad();
}

void WaterFX::MakeSurface() {
  Object* plane = Owner()->Find("WaterPlane");
  if (!plane) plane = Owner()->AddChild("WaterPlane");
  surface_ = plane->Add<MeshRenderer>();
  // These indices rely on the corner order in UpdateScreenQuad: top left, top right, bottom right,
  // bottom left.
  surface_->Triangles = {0, 1, 3, 1, 2, 3};
  EditorUpdate();

  Material& material = surface_->Material;
  material.Shader = "Unlit/WaterShader";
  material.MainTexture = camera_->Target;
  int number = 0;
  for (const auto& map : {m_displacementMap1, m_displacementMap2}) {
    ++number;
    if (map) {
      material.Textures[fmt::format("_DispMap{}", number)] = map;
    } else {
      // A missing map is only logged, and the surface is still drawn.
      LogError("Water effect added but no displacement map {} set.", number);
    }
  }
}

void WaterFX::EditorUpdate() {
  if (surface_) surface_->SortingOrder = m_sortingOrderInLayer;
}

void WaterFX::UpdateScreenQuad() {
  if (!surface_ || !m_targetCamera) return;
  const Vec3 target = m_targetCamera->Owner()->Position();
  camera_->OrthographicSize = m_targetCamera->OrthographicSize * m_borderIncreaseCoef;
  Owner()->SetPosition({target.x, m_yPosition, target.z});
  surface_->Owner()->SetLocalPosition({0, 0, m_zOffset});

  // These are half sizes: an orthographic size of 6 and an aspect of 2 give a quad of 24 by 12.
  const float h = camera_->OrthographicSize, w = h * camera_->Aspect();
  // A flip swaps the texture's two ends on its axis, while the corners stay in place.
  const float left = m_horizontalFlip ? 1 : 0, top = m_verticalFlip ? 0 : 1;
  surface_->Vertices = {{-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, -h, 0}};
  surface_->Uvs = {{left, top}, {1 - left, top}, {1 - left, 1 - top}, {left, 1 - top}};
  surface_->Material.PointFiltering = m_pixelated;
}

void WaterFX::OnUpdate() {
  if (!surface_ || !m_targetCamera) return;
  UpdateScreenQuad();
  const float width = 2 * camera_->OrthographicSize * camera_->Aspect();
  auto& floats = surface_->Material.Floats;
  floats["_ReflDistort"] = m_distorsionAmount;
  floats["_WaterSpeed1"] = m_waterSpeed1;
  floats["_WaterSpeed2"] = m_waterSpeed2;
  floats["_WaterHeight"] = 1 - m_waterHeight;
  // With the camera at x 10 and a width of 20, this is 1 + 0.5 * 0.5 = 1.25.
  floats["_xPositionOffset"] = 1 + m_targetCamera->Owner()->Position().x / width * 0.5f;
  floats["_transparency"] = m_transparency;
  floats["_distPerspectiveLink"] = m_perspectiveLink ? 0 : 1;
  surface_->Material.Colors["_WaterTint"] = m_waterTint;
}

}  // namespace game
