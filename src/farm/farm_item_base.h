#pragma once

#include <optional>

#include "core/prelude.h"

namespace game {

class FarmItem;
struct FarmItemSave;

// What a placed item does when it is selected, worked on with a tool or harvested. It sits on the farm item's object.
// Items that make nothing carry it as it is.
class FarmItemBase : public Component {
 public:
  Ref<game::FarmItem> FarmItem;
  int CollectedCount = 0;
  // A production is running that a speed-up may end.
  bool DoingSkipableOperation = false;

  // Its record for the save; nothing, and a line in the log, if the item is incomplete.
  std::optional<FarmItemSave> SaveData() const;
  // Starts the growth that fits its category, on the farm's routine host, which goes on during a level.
  void UpdateFarmItemStatus();
  bool MouseIsOver() const;

  virtual bool NeedWaterNow() const { return false; }
  virtual bool NeedGlowDraggingItem() const { return false; }
  virtual void ShowSelectedUI() {}
  virtual void Select() {}
  virtual void DeSelect() {}
  // The item is being lifted: its tools go away.
  virtual void DisableItemsStartDrag() {}
  // A tool has arrived on it, at that place in the world.
  virtual void ExecuteArrivedOnItem(Vec3 /*position*/) {}
  virtual void Collect() { ++CollectedCount; }
  virtual void SkipAndFinishItemProgress() {}

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual Routine AnimateTree() { co_await NextFrame(); }
  virtual Routine AnimateCrop3Steps() { co_await NextFrame(); }
  // Adds what only this kind of producer has to its record.
  virtual void AddToRecord(FarmItemSave& /*record*/) const {}
  // Pops a panel up. With `autoHide` above 0 it goes again after that many seconds.
  void ShowUI(Object* dialog, float autoHide = 0);
  // Brings the camera close, remembering its zoom.
  void FrameWithCamera() const;
  // Breathes while NeedGlowDraggingItem holds. A kind that can glow runs it in each frame; the many others, which
  // cannot, are spared the call.
  void UpdateGlow();

 private:
  Routine HideLater(Ref<Object> dialog, float seconds);

  Tween glowTween_;
  bool glowing_ = false;
};

}  // namespace game
