/*
 * Turns the mouse state into hover, press, click, drag and wheel events for interface objects.
 * StepPointer updates the hover first, then each button, then the wheel. Each button has its own
 * Press, which lasts from press to release and remembers who took it. Events go to the nearest
 * object at or above the one under the pointer that has a live handler of the right kind.
 */
#include "platform/ui/pointer.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/host/application.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

// Things may move under a resting pointer, but need not be looked for in every frame.
constexpr long kFramesBetweenHoverChecks = 12;

struct Press {
  PointerEvent Event;
  Ref<Object> Pressed;
  Ref<Object> Draggable;
  bool Dragging = false;
};

struct Pointer {
  Ref<Object> Under;
  // The frame in which `Under` was last looked up; -1 before the first time.
  long UnderInFrame = -1;
  Ref<Object> Hovered;
  // Indexed by the value of the MouseButton.
  std::array<Press, 3> Presses;
};

Pointer& pointer = PerRun<Pointer>();

Object* UnderPointer() {
  // The exchange stamps the current frame and gives back the old one, so the interface is searched
  // at most once per frame.
  if (std::exchange(pointer.UnderInFrame, FrameCount()) != FrameCount())
    pointer.Under = InterfaceAt(input::MousePosition());
  return pointer.Under;
}

template <typename Handler>
Object* NearestWith(Object* object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return object;
    }
  }
  return nullptr;
}

// Goes by index and reads the size again each time, because a growing list would invalidate
// iterators. A null object gets nothing, so callers need not check.
template <typename Handler>
void Send(Object* object, void (Handler::*step)(PointerEvent&), PointerEvent& event) {
  // A handler may add components.
  for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
    Component* component = object->Components()[index].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsLive()) (handler->*step)(event);
  }
}

PointerEvent EventAtPointer() {
  PointerEvent event{input::MousePosition(), input::MouseDelta(), input::MousePosition()};
  const Canvas* canvas = UnderPointer() ? UnderPointer()->GetInParents<Canvas>() : nullptr;
  if (canvas) event.Camera = Camera::ForLayer(canvas->Owner()->Layer());
  return event;
}

void StepHover() {
  Object* hovered = input::MouseInWindow() ? NearestWith<HoverHandler>(UnderPointer()) : nullptr;
  if (hovered == pointer.Hovered) return;
  PointerEvent event = EventAtPointer();
  // The new object is stored before the exit handler runs, so a handler already sees the updated
  // state.
  Send(std::exchange(pointer.Hovered, hovered), &HoverHandler::OnPointerExit, event);
  Send(hovered, &HoverHandler::OnPointerEnter, event);
}

void BeginPress(Press& press, MouseButton button) {
  press = {EventAtPointer(), NearestWith<PressHandler>(UnderPointer())};
  press.Event.Button = button;
  // Only the left button drags; for the others ContinueDrag returns at once.
  if (button == MouseButton::Left) press.Draggable = NearestWith<DragHandler>(UnderPointer());
  Send(press.Pressed, &PressHandler::OnPointerDown, press.Event);
}

void ContinueDrag(Press& press) {
  if (!press.Draggable || press.Event.Delta == Vec2(0)) return;
  if (!press.Dragging) {
    // Small movements stay part of a click until they pass the threshold.
    if (glm::distance(press.Event.Position, press.Event.PressPosition) <= DragThreshold()) return;
    press.Dragging = true;
    // A list that starts to scroll takes the press away from the button in it.
    if (press.Pressed != press.Draggable)
      Send(std::exchange(press.Pressed, nullptr), &PressHandler::OnPointerUp, press.Event);
    Send(press.Draggable, &DragHandler::OnBeginDrag, press.Event);
  }
  // OnBeginDrag may already have cancelled, so this is checked before and after OnDrag. A
  // cancelled drag loses its target and gets no OnEndDrag.
  if (!press.Event.CancelDrag) Send(press.Draggable, &DragHandler::OnDrag, press.Event);
  if (press.Event.CancelDrag) press.Draggable = nullptr;
}

// Takes a copy, since StepPointer has emptied the slot by then. The target is compared before any
// handler runs, as OnPointerUp could change what is under the pointer.
void EndPress(Press press) {
  const bool clicked = press.Pressed && NearestWith<PressHandler>(UnderPointer()) == press.Pressed;
  Send(press.Pressed, &PressHandler::OnPointerUp, press.Event);
  if (clicked) Send(press.Pressed, &PressHandler::OnPointerClick, press.Event);
  if (press.Dragging) Send(press.Draggable, &DragHandler::OnEndDrag, press.Event);
}

}  // namespace

// Eight canvas units in screen pixels: 11.25 on a screen 1080 high.
float DragThreshold() { return 8 * ScreenSize().y / kCanvasHeight; }

bool PointerOverInterface() { return UnderPointer() != nullptr; }

void detail::StepPointer() {
  if (input::MouseDelta() != Vec2(0) || FrameCount() % kFramesBetweenHoverChecks == 0) StepHover();

  for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    Press& press = pointer.Presses[static_cast<std::size_t>(button)];
    // Refreshed before the branches, so that release and drag handlers get the current position.
    press.Event.Position = input::MousePosition();
    press.Event.Delta = input::MouseDelta();
    if (input::MousePressed(button)) {
      BeginPress(press, button);
    } else if (input::MouseReleased(button)) {
      EndPress(std::exchange(press, {}));
    } else {
      ContinueDrag(press);
    }
  }

  if (input::Wheel() != 0) {
    PointerEvent event = EventAtPointer();
    event.Wheel = input::Wheel();
    Send(NearestWith<WheelHandler>(UnderPointer()), &WheelHandler::OnWheel, event);
  }
}

}  // namespace platform
