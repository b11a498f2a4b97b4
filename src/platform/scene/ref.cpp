#include "platform/scene/ref.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/per_run.h"

namespace platform {
namespace {

// Slots come in large chunks, and the list of free ones starts at a size that the allocator maps apart, as it does
// when the list grows again. Small blocks kept for good all through the heap would keep what is freed around them in
// the process.
struct Slots {
  static constexpr std::size_t kChunk = 4096;
  static constexpr std::size_t kFirstFreeRoom = (1 << 20) / sizeof(detail::Slot*);

  Slots() { Free.reserve(kFirstFreeRoom); }

  std::vector<std::unique_ptr<detail::Slot[]>> Chunks;
  std::size_t UsedOfLast = kChunk;
  std::vector<detail::Slot*> Free;
};

// Never destroyed, so that a static Ref can be read at any time.
Slots& TheSlots() {
  static auto* slots = new Slots;
  return *slots;
}

detail::Slot* TakeSlot() {
  Slots& slots = TheSlots();
  if (slots.Free.empty()) {
    if (slots.UsedOfLast == Slots::kChunk) {
      slots.Chunks.push_back(std::make_unique<detail::Slot[]>(Slots::kChunk));
      slots.UsedOfLast = 0;
    }
    return &slots.Chunks.back()[slots.UsedOfLast++];
  }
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
