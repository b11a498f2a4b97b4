#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "platform/render/box.h"
#include "platform/ui/pointer.h"

namespace game {

class FarmItem;
class FarmItemBase;
class FarmSelectable;
class StoreItem;

// A farm tool: a picture that appears beside the selected thing and is dragged onto it, and on over its like. It
// follows the pointer, acts while it is over its target, and snaps back when it is let go.
class DragToFarmItem : public Component, public PressHandler, public DragHandler {
 public:
  inline static Ref<DragToFarmItem> SelectedDragToFarmItem;
  inline static std::vector<Ref<DragToFarmItem>>& DragToFarmItemActive = PerRun<std::vector<Ref<DragToFarmItem>>>();

  Ref<Image> ItemToDrag;
  // These three are optional. The label's parent is shown and hidden with it, and the hint is for a first time.
  Ref<Image> Arrow;
  Ref<Text> labelQtde;
  Ref<CanvasGroup> HelpCanvas;
  // How far the arrow nods either way along its length, in its own units.
  float ArrowNod = 0;
  Event<> OnClick;
  Event<> OnArrivedOnItem;
  // What a feed tile stands for.
  const game::StoreItem* StoreItem = nullptr;
  // A press selects it, which shows its arrow.
  bool Selectable = false;
  // It appears beside its target and keeps its size on the screen. Otherwise it has a fixed place in a panel.
  bool MoveToItemPosition = true;
  // A release that did not begin on it hides it.
  bool AutoHide = true;
  bool CanDrag = true;
  bool BeingDragged = false;
  // The target's producer, and the animal if it serves one.
  Ref<FarmItemBase> FarmItem;
  Ref<game::FarmSelectable> FarmSelectable;

  // Asks every enabled tool whether it can still be dragged, after stocks have changed.
  static void UpdateCanDragAll();
  // Where the shared tools that stand beside the item are seen, on the screen as it is once the camera's move has
  // ended.
  static std::vector<Box> BoxesBeside(const game::FarmItem& item);

  virtual void Show(FarmItemBase* farmItem, game::FarmSelectable* farmSelectable);
  void Hide() { Owner()->SetActive(false); }
  // The tools are shared: this hides it only if it is still shown for that producer.
  void HideFor(const FarmItemBase* farmItem);
  bool IsShown() const { return Owner()->ActiveSelf(); }
  // Snaps back, which also ends a drag that is under way.
  void BackToOriginalPos();
  virtual void UpdateCanDrag() {}
  virtual void ArrivedOnItem();
  // Where it rests beside its target when nothing is in its way.
  Vec3 NaturalPlace() const;
  // Where its item, or the animal that it serves, stands.
  Vec3 TargetPosition() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  // Where it rests, from its target, at the nearest zoom.
  virtual Vec3 RestOffset() const { return {-200, 250, 0}; }
  // Acts on what is under the pointer, at each step of a drag.
  virtual void Sweep() {}
  // Fades the first-time hint in, or hides it.
  void ShowHint(bool shown);
  void ShowArrow(bool shown) const;
  // Draws back into its target.
  void Withdraw();

 private:
  // Beside its target, or on its way back into it, at its size for the camera's zoom.
  void Place();
  // The least move from its natural place that brings it whole onto the screen, clear of the heads-up display and of
  // its target's menu, on the screen as it is once the camera's move has ended and while its target is in view there.
  // It also gives where it is then seen without the move.
  std::pair<Vec3, std::optional<Box>> ClearingMove();
  void ReleaseCamera();
  void Deselect();

  // In the world, or anchored if it has a fixed place.
  Vec3 originalPos_{0};
  // Its size from 0 to 1 as it appears, and its way from its target to where it rests as it withdraws.
  float growth_ = 1;
  float approach_ = 1;
  // How far it stands from its natural place, which a change while it is out glides to.
  Vec3 clearing_{0};
  bool placed_ = false;
  float zoom_ = 0;
  // Where it is seen once the camera's move has ended, for what makes way for it.
  std::optional<Box> settledBox_;
  // It follows the pointer.
  bool held_ = false;
  float visibleTickCount_ = 0;
  bool clickedOnDragItem_ = false;
  bool needAbortDrag_ = false;
};

}  // namespace game
