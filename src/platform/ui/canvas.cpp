/*
 * Keeps the list of enabled canvases sorted by Id, and gives screen canvases a fixed height with a
 * width that follows the screen's shape.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/base/per_run.h"
#include "platform/host/application.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

auto& live = PerRun<std::vector<Canvas*>>();

}  // namespace

const std::vector<Canvas*>& Canvas::Live() { return live; }

void Canvas::Fit() {
  if (mode_ == Mode::Screen) Owner()->SetSize(CanvasSize());
}

void Canvas::OnCreate() { Fit(); }

void Canvas::OnEnable() {
  Fit();
  live.insert(std::ranges::upper_bound(live, Id(), {}, &Canvas::Id), this);
}

void Canvas::OnDisable() { std::erase(live, this); }

Vec2 CanvasSize() {
  const Vec2 screen = ScreenSize();
  // A screen of 1920 by 1080 gives about 1365 by 768.
  return {kCanvasHeight * screen.x / screen.y, kCanvasHeight};
}

}  // namespace platform
