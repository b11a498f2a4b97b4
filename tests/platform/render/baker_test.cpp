/*
 * Runs the baker program on small SVG files in a scratch folder, then decodes the index and page
 * bitmaps it leaves in `out`. `Draw` and `SharePatch` prepare the art, `Bake` runs the program and
 * checks its exit status, and `LastSprite` and `MiddleOf` read the results. Art, output and cache
 * stay in place between the bakes of one test, so the order of edits and bakes matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/assets.h"
#include "platform/render/baked_art.h"
#include "platform/render/bitmap.h"
#include "platform/scratch_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;

class Baker : public testing::Test {
 protected:
  void Draw(const std::string& file, std::string_view attributes, std::string_view body) const {
    folder_.Write("art/" + file,
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
  }

  void SharePatch(std::string_view color) const {
    Draw("_parts.svg", "", fmt::format(R"(<defs><rect id="patch" width="10" height="4" fill="{}"/></defs>)", color));
  }

  // Returns what it printed.
  std::string Bake(bool succeeds = true) const {
    const std::string command = fmt::format("cd '{}' && env -u VESSA_ART_CACHE '{}' art art out cache >log 2>&1",
                                            folder_.Path().string(), (AssetFolder().parent_path() / "baker").string());
    EXPECT_EQ(std::system(command.c_str()) == 0, succeeds);
    return ReadFile(folder_ / "log").value_or("");
  }

  baked::SpriteRecord LastSprite() const {
    // Takes the record from the last bytes of the index, so a test must arrange for the sprite it
    // wants to come last. The bytes are copied out because a string's data need not be aligned for
    // a record.
    const std::string index = ReadFile(folder_ / "out" / baked::kIndexFile).value();
    baked::SpriteRecord record;
    std::memcpy(&record, index.data() + index.size() - sizeof record, sizeof record);
    return record;
  }

  Pixel MiddleOf(const baked::SpriteRecord& sprite, int scale) const {
    const Bitmap page =
        UnpackBitmap(ReadFile(folder_ / "out" / baked::PageFile("ui", sprite.Page, scale)).value()).value();
    const glm::ivec2 at = sprite.Uv.At(glm::vec2(0.5f)) * glm::vec2(page.Width, page.Height);
    return page.At(at.x, at.y);
  }

  ScratchFolder folder_;
};

TEST_F(Baker, MeasuresTrimsAndRebakesOnlyWhatChanged) {
  SharePatch("#ff0000");
  Draw("farm/other.svg", R"(viewBox="0 0 8 8")", R"(<circle r="4"/>)");
  Draw("ui/deep/thing.svg", R"(viewBox="-10 -5 40 20" data-pivot="0 0" data-border="1 2 3 4")",
       R"(<use href="#patch" opacity="0.5"/>)");
  Bake();
  const baked::SpriteRecord thing = LastSprite();
  EXPECT_STREQ(thing.Name.data(), "thing");
  // The origin lies 10 of 40 units from the left and 5 of 20 from the top. Pivots count y from the
  // bottom, hence 0.25 and 1 - 0.25 = 0.75.
  EXPECT_EQ(thing.Pivot, glm::vec2(0.25f, 0.75f));
  EXPECT_EQ(thing.Border, glm::vec4(1, 4, 3, 2));
  // The patch spans x 10 to 20 and, counted from the bottom, y 11 to 15. The trimmed box keeps one
  // more unit on each side.
  EXPECT_EQ(glm::round(thing.Trim.Min * thing.Size), glm::vec2(9, 10));
  EXPECT_EQ(glm::round(thing.Trim.Max * thing.Size), glm::vec2(21, 16));
  for (const int scale : {1, 2}) EXPECT_EQ(MiddleOf(thing, scale), Pixel(128, 0, 0, 128));
  EXPECT_EQ(thing.Solid, 0) << "all of it is seen through";

  EXPECT_EQ(Bake(), "");
  std::filesystem::remove(folder_ / "art/farm/other.svg");
  // The patch's own file changes but thing.svg does not, so the sprite is baked again only if what
  // it refers to counts as part of it.
  SharePatch("#0000ff");
  EXPECT_THAT(Bake(), HasSubstr("Baked 1 "));
  EXPECT_EQ(MiddleOf(LastSprite(), 1), Pixel(0, 0, 128, 128));
  EXPECT_FALSE(FileExists(folder_ / "out" / baked::PageFile("farm", 0, 1)));

  // The patch's 10 x 4 units in a trimmed box of 12 x 6.
  Draw("ui/deep/thing.svg", R"(viewBox="-10 -5 40 20")", R"(<use href="#patch"/>)");
  Bake();
  EXPECT_NEAR(LastSprite().Solid, 40.0f / 72, 1e-3f);
}

TEST_F(Baker, BadArtIsAnErrorThatNamesTheFile) {
  const struct {
    std::string file, attributes, body;
  } cases[] = {
      {"ui/good.svg", R"(viewBox="0 0 8 8")", ""},
      {"ui/unclosed.svg", R"(viewBox="0 0 8 8")", "<g>"},
      {"ui/sizeless.svg", "", ""},
      {"ui/pivot.svg", R"(viewBox="0 0 8 8" data-pivot="1")", ""},
      {"homeless.svg", R"(viewBox="0 0 8 8")", ""},
  };
  // This stays for the whole loop. The first case differs from it only in its folder, and a
  // record's name carries no folder, so the two collide.
  Draw("farm/good.svg", R"(viewBox="0 0 8 8")", "");
  for (const auto& [file, attributes, body] : cases) {
    Draw(file, attributes, body);
    EXPECT_THAT(Bake(false), HasSubstr(file));
    // Without this the next bake would fail because of this file as well as its own.
    std::filesystem::remove(folder_ / "art" / file);
  }
}

}  // namespace
}  // namespace platform
