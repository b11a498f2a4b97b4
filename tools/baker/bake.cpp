/*
 * Bakes drawings into texture pages and one index file. BakeArt reads the drawings, has the render
 * cache prepare a cutout for each, groups them into texture plans, deletes baked files that no
 * plan wants, writes the stale textures and finally the index. The plans are what ties the steps
 * together: the page files, the stamps and the index records all follow from them, and a texture's
 * number in the index is its position in the list.
 */
#include "bake.h"

#include <algorithm>
#include <map>
#include <set>

#include "drawing.h"
#include "files.h"
#include "packing.h"
#include "parallel.h"
#include "platform/render/baked_art.h"
#include "render_cache.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
namespace baked = platform::baked;

constexpr int kScales[] = {1, 2};

// Source points into the list of drawings that BakeArt holds, so that list must neither change nor
// go away while plans exist. Atlas keeps the name of the drawing's folder even when the sprite
// lands in the interface's texture.
struct Entry {
  const Drawing* Source;
  std::string Atlas;
  baker::Cutout Cutout;
};

// Layout.Places runs parallel to Entries: the place at an index belongs to the entry at that
// index.
struct TexturePlan {
  std::string Name;
  bool IsPicture = false;
  std::vector<Entry> Entries;
  Packing Layout;
};

baked::Name ToName(const std::string& text) {
  baked::Name name{};
  // A name as long as the array is refused too, so at least one zero byte always follows the text.
  if (text.size() >= name.size()) throw std::runtime_error("the name " + text + " is too long");
  std::ranges::copy(text, name.begin());
  return name;
}

void RejectDuplicates(const std::vector<Drawing>& drawings) {
  std::map<std::string, fs::path> files;
  for (const Drawing& drawing : drawings) {
    // When the name is taken, emplace leaves the map alone and returns the earlier entry, which
    // lets the message name both files.
    if (const auto [first, isNew] = files.emplace(drawing.Name, drawing.File); !isNew) {
      throw std::runtime_error(drawing.File.string() + ": the name is already used by " + first->second.string());
    }
  }
}

// Both paths must be in canonical form, because lexically_relative compares them as text only. The
// cutouts must be in the order of the drawings.
std::vector<TexturePlan> PlanTextures(const fs::path& art, const std::vector<Drawing>& drawings,
                                      const std::vector<Cutout>& cutouts) {
  const std::string interface(baked::kInterfaceAtlas);
  // The interface texture is planned even if no drawing goes into it.
  std::map<std::string, TexturePlan> byName{{interface, {}}};
  for (std::size_t index = 0; index < drawings.size(); ++index) {
    const Drawing& drawing = drawings[index];
    // Only the first folder below the art folder counts: goods/fruit/apple.svg belongs to the
    // atlas goods.
    const fs::path folder = drawing.File.lexically_relative(art).parent_path();
    if (folder.empty()) throw std::runtime_error(drawing.File.string() + ": not in the folder of an atlas");
    const std::string atlas = folder.begin()->string();
    const bool isPicture = atlas == "pictures";
    // Goods and board pieces are drawn among the interface's own sprites all the time, so they share its texture.
    const bool withInterface = atlas == "goods" || atlas == "level";
    TexturePlan& plan = byName[isPicture ? "picture-" + drawing.Name : withInterface ? interface : atlas];
    plan.IsPicture = isPicture;
    plan.Entries.push_back({&drawing, atlas, cutouts[index]});
  }
  std::vector<TexturePlan> plans;
  // The map goes by name, so the order of the textures does not depend on the order of the
  // drawings.
  for (auto& [name, plan] : byName) {
    std::vector<glm::ivec2> sizes;
    for (const Entry& entry : plan.Entries) sizes.push_back(entry.Cutout.Size);
    plan.Name = name;
    // A picture has a texture to itself: one page, exactly as large as its cutout.
    plan.Layout = plan.IsPicture ? Packing{sizes[0], 1, {Place{}}} : Pack(sizes);
    plans.push_back(std::move(plan));
  }
  return plans;
}

std::string PackedPage(const TexturePlan& plan, int page, int scale, const RenderCache& cache) {
  // The cached file already has the form of a page, so a picture is copied without being unpacked.
  if (plan.IsPicture) return ReadFile(cache.BitmapFile(*plan.Entries[0].Source, scale));
  // The layout is in units of scale 1. Page size and corners are multiplied by the scale, so one
  // layout serves both scales.
  platform::Bitmap pixels(plan.Layout.PageSize.x * scale, plan.Layout.PageSize.y * scale);
  for (std::size_t index = 0; index < plan.Entries.size(); ++index) {
    const Place& place = plan.Layout.Places[index];
    if (place.Page != page) continue;
    const fs::path file = cache.BitmapFile(*plan.Entries[index].Source, scale);
    const auto sprite = platform::UnpackBitmap(ReadFile(file));
    if (!sprite) throw std::runtime_error(file.string() + ": damaged; delete the cache folder");
    Paste(*sprite, place.Corner, scale, pixels);
  }
  return PackBitmap(pixels);
}

// The stamp is an empty file whose name tells what the texture's pages were made from.
fs::path StampFile(const TexturePlan& plan) {
  std::string sources = std::to_string(baked::kVersion) + plan.Name;
  for (const Entry& entry : plan.Entries) sources += entry.Source->Digest;
  return "art/" + Digest(sources) + ".stamp";
}

std::vector<fs::path> FilesOf(const TexturePlan& plan) {
  std::vector<fs::path> files{StampFile(plan)};
  for (int page = 0; page < plan.Layout.Pages; ++page) {
    for (const int scale : kScales) files.emplace_back(baked::PageFile(plan.Name, page, scale));
  }
  return files;
}

// Stale means that the stamp or any page at any scale is absent; the contents of existing pages
// are not looked at.
bool WriteIfStale(const TexturePlan& plan, const fs::path& assets, const RenderCache& cache) {
  if (std::ranges::all_of(FilesOf(plan), [&](const fs::path& file) { return fs::exists(assets / file); })) return false;
  for (int page = 0; page < plan.Layout.Pages; ++page) {
    for (const int scale : kScales) {
      WriteFile(assets / baked::PageFile(plan.Name, page, scale), PackedPage(plan, page, scale, cache));
    }
  }
  // The stamp comes last, so a run that stops halfway leaves none and the next run does the
  // texture again.
  WriteFile(assets / StampFile(plan), "");
  return true;
}

void RemoveLeftovers(const std::vector<TexturePlan>& plans, const fs::path& assets) {
  std::set<fs::path> wanted{assets / baked::kIndexFile};
  for (const TexturePlan& plan : plans) {
    for (const fs::path& file : FilesOf(plan)) wanted.insert(assets / file);
  }
  // Listing a folder that does not exist would throw, as on a first run.
  fs::create_directories(assets / "art");
  for (const fs::path& file : fs::directory_iterator(assets / "art")) {
    // Files with other extensions in this folder are left alone.
    const bool isBaked = file.extension() == ".lzf" || file.extension() == ".stamp";
    if (isBaked && !wanted.contains(file)) fs::remove(file);
  }
}

baked::SpriteRecord RecordOf(const Entry& entry, const Place& place, glm::vec2 pageSize, std::uint32_t texture) {
  const Drawing& drawing = *entry.Source;
  const glm::vec2 size = entry.Cutout.Size;
  const glm::vec2 from = glm::vec2(entry.Cutout.Offset) / glm::vec2(drawing.Canvas());
  const glm::vec2 to = (glm::vec2(entry.Cutout.Offset) + size) / glm::vec2(drawing.Canvas());
  const glm::vec2 corner = place.Corner;
  // Bitmaps count rows from the top and sprites from the bottom.
  const platform::Box trim{{from.x, 1 - to.y}, {to.x, 1 - from.y}};
  // The first corner is the sprite's lower left, so it has the larger row: a 50 by 40 cutout at
  // the corner of a 200 by 200 page runs from 0, 0.2 to 0.25, 0. As fractions these hold at both
  // scales.
  const platform::Box uv{(corner + glm::vec2(0, size.y)) / pageSize, (corner + glm::vec2(size.x, 0)) / pageSize};
  return {ToName(drawing.Name), ToName(entry.Atlas), drawing.Size, drawing.Pivot, drawing.Border, trim, uv, texture,
          place.Page,           entry.Cutout.Solid};
}

std::string IndexOf(const std::vector<TexturePlan>& plans) {
  baked::IndexHeader header;
  std::string textures;
  std::string sprites;
  for (const TexturePlan& plan : plans) {
    const Packing& layout = plan.Layout;
    textures += BytesOf(baked::TextureRecord{ToName(plan.Name), layout.PageSize, layout.Pages, plan.IsPicture ? 1 : 0});
    for (std::size_t index = 0; index < plan.Entries.size(); ++index, ++header.SpriteCount) {
      // During the loop TextureCount is the number of the texture at hand, so it must grow only
      // after that texture's sprites are recorded.
      sprites += BytesOf(RecordOf(plan.Entries[index], layout.Places[index], layout.PageSize, header.TextureCount));
    }
    ++header.TextureCount;
  }
  // The header stands first in the file but is added last, since its counts are complete only now.
  return std::string(BytesOf(header)) + textures + sprites;
}

}  // namespace

int BakeArt(const fs::path& art, const fs::path& assets, const fs::path& cacheFolder) {
  const std::vector<Drawing> drawings = ReadDrawings(art);
  RejectDuplicates(drawings);
  const RenderCache cache(cacheFolder);
  std::vector<Cutout> cutouts(drawings.size());
  // The list has its full size beforehand and each task writes only its own element, so the tasks
  // need no lock.
  InParallel(drawings.size(), [&](std::size_t index) { cutouts[index] = cache.Prepare(drawings[index]); });

  const std::vector<TexturePlan> plans = PlanTextures(fs::canonical(art), drawings, cutouts);
  // Old stamps must go before pages are written. If one stayed while its pages were overwritten,
  // going back to the earlier drawings would find that stamp and keep the wrong pages.
  RemoveLeftovers(plans, assets);
  std::atomic<int> written = 0;
  InParallel(plans.size(), [&](std::size_t index) { written += WriteIfStale(plans[index], assets, cache) ? 1 : 0; });
  // Written on each run, even when no texture was stale.
  WriteFile(assets / baked::kIndexFile, IndexOf(plans));
  return written;
}

}  // namespace baker
