#include "platform/scene/ref.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/per_run.h"

namespace platform {
namespace {

struct Slots {
  std::deque<detail::Slot> All;
  std::vector<detail::Slot*> Free;
};

// Never destroyed, so that a static Ref can be read at any time.
Slots& TheSlots() {
  static auto* slots = new Slots;
  return *slots;
}

detail::Slot* TakeSlot() {
  Slots& slots = TheSlots();
  if (slots.Free.empty()) return &slots.All.emplace_back();
  detail::Slot* slot = slots.Free.back();
  slots.Free.pop_back();
  return slot;
}

int& lastId = PerRun<int>();

}  // namespace

void detail::FailOnEmptyReference() {
  LogError("An empty reference was used");
  std::abort();
}

Tracked::Tracked() : slot_(TakeSlot()), id_(++lastId) {}

Tracked::~Tracked() {
  MarkDestroyed();
  TheSlots().Free.push_back(slot_);
}

void Tracked::EndLife() {
  ++slot_->Life;
  slot_->Tweens = 0;
}

void Tracked::MarkDestroyed() {
  EndLife();
  ++slot_->Generation;
  destroyed_ = true;
}

}  // namespace platform
