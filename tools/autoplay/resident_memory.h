#pragma once

namespace game {

// The memory that this process holds in RAM now, in MiB; 0 where the system does not say.
double ResidentMiB();
// The memory that the allocator has handed out and not had back, in MiB; 0 where it does not say. Unlike the
// resident memory, it does not keep what was freed, nor pages that were never touched.
double HeapInUseMiB();

}  // namespace game
