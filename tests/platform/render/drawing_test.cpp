/*
 * Draws small scenes through the engine on a simulated host and checks either the colour of chosen
 * pixels or the draw list itself. The fixture sets up a stage with a camera, and tests hang
 * graphics under it. `Seen` captures a new picture on each call, so a scene can be changed between
 * two checks, while a `SceneDrawer` held by a test exposes passes, batches and quads. Many tests
 * change one scene step by step, so their later expectations build on the earlier changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/base/log.h"
#include "platform/host/engine.h"
#include "platform/host/simulated_host.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/scene_drawer.h"
#include "platform/render/screen_effects.h"
#include "platform/render/screenshot.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scratch_folder.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kBlue = Rgb(0x0000FF);

// A black screen with one pixel to a unit.
class Drawing : public testing::Test {
 protected:
  // The square is 200 units wide and centred, so it covers -100 to 100 both ways until a test
  // resizes or moves it. At equal order, a smaller z is nearer to the camera.
  static Object* Square(Object* parent, Color color, int order = 0, float z = 0) {
    Object* square = parent->AddChild("Square")->SetSize(Vec2(200))->SetLocalPosition({0, 0, z});
    square->Add<Image>(color)->SortingOrder = order;
    return square;
  }

  // The colour at a point, measured from the centre with y up, as 0xRRGGBB.
  static unsigned At(const Bitmap& picture, int x, int y) {
    // Bitmap rows run downwards, so y is subtracted. Alpha is dropped from the result.
    const Pixel pixel = picture.At(picture.Width / 2 + x, picture.Height / 2 - y);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  }
  static unsigned Seen(int x = 0, int y = 0) { return At(CaptureScreen().value(), x, y); }

  // Members are built in this order: the engine takes the host, and the camera is added under the
  // root.
  SimulatedHost host_;
  Engine engine_{host_};
  Object* root_ = WorldRoot()->AddChild("Stage");
  Camera* camera_ = root_->AddChild("Camera")->Add<Camera>();
};

TEST_F(Drawing, SortsByOrderThenDistanceThenTreeWithGroupsAsOne) {
  Square(root_, kRed, 0, -1);
  Square(root_, kGreen, 0, 5);
  EXPECT_EQ(Seen(), 0xFF0000);
  // Order and distance now tie with the red square, so the later one in the tree wins.
  Square(root_, kBlue, 0, -1);
  EXPECT_EQ(Seen(), 0x0000FF);
  Square(root_, kGreen, 1, 9);
  EXPECT_EQ(Seen(), 0x00FF00);

  Object* group = root_->AddChild("Group");
  auto* sorting = group->Add<SortingGroup>(0);
  // The order of 100 counts only inside the group. Against the rest of the scene the group's own 0
  // is compared, which loses to the green square's 1.
  Square(group, kWhite, 100);
  EXPECT_EQ(Seen(), 0x00FF00);
  sorting->SortingOrder = 2;
  EXPECT_EQ(Seen(), 0xFFFFFF);

  // What lies on the ground sorts around its group, as if it were not in it.
  auto* ground = Square(group, kRed, 300)->Get<Image>();
  EXPECT_EQ(Seen(), 0xFF0000);
  ground->OnGround = true;
  // On the ground, the red square competes with its own 300 against the group's 400 and is covered
  // by the white one. Back in the group, its 300 beats the white square's 100.
  sorting->SortingOrder = 400;
  EXPECT_EQ(Seen(), 0xFFFFFF);
  ground->OnGround = false;
  EXPECT_EQ(Seen(), 0xFF0000);
}

TEST_F(Drawing, ACanvasIgnoresDistanceAndLayersAndAnInnerOneSortsOnItsOwn) {
  camera_->CullingMask = MaskOf({"Default"});
  Object* canvas = root_->AddChild("Canvas");
  canvas->Add<Canvas>(0);
  Square(canvas, kRed, 0, -5);
  // This square is farther away and on a layer that the camera leaves out, yet it covers the red
  // one, because inside a canvas the tree decides.
  Square(canvas, kGreen, 0, 5)->SetLayer(LayerNamed("Other"));
  EXPECT_EQ(Seen(), 0x00FF00);
  Square(root_, kBlue, 1);
  // Outside a canvas the mask does apply, so this order of 9 hides nothing.
  Square(root_, kRed, 9)->SetLayer(LayerNamed("Other"));
  EXPECT_EQ(Seen(), 0x0000FF);
  // The inner canvas competes with its own 2 against the blue square's 1. As part of the outer
  // canvas, with order 0, it would be hidden.
  Square(canvas, kWhite)->Add<Canvas>(2, Canvas::Mode::World);
  EXPECT_EQ(Seen(), 0xFFFFFF);
}

TEST_F(Drawing, MasksClipGroupsFadeAndHolesShowWhatIsBehind) {
  Object* window = root_->AddChild("Window")->SetSize({100, 400});
  window->Add<RectMask>();
  window->Add<CanvasGroup>()->Alpha = 0.5f;
  Square(window, kRed)->SetAngle(45);
  // Turned by 45 degrees, the square reaches about 141 units along each axis. (45, 80) is inside
  // it, since 45 + 80 = 125, and inside the window's half width of 50. (55, 0) is inside the
  // square too, but the window clips it.
  EXPECT_EQ(Seen(45, 80), 0x800000);
  EXPECT_EQ(Seen(55, 0), 0);

  auto* veil = root_->AddChild("Veil")->SetSize(Vec2(2000))->Add<CutOutMask>();
  veil->Color = kBlue;
  veil->Holes = {window};
  EXPECT_EQ(Seen(), 0x800000);
  EXPECT_EQ(Seen(55, 0), 0x0000FF);
  // (48, 198) lies within the window's 50 by 200 half size, so a hole with square corners would
  // leave it uncovered.
  EXPECT_EQ(Seen(48, 198), 0x0000FF) << "the corners are round";
}

TEST_F(Drawing, FillsGrowFromTheLeftTheBottomOrClockwiseFromTheTop) {
  auto* image = Square(root_, kRed)->Get<Image>();
  const struct {
    Image::Fill method;
    float amount;
    glm::ivec2 shown, hidden;
  } cases[] = {
      {Image::Fill::Horizontal, 0.25f, {-55, 0}, {-45, 0}}, {Image::Fill::Vertical, 0.75f, {0, 45}, {0, 55}},
      {Image::Fill::Radial, 0.125f, {40, 50}, {50, 40}},    {Image::Fill::Radial, 0.5f, {5, -50}, {-5, -50}},
      {Image::Fill::Radial, 0.875f, {-50, 40}, {-40, 50}},
  };
  for (const auto& [method, amount, shown, hidden] : cases) {
    image->FillMethod = method;
    image->FillAmount = amount;
    EXPECT_EQ(Seen(shown.x, shown.y), 0xFF0000) << amount;
    EXPECT_EQ(Seen(hidden.x, hidden.y), 0) << amount;
  }
}

TEST_F(Drawing, ADecodedPictureIsUprightAndKeepsItsBorderWhenSliced) {
  Bitmap pixels(20, 20, Pixel(0, 0, 255, 255));
  // This colours the first 5 of 20 rows, which are the top quarter of the picture.
  std::fill_n(pixels.Pixels.begin(), 20 * 5, Pixel(255, 0, 0, 255));
  const ScratchFolder folder;
  ASSERT_TRUE(WritePng(pixels, folder / "flag.png"));
  const std::string bytes = ReadFile(folder / "flag.png").value();
  // Data that breaks off early gives null, not a partly decoded sprite.
  EXPECT_EQ(DecodeSprite(bytes.substr(0, 40)), nullptr);
  Sprite flag = *DecodeSprite(bytes);

  root_->AddChild("Flag")->SetSize(Vec2(200))->Add<Image>()->Sprite = &flag;
  EXPECT_EQ(Seen(0, 80), 0xFF0000);
  // The fourth number is the top border. Unsliced, each row is 10 units high, so red reaches down
  // to y = 50. Sliced, the top 8 rows keep their own size and end at y = 92, and the blue rows
  // below them are stretched over y = 80.
  flag.Border = {0, 0, 0, 8};
  EXPECT_EQ(Seen(0, 80), 0x0000FF);
  EXPECT_EQ(Seen(0, 98), 0xFF0000);
}

// One red column in four: the full pixels, sampled where a shrunk sprite's pixels fall, give only blue, where a halved
// copy gives the average.
TEST_F(Drawing, AShrunkSpriteIsDrawnFromAHalvedCopyOfItsOwnPixels) {
  Bitmap pixels(16, 16, Pixel(0, 0, 255, 255));
  for (int x = 0; x < 16; x += 4) {
    for (int y = 0; y < 16; ++y) pixels.At(x, y) = Pixel(255, 0, 0, 255);
  }
  const ScratchFolder folder;
  ASSERT_TRUE(WritePng(pixels, folder / "stripes.png"));
  const Sprite stripes = *DecodeSprite(ReadFile(folder / "stripes.png").value());
  Object* picture = root_->AddChild("Stripes")->SetSize(Vec2(160));
  picture->Add<Image>()->Sprite = &stripes;
  // At 10 units to a pixel, x = -75 is the middle of column 0, which is red, and x = -55 the
  // middle of column 2, which is blue.
  EXPECT_GT(Seen(-75) >> 16, 0xE0u);
  EXPECT_EQ(Seen(-55), 0x0000FFu);

  picture->SetSize(Vec2(4));
  const unsigned mixed = Seen();
  // A quarter of the columns is red, so the average is 255 / 4, about 64, of red and about 191 of
  // blue.
  EXPECT_NEAR(mixed >> 16, 64, 3);
  EXPECT_NEAR(mixed & 0xFF, 191, 3);
}

TEST_F(Drawing, TextHasItsOutlineAroundItAndTypesOut) {
  auto* text = root_->AddChild("Text")->Add<Text>(200);
  text->Set("<color=#00FF00>l</color>");
  text->Monospace = true;
  text->OutlineWidth = 20;
  text->OutlineColor = kRed;
  const Bitmap picture = CaptureScreen().value();
  std::vector<unsigned> stripes{0};
  for (int x = -100; x < 100; ++x) {
    const unsigned color = At(picture, x, 0);
    // A colour counts only if the pixel three further on has it too, which skips the blended
    // pixels at edges. Comparing with the last entry folds a whole stripe into one.
    if (color == At(picture, x + 3, 0) && color != stripes.back()) stripes.push_back(color);
  }
  EXPECT_EQ(stripes, (std::vector<unsigned>{0, 0xFF0000, 0x00FF00, 0xFF0000, 0}));
  text->VisibleCharacters = 0;
  EXPECT_EQ(Seen(), 0);
}

// The interface's texture starts with room for one page of glyphs, and is made again with more once they spill over.
TEST_F(Drawing, AGlyphBeyondTheFirstPageOfGlyphsIsDrawnToo) {
  // Six hundred different ideographs, written in UTF-8 in lines of forty.
  std::string many;
  for (unsigned character = 0x4E00; character < 0x4E00 + 600; ++character) {
    // Three bytes carry the top 4, middle 6 and low 6 bits. 0x4E00, for example, becomes E4 B8 80.
    many += {static_cast<char>(0xE0 | character >> 12), static_cast<char>(0x80 | (character >> 6 & 0x3F)),
             static_cast<char>(0x80 | (character & 0x3F))};
    if (character % 40 == 39) many += '\n';
  }
  root_->AddChild("Filler", Vec2(-600, 300))->Add<Text>(4)->Set(many);
  // The picture itself is not needed: drawing it is what uses up room for glyphs before the letter
  // arrives.
  CaptureScreen();
  auto* text = root_->AddChild("Text")->Add<Text>(200);
  text->Set("<color=#00FF00>l</color>");
  text->Monospace = true;
  const Bitmap picture = CaptureScreen().value();
  std::vector<unsigned> stripes{0};
  for (int x = -100; x < 100; ++x) {
    const unsigned color = At(picture, x, 0);
    if (color == At(picture, x + 3, 0) && color != stripes.back()) stripes.push_back(color);
  }
  EXPECT_EQ(stripes, (std::vector<unsigned>{0, 0x00FF00, 0}));
}

TEST_F(Drawing, SpritesWordsColoursAndMasksShareOneDrawCallAndTheUnseenIsCulled) {
  for (int index = 0; index < 500; ++index) {
    Object* item = root_->AddChild("Item", Vec2(static_cast<float>(index) / 2))->SetSize(Vec2(40));
    item->Add<RectMask>();
    // Blending alternates from item to item, so a batch that broke on a change of blending would
    // show up as hundreds of draw calls.
    item->Add<SpriteRenderer>("coin")->Additive = index % 2 == 0;
    item->Add<Image>(kRed);
    item->Add<Text>()->Set("5<sprite name=tomato>");
  }
  SceneDrawer drawer;
  EXPECT_EQ(drawer.Draw().DrawCalls(), 1);
  camera_->Owner()->SetPosition({5000, 0, 0});
  EXPECT_TRUE(drawer.Draw().Quads().empty());
}

// The backdrop is kept from frame to frame, so every change to what it shows must reach the screen.
TEST_F(Drawing, LeadingStillGraphicsAreKeptAsABackdropThatFollowsEveryChange) {
  camera_->Background = kBlue;
  Object* ground = Square(root_, kRed);
  ground->Get<Image>()->Still = true;
  Object* item = Square(root_, kGreen, 1)->SetSize(Vec2(40));
  Object* late = Square(root_, kRed, 2)->SetSize(Vec2(10));
  // Being still is not enough to join the backdrop: a moving item is drawn before this square, so
  // it belongs to the second pass.
  late->Get<Image>()->Still = true;

  SceneDrawer drawer;
  const DrawList& list = drawer.Draw();
  ASSERT_EQ(list.Passes().size(), 2U);
  EXPECT_TRUE(list.Passes()[0].Reusable);
  EXPECT_EQ(list.Passes()[0].BatchCount, 1);
  EXPECT_EQ(list.Passes()[1].Underlay, list.Passes()[0].Target);

  // The four points fall on the late square, the item, the ground and the background, in that
  // order.
  const auto seen = [] { return std::array{Seen(0, 0), Seen(15, 0), Seen(-60, 0), Seen(150, 0)}; };
  constexpr unsigned R = 0xFF0000, G = 0x00FF00, B = 0x0000FF;
  EXPECT_EQ(seen(), (std::array{R, G, R, B}));
  const struct {
    std::function<void()> change;
    std::array<unsigned, 4> shows;
  } cases[] = {
      {[&] {
         ground->SetLocalPosition({60, 0, 0});
       },
       {R, G, B, R}},
      {[&] { ground->Get<Image>()->Color = kBlue; }, {R, G, B, B}},
      {[&] { camera_->Background = kRed; }, {R, G, R, B}},
      // The late square now joins the backdrop, and must still cover the ground.
      {[&] { item->SetActive(false); }, {R, B, R, B}},
      {[&] { late->Get<Image>()->Color = kGreen; }, {G, B, R, B}},
      {[&] {
         camera_->Owner()->SetPosition({100, 0, 0});
       },
       {B, B, B, R}},
      {[&] { ground->SetActive(false); }, {R, R, R, R}},
  };
  for (const auto& [change, shows] : cases) {
    change();
    EXPECT_EQ(seen(), shows);
    // The second look covers the case where the backdrop is reused instead of drawn anew.
    EXPECT_EQ(seen(), shows) << "when nothing has changed since";
  }
}

// A square that keeps what it drew, and counts how often it painted it anew.
class KeptSquare : public Graphic {
 public:
  void Draw(Painter& painter) const override {
    // True means that the quads in `Kept` have been used again, so painting must stop here or the
    // square would be drawn twice.
    if (painter.DrawAgainOrKeep(Kept)) return;
    ++Paints;
    painter.FillBox({Vec2(-50), Vec2(50)}, kRed);
  }

  // Mutable because `Draw` is const but has to record what it painted and how often.
  mutable PaintedQuads Kept;
  mutable int Paints = 0;
};

TEST_F(Drawing, AGraphicThatKeepsWhatItDrewPaintsAgainOnlyWhenThePainterStandsOtherwise) {
  Object* holder = root_->AddChild("Holder")->SetSize(Vec2(400));
  auto* fade = holder->Add<CanvasGroup>();
  Object* square = holder->AddChild("Square");
  auto* kept = square->Add<KeptSquare>();
  // Drawn next, and never kept.
  Square(root_, kGreen, 1)->SetSize(Vec2(10));
  SceneDrawer drawer;
  const auto drawn = [&] {
    const DrawList& list = drawer.Draw();
    // Copies the quads, so that one drawing can be compared with a later one by the same drawer.
    return std::vector(list.Quads().begin(), list.Quads().end());
  };
  const auto same = [](const std::vector<Quad>& first, const std::vector<Quad>& second) {
    return first.size() == second.size() && std::memcmp(first.data(), second.data(), first.size() * sizeof(Quad)) == 0;
  };

  const std::vector<Quad> first = drawn();
  ASSERT_EQ(first.size(), 2U);
  EXPECT_TRUE(same(drawn(), first));
  EXPECT_EQ(kept->Paints, 1);
  EXPECT_EQ(Seen(40, 0), 0xFF0000U);

  const struct {
    const char* change;
    std::function<void()> make;
    bool looksOtherwise;
  } cases[] = {
      {"its object moves",
       [&] {
         square->SetLocalPosition({20, 0, 0});
       },
       true},
      {"the camera moves",
       [&] {
         camera_->Owner()->SetPosition({-20, 0, 0});
       },
       true},
      {"it fades", [&] { fade->Alpha = 0.5f; }, true},
      {"a mask clips it", [&] { holder->SetSize(Vec2(60))->Add<RectMask>(); }, true},
      {"the screen changes size",
       [&] {
         host_.Screen = {640, 400};
       },
       true},
      {"it forgets", [&] { kept->Kept = {}; }, false},
  };
  for (const auto& [change, make, looksOtherwise] : cases) {
    SCOPED_TRACE(change);
    const std::vector<Quad> before = drawn();
    // Read after a drawing, so that repaints caused by earlier steps are already counted.
    const int paints = kept->Paints;
    make();
    const std::vector<Quad> after = drawn();
    EXPECT_EQ(kept->Paints, paints + 1);
    EXPECT_EQ(!same(after, before), looksOtherwise);
    EXPECT_TRUE(same(drawn(), after));
    EXPECT_EQ(kept->Paints, paints + 1) << "when nothing has changed since";
  }
}

TEST_F(Drawing, ATiltedCameraDrawsAPointWhereItSaysItIs) {
  camera_->Owner()->SetRotation({30, 45, 0})->SetPosition({5600, 0, 3840});
  const Vec3 point(5800, 50, 3900);
  const Vec3 screen = camera_->WorldToScreen(point);
  const Vec2 offset = Vec2(screen) - camera_->PixelSize() / 2.0f;
  // The point is (200, 50, 60) away from the camera. Turned by 45 degrees, x and z pull the
  // picture's x opposite ways, giving about 99. Tilted by 30 degrees, both raise y by 0.354 and
  // height by 0.866, giving about 135.
  EXPECT_NEAR(offset.x, 0.707f * (200 - 60), 0.5f);
  EXPECT_NEAR(offset.y, 0.354f * (200 + 60) + 0.866f * 50, 0.5f);
  const Ray ray = camera_->ScreenToRay(screen);
  // The depth in `screen.z` is the distance along the ray, so the way to the screen and back must
  // end at the same point.
  EXPECT_LT(glm::distance(ray.Origin + ray.Direction * screen.z, point), 0.01f);

  // With the camera's own rotation, the little square faces it squarely.
  Square(root_, kRed)->SetSize(Vec2(6))->SetRotation({30, 45, 0})->SetPosition(point);
  EXPECT_EQ(Seen(RoundToInt(offset.x), RoundToInt(offset.y)), 0xFF0000);
}

TEST_F(Drawing, WaterMirrorsWhatAnotherCameraSees) {
  const LogCapture log;
  auto* mirror = root_->AddChild("Mirror")->Add<Camera>();
  mirror->Target = MakeRenderTexture({256, 256});
  // The water is on its own layer, so the mirror camera does not draw the surface that displays
  // its picture.
  mirror->CullingMask = MaskOf({"Default"});
  mirror->Background = kBlue;
  Object* seen = Square(root_, kRed)->SetLocalPosition({0, 200, 0});

  auto* water = root_->AddChild("Water")->SetLayer(LayerNamed("Water"))->Add<MeshRenderer>();
  water->Vertices = {{-384, 384, 0}, {384, 384, 0}, {384, -384, 0}, {-384, -384, 0}};
  water->Uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  water->Triangles = {0, 1, 3, 1, 2, 3};
  water->Material = {.Shader = "Unlit/WaterShader",
                     .MainTexture = mirror->Target,
                     .Textures = {{"_DispMap1", MakeRippleTexture(1)}, {"_DispMap2", MakeRippleTexture(2)}},
                     .Floats = {{"_ReflDistort", 0.1f}, {"_WaterHeight", 0.5f}, {"_transparency", 1}},
                     .Colors = {{"_WaterTint", kWhite}}};
  // The red square stands above the centre and its reflection shows below it. Only the channel in
  // question is compared, not the exact colour.
  EXPECT_EQ(Seen(0, -200) >> 16, 0xFF);
  EXPECT_EQ(Seen(300, -200) & 0xFF, 0xFF);
  // This point is inside the mesh, which reaches 384 units each way, yet nothing is painted there.
  EXPECT_EQ(Seen(300, 200), 0);

  // Once it has a picture, the mirror is read a frame late, so that nothing waits for it to be drawn.
  seen->SetActive(false);
  EXPECT_EQ(Seen(0, -200) >> 16, 0xFF);
  EXPECT_EQ(Seen(0, -200) >> 16, 0);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Drawing, ScreenEffectsChangeThePictureForTheirTimeOnly) {
  root_->AddChild("Coin")->SetScale(4)->Add<SpriteRenderer>("coin");
  const Bitmap still = CaptureScreen().value();
  const std::function<void()> effects[] = {
      [] { ShakeCameras(12, 0.25f); },
      [this] { StartPinch(camera_, Vec2(0.5f), 0.25f, 0.2f); },
      [this] { StartShockwave(camera_, Vec2(0.5f), 0.25f, 0.25f); },
  };
  for (const auto& start : effects) {
    start();
    engine_.Frame(0.1f);
    EXPECT_FALSE(CaptureScreen()->Pixels == still.Pixels);
    // With these two frames 0.3 seconds have passed and the effect is over. The picture must match
    // exactly, which also gives the next effect a clean start.
    engine_.Frame(0.1f);
    engine_.Frame(0.1f);
    EXPECT_TRUE(CaptureScreen()->Pixels == still.Pixels);
  }
}

// A wave bends a large quad in pieces, but one that it does not reach is handed over whole, as it was.
TEST_F(Drawing, AWaveBendsOnlyTheQuadsThatItReaches) {
  root_->AddChild("Near")->SetScale(4)->Add<SpriteRenderer>("coin");
  root_->AddChild("Far", {480, 250})->SetScale(4)->Add<SpriteRenderer>("coin");
  SceneDrawer drawer;
  const auto quads = [&drawer] {
    const std::span<const Quad> drawn = drawer.Draw().Quads();
    return std::vector<Quad>(drawn.begin(), drawn.end());
  };
  const std::vector<Quad> still = quads();
  ASSERT_EQ(still.size(), 2);
  StartPinch(camera_, Vec2(0.5f), 0.25f, 0.05f);
  engine_.Frame(0.1f);
  const std::vector<Quad> bent = quads();
  // Counts the quads that still have exactly these positions and texture coordinates. Zero means
  // bent or cut up, and one means passed on whole and not doubled.
  const auto kept = [&bent](const Quad& quad) {
    const auto same = [](const Vertex& one, const Vertex& other) {
      return one.Position == other.Position && one.Uv == other.Uv;
    };
    return std::ranges::count_if(bent, [&](const Quad& other) { return std::ranges::equal(quad, other, same); });
  };
  // The two coins are told apart by their place on the screen, not by their place in the list.
  // With exactly two quads, the other one must be the far one.
  const auto near = std::ranges::find_if(still, [](const Quad& quad) { return quad[0].Position.x < 683; });
  ASSERT_NE(near, still.end());
  const Quad& far = near == still.begin() ? still[1] : still[0];
  ASSERT_GT(glm::distance(far[0].Position, far[2].Position), 150) << "large enough to be cut into pieces";
  EXPECT_EQ(kept(*near), 0);
  EXPECT_GT(bent.size(), 3);
  EXPECT_EQ(kept(far), 1);
}

}  // namespace
}  // namespace platform
