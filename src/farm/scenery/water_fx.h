#pragma once

#include <memory>

#include "core/prelude.h"
#include "platform/render/texture.h"

namespace platform {
class MeshRenderer;
}

namespace game {

// Shows what a camera sees, mirrored in rippling water. A camera on its own object draws the mirror image, and a child
// named "WaterPlane" shows it.
class WaterFX : public Component {
 public:
  // The divisor of the mirror image's width and height.
  enum class QualityLevel { E_MAX = 1, E_BEST = 2, E_MEDIUM = 4, E_LOW = 8 };

  Ref<Camera> m_targetCamera;
  LayerMask m_cullingMask = kAllLayers;
  int m_sortingOrderInLayer = 0;
  QualityLevel m_qualityLevel = QualityLevel::E_BEST;
  // The height of the water line, and the surface's depth from the effect's camera.
  float m_yPosition = 0;
  float m_zOffset = 0;
  float m_distorsionAmount = 0.1f;
  bool m_perspectiveLink = false;
  bool m_pixelated = false;
  float m_waterSpeed1 = 0.4f;
  float m_waterSpeed2 = 0.2f;
  std::shared_ptr<const Texture> m_displacementMap1;
  std::shared_ptr<const Texture> m_displacementMap2;
  float m_transparency = 1;
  Color m_waterTint = kWhite;
  // How much of the surface is water, from 0 to 1.
  float m_waterHeight = 0.5f;
  // How much more than the target's view is mirrored.
  float m_borderIncreaseCoef = 1.2f;
  bool m_horizontalFlip = false;
  bool m_verticalFlip = true;

  // Fits the effect's camera and the surface to the target camera.
  void UpdateScreenQuad();
  // Applies the sorting order.
  void EditorUpdate();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void MakeSurface();

  Ref<Camera> camera_;
  Ref<MeshRenderer> surface_;
};

}  // namespace game
