#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

inline constexpr float kCanvasHeight = 768;

// The root of a piece of interface. All that is below it is drawn, and takes the pointer, through the cameras that see
// the canvas's own layer. A canvas below another one sorts on its own, as if it were not below it.
class Canvas : public Component {
 public:
  enum class Mode {
    // Its rectangle is kept 768 units high and as wide as the screen's shape asks. It belongs at the origin, in front
    // of a camera of size 384.
    Screen,
    // It lies wherever its object is put.
    World,
  };
  static constexpr bool kShapesDrawing = true;
  explicit Canvas(int sortingOrder = 0, Mode mode = Mode::Screen) : SortingOrder(sortingOrder), mode_(mode) {}

  int SortingOrder;

  // In the order in which they were made.
  static const std::vector<Canvas*>& Live();
  // Gives a screen canvas the screen's shape.
  void Fit();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Mode mode_;
};

// The size of a screen canvas now.
Vec2 CanvasSize();

// Fades, and switches the input of, everything on and below its object. It fades graphics outside a canvas too.
class CanvasGroup : public Component {
 public:
  static constexpr bool kShapesDrawing = true;

  float Alpha = 1;
  // When off, the controls below do not react but still hide what is behind them from the pointer.
  bool Interactable = true;
  // When off, the pointer goes through.
  bool BlocksPointer = true;
};

// What is below its object is drawn, and takes the pointer, only inside the object's rectangle.
class RectMask : public Component {
 public:
  static constexpr bool kShapesDrawing = true;
};

}  // namespace platform
