#pragma once

#include <filesystem>

namespace baker {

// Turns the drawings below `art` into the index and pages under `assets`/art, redoing only what has changed and
// removing what is no longer needed. Returns how many textures it wrote; throws std::runtime_error on bad art.
int BakeArt(const std::filesystem::path& art, const std::filesystem::path& assets, const std::filesystem::path& cache);

}  // namespace baker
