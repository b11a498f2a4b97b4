/*
 * Checks which quads of a draw list may hide what lies behind them, and that using them leaves the
 * picture unchanged. The first test fills a `DrawList` by hand and compares the runs and indices
 * that `Occluders::Find` produces. The second draws a real scene twice, without and with a
 * backdrop, and expects identical pixels.
 */
#include "platform/render/occluders.h"

#include <gtest/gtest.h>

#include "platform/host/engine.h"
#include "platform/host/simulated_host.h"
#include "platform/render/camera.h"
#include "platform/render/scene_drawer.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

// A square of this side from the origin, in one colour and look.
Quad Square(float side, Pixel tint = Pixel(255), float gain = 1) {
  Quad quad;
  // The corners go round the square, and dividing by the side maps them to texture coordinates 0
  // to 1. The side must therefore not be zero.
  const Vec2 corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
  for (std::size_t corner = 0; corner < quad.size(); ++corner) {
    quad[corner] = {.Position = corners[corner], .Uv = corners[corner] / side, .Tint = tint, .Gain = gain};
  }
  return quad;
}

TEST(Occluders, AreLargeOpaquePlainSpritesNearestFirstInRunsOfOneTexture) {
  const Texture atlas(Texture::Source::Memory, {4, 4});
  const Texture other(Texture::Source::Memory, {4, 4});
  const Material water{.Shader = "Unlit/WaterShader"};
  DrawList list;
  list.Reset({800, 600});
  list.BeginPass(nullptr, kBlack);
  // The last argument marks a sprite as solid, and it defaults to not solid, as quad 8 shows.
  list.Add({&atlas}, Square(100), true);                                // 0: hides
  list.Add({&atlas}, Square(80), true);                                 // 1: too small to be worth it
  list.Add({&atlas}, Square(100, Pixel(255, 255, 255, 200)), true);     // 2: seen through
  list.Add({&atlas}, Square(100, Pixel(255, 255, 255, 255), 4), true);  // 3: a glyph's distance field
  list.Add({nullptr}, Square(100), true);                               // 4: a plain colour
  list.Add({&atlas, &water}, Square(100), true);                        // 5: its material decides
  list.Add({&atlas, nullptr, false}, Square(100), true);                // 6: not blended
  list.Add({&other}, Square(100), true);                                // 7: hides
  list.Add({&atlas}, Square(100));                                      // 8: not solid enough
  list.Add({&atlas}, Square(100), true);                                // 9: hides

  Occluders occluders;
  occluders.Find(list, list.Passes()[0]);
  ASSERT_EQ(occluders.Runs.size(), 3U);
  // Later quads are nearer, so the list is walked from its end. Quads 9 and 0 share a texture but
  // stay in separate runs, because quad 7 lies between them and joining them would break the
  // order.
  const std::pair<const Texture*, std::uint32_t> expected[] = {{&atlas, 9}, {&other, 7}, {&atlas, 0}};
  for (std::size_t run = 0; run < occluders.Runs.size(); ++run) {
    EXPECT_EQ(occluders.Runs[run].Texture, expected[run].first);
    ASSERT_EQ(occluders.Runs[run].IndexCount, 6);
    // A quad has four vertices and is drawn as two triangles that share a diagonal. Quad 9 starts
    // at vertex 36, so its indices are 36, 37, 38, 36, 38, 39.
    const std::uint32_t first = 4 * expected[run].second;
    const std::vector<std::uint32_t> indices(occluders.Indices.begin() + occluders.Runs[run].FirstIndex,
                                             occluders.Indices.begin() + occluders.Runs[run].FirstIndex + 6);
    EXPECT_EQ(indices, (std::vector<std::uint32_t>{first, first + 1, first + 2, first, first + 2, first + 3}));
  }
}

TEST(Occluders, HideOnlyWhatLiesBehindTheirOpaqueTexels) {
  SimulatedHost host;
  Engine engine{host};
  Object* root = WorldRoot()->AddChild("Stage");
  root->AddChild("Camera")->Add<Camera>()->Background = kBlack;
  // As black as the background, so turning it into a backdrop later changes the passes but not the
  // picture.
  Image* ground = root->AddChild("Ground")->SetSize(Vec2(600))->Add<Image>(kBlack);
  Object* layers = root->AddChild("Layers");
  layers->AddChild("Behind")->SetSize(Vec2(300))->Add<Image>(Rgb(0x0000FF))->SortingOrder = 1;
  layers->AddChild("Coin")->SetScale(4)->Add<SpriteRenderer>("coin", 2);
  layers->AddChild("Front")->SetSize(Vec2(10))->Add<Image>(Rgb(0x00FF00))->SortingOrder = 3;
  // With no backdrop nothing is marked.
  const Bitmap painted = CaptureScreen().value();

  // What occluders hide is not painted at all, so a fault would show what the screen held before: nothing.
  layers->SetActive(false);
  CaptureScreen();
  layers->SetActive(true);
  ground->Still = true;
  SceneDrawer drawer;
  const DrawList& list = drawer.Draw();
  ASSERT_EQ(list.Passes().size(), 2U);
  Occluders occluders;
  occluders.Find(list, list.Passes()[1]);
  // The squares behind and in front are plain colours without a texture, so the coin is the only
  // candidate in this pass.
  ASSERT_EQ(occluders.Runs.size(), 1U) << "the coin hides what is behind it";
  EXPECT_TRUE(CaptureScreen()->Pixels == painted.Pixels);
}

}  // namespace
}  // namespace platform
