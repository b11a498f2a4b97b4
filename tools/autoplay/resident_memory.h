#pragma once

namespace game {

// The memory that this process holds in RAM now, in MiB; 0 where the system does not say.
double ResidentMiB();

}  // namespace game
