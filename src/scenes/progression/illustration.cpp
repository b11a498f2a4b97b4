/*
 * Composes small animated pictures from the game's sprites. The functions return a Drawing, a
 * plain list of pieces from back to front, which callers join with + so that later pieces cover
 * earlier ones. Build turns the finished list into images on a card, with one looping clip that
 * moves the pieces that travel.
 */
#include "scenes/progression/illustration.h"

#include <algorithm>
#include <cctype>

#include "platform/animation/animator.h"
#include "scenes/kit/kit.h"

namespace game::scenes::illustration {

namespace {

constexpr float kHandScale = 0.55f;
constexpr float kCell = 44;
constexpr float kCellScale = kCell / 74;
constexpr Color kMeadow = Rgb(0xb4e67c);
// Sorted from the highest to the lowest, so that plants further down, which stand nearer, are
// drawn over those behind them.
constexpr Vec2 kPlantPlaces[] = {{16, 54}, {-41, 25}, {98, 13}, {-98, -3}, {41, -16}, {-16, -44}};

std::string TokenOf(char letter) {
  switch (std::tolower(letter)) {
    case 't': return "tk_tomato";
    case 'c': return "tk_corn";
    // Any letter other than t and c ends up here, not just e.
    default: return "tk_eggplant";
  }
}

void AddTravel(Clip& clip, Object* object, const Piece& piece) {
  const auto keys = [](float from, float by) {
    // The piece sets off at 0.4, arrives at 1.3, rests until 1.8 and is back at 2.2. That is the
    // length of the clip, so the loop closes without a jump.
    return std::vector<Key>{{0.4f, from}, {1.3f, from + by}, {1.8f, from + by}, {2.2f, from}};
  };
  clip.Track(object, Clip::X, keys(piece.At.x, piece.Travel.x));
  clip.Track(object, Clip::Y, keys(piece.At.y, piece.Travel.y));
}

}  // namespace

Drawing operator+(Drawing back, const Drawing& front) {
  back.insert(back.end(), front.begin(), front.end());
  return back;
}

Drawing Sprite(std::string name, Vec2 at, float scale) { return {{std::move(name), at, scale}}; }

Drawing Plot(int stage, Vec2 at, float scale) {
  // A dry plot has no plants, only a sign with a small tomato. Offsets are multiplied by the
  // scale: at 0.5 the tomato sits 33 above the plot.
  if (stage == 0) {
    return {{"plot_crop_dry", at, scale}, {"plot_sign", at, scale}, {"tomato", at + Vec2(0, 66) * scale, scale * 0.4f}};
  }
  Drawing plot = Sprite("plot_crop_wet", at, scale);
  const std::string plant = "plant_tomato_" + std::to_string(stage);
  for (Vec2 place : kPlantPlaces) plot.push_back({plant, at + place * scale, scale});
  return plot;
}

Drawing Chicken(const std::string& body, const std::string& head, Vec2 at, float scale) {
  return {{"chicken_tail", at + Vec2(28, 46) * scale, scale},
          {"chicken_body" + body, at, scale},
          {"chicken_wing", at + Vec2(-2, 44) * scale, scale},
          {"chicken_head" + head, at + Vec2(-12, 54) * scale, scale}};
}

Drawing Mill(Vec2 at, float scale) {
  return {{"mill", at, scale}, {"mill_sails", at + Vec2(-66, 301) * scale, scale * 0.9f}};
}

Drawing Cells(std::initializer_list<std::string_view> rows, Vec2 at) {
  Drawing tiles, tokens;
  // Centres the grid on `at`, with the width taken from the first row, so there must be a row and
  // all should be equally long. For 4 rows of 5 the first cell lies at (-88, 66) and the last at
  // (88, -66).
  const Vec2 first = at + Vec2(1 - std::ssize(*rows.begin()), std::ssize(rows) - 1) * kCell / 2.0f;
  int y = 0;
  for (std::string_view row : rows) {
    for (int x = 0; x < std::ssize(row); ++x) {
      const Vec2 place = first + Vec2(x, -y) * kCell;
      tiles.push_back({(x + y) % 2 ? "tab_2" : "tab_1", place, kCellScale});
      if (std::isupper(row[x])) tiles.push_back({"tab_selected", place, kCellScale});
      if (row[x] != '.') tokens.push_back({TokenOf(row[x]), place, kCellScale});
    }
    ++y;
  }
  // Tiles and tokens are gathered apart so that no tile or highlight covers a neighbour's token.
  return tiles + tokens;
}

Drawing Row(std::initializer_list<std::string_view> sprites, float y, float size) {
  Drawing row;
  const float step = size + 6;
  // Three sprites of size 68 have a step of 74 and stand at -74, 0 and 74.
  float x = -step * static_cast<float>(sprites.size() - 1) / 2;
  for (std::string_view name : sprites) {
    const platform::Sprite* sprite = SpriteNamed(name);
    const float scale = size / std::max(sprite->Size.x, sprite->Size.y);
    // A piece is placed by its pivot, so the scaled distance from pivot to centre is taken off;
    // otherwise sprites with a pivot at the foot would stand too high.
    row.push_back({std::string(name), Vec2(x, y) - sprite->Bounds().At(anchor::kCenter) * scale, scale});
    x += step;
  }
  return row;
}

// The hand starts off the target and travels exactly back onto it: for (20, -26) it goes from (28,
// -38) to (20, -26).
Drawing Click(Vec2 at) { return {{"hand", at + Vec2(8, -12), kHandScale, {-8, 12}}}; }

Drawing Drag(const std::string& sprite, float scale, Vec2 from, Vec2 to) {
  // Hand and sprite get the same travel, so they move together, with the hand in front.
  const Drawing hand{{"hand", from + Vec2(6, -6), kHandScale, to - from}};
  return sprite.empty() ? hand : Drawing{{sprite, from, scale, to - from}} + hand;
}

Object* Build(Object* parent, Vec2 at, const Drawing& drawing) {
  Image* card = kit::Panel(parent, "paper", at, kSize + Vec2(8, 12));
  card->Color = kMeadow;
  Clip motion = Clip(2.2f).Looping();
  for (const Piece& piece : drawing) {
    Image* image = kit::Picture(card->Owner(), piece.Sprite, piece.At);
    // The position is set again after the pivot, because it now has to refer to the sprite's own
    // pivot and not to the one the picture was created with.
    image->Owner()->SetPivot(image->Sprite->Pivot)->SetAnchoredPosition(piece.At)->SetScale(piece.Scale);
    if (piece.Travel != Vec2(0)) AddTravel(motion, image->Owner(), piece);
  }
  card->Owner()->Add<Animator>()->AddState("Show", std::move(motion));
  return card->Owner();
}

}  // namespace game::scenes::illustration
