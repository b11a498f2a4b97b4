/*
 * Keeps the enabled cameras and converts points between the world, the viewport, which runs from 0
 * to 1 across the view, and pixels. Screen conversions go by way of the viewport. The view is
 * orthographic, so depth never changes a point's place in it.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/base/per_run.h"
#include "platform/host/application.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

std::vector<Camera*>& liveCameras = PerRun<std::vector<Camera*>>();

// A camera's own scale means nothing.
glm::mat3 AxesOf(const Camera& camera) {
  const glm::mat3 axes = camera.Owner()->WorldMatrix();
  return {glm::normalize(axes[0]), glm::normalize(axes[1]), glm::normalize(axes[2])};
}

// OrthographicSize is half the height: 5 at an aspect of 2 shows 20 by 10 units.
Vec2 ViewSize(const Camera& camera) { return 2 * camera.OrthographicSize * Vec2(camera.Aspect(), 1); }

}  // namespace

std::vector<Camera*> Camera::All() {
  // A copy, so the live list may change while a caller walks the result.
  std::vector<Camera*> cameras = liveCameras;
  std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->Depth, camera->Id()); });
  return cameras;
}

Camera* Camera::ForLayer(int layer) {
  Camera* deepest = nullptr;
  for (Camera* camera : All()) {
    // The last match wins, which is the greatest Depth and, among equals, the greatest Id.
    if (!camera->Target && InMask(camera->CullingMask, layer)) deepest = camera;
  }
  return deepest;
}

// At least one pixel a side, so a window without area never causes a division by zero.
Vec2 Camera::PixelSize() const { return glm::max(Target ? Vec2(Target->Size) : ScreenSize(), 1.0f); }

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  // A vector times a matrix uses the transpose, which undoes a rotation because the axes have
  // length 1 and are perpendicular.
  const Vec3 seen = (world - Owner()->Position()) * AxesOf(*this);
  return {Vec2(seen) / ViewSize(*this) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  return Owner()->Position() + AxesOf(*this) * Vec3((Vec2(viewport) - 0.5f) * ViewSize(*this), viewport.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec2 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

Vec3 Camera::ScreenToViewport(Vec2 screen) const { return {screen / PixelSize(), 0}; }

// Rays start in the camera's own plane and run parallel, with a direction of length 1.
Ray Camera::ScreenToRay(Vec2 screen) const { return {ScreenToWorld(screen), AxesOf(*this)[2]}; }

void Camera::OnEnable() { liveCameras.push_back(this); }

void Camera::OnDisable() { std::erase(liveCameras, this); }

}  // namespace platform
