// The four help panels and the tutorial pages of the book.

#include "progression/farm_tutorial.h"
#include "progression/frame_book.h"
#include "scenes/kit/window.h"
#include "scenes/progression/illustration.h"
#include "scenes/progression/story_parts.h"

namespace game::scenes {

namespace {

using illustration::Cells, illustration::Chicken, illustration::Click, illustration::Drag, illustration::Drawing;
using illustration::Mill, illustration::Plot, illustration::Row;
constexpr auto Put = illustration::Sprite;

// The tools start at kToolAt and are dragged to points chosen to fit a plot or a hen standing at
// these places, so moving one means adjusting the drags below.
constexpr Vec2 kPlotAt{0, -30};
constexpr Vec2 kHenAt{0, -66};
constexpr Vec2 kToolAt{-80, 50};

// Stage 0 shows the plot dry, and the bucket travels from (-80, 50) to (0, 0).
Drawing Watering() { return Plot(0, kPlotAt) + Drag("bucket_full", 0.6f, kToolAt, {0, 0}); }
Drawing Harvesting() { return Plot(3, kPlotAt) + Drag("tool_sickle", 0.6f, kToolAt, {10, 0}); }
// The arguments are endings: this gives "chicken_body" and "chicken_head_hungry", while LayingHen
// below changes the body and keeps the plain head.
Drawing HungryHen() { return Chicken("", "_hungry", kHenAt); }
Drawing LayingHen() { return Chicken("_ready", "", kHenAt); }
Drawing Feeding() { return HungryHen() + Drag("chicken_feed", 0.5f, kToolAt, {-56, -24}); }
Drawing Collecting() { return LayingHen() + Drag("tool_basket", 0.6f, kToolAt, {-52, -36}); }
Drawing Clock() { return Put("icon_clock", {82, 56}, 0.8f); }

Drawing IntoBarn(const std::string& good) {
  // The good moves by itself, without a hand: its piece carries a travel of its own and goes from
  // (-84, 44) to (-4, -12), in front of the barn.
  return Put("barn_1", {32, -42}, 0.34f) + Drawing{{good, {-84, 44}, 0.45f, {80, -56}}};
}

// Its texts are the term with "_1", "_2" and "_3".
Dialog* BuildHelpPanel(Object* canvas, std::string name, const std::string& term, std::array<Drawing, 3> steps) {
  const auto window = kit::Window(canvas, std::move(name), term, {920, 510});
  for (int i = 0; i < 3; ++i) {
    // The cards stand at -282, 0 and 282. Each is 258 wide, which leaves 24 between them and keeps
    // the outer ones, ending at 411, within the window's half width of 460.
    const float x = 282.0f * static_cast<float>(i - 1);
    const std::string number = std::to_string(i + 1);
    Object* card = illustration::Build(window.Panel, {x, 82}, steps[i]);
    kit::Badge(card, {-116, 88})->Set(number);
    Text* text = kit::Label(window.Panel, fmt::format("{}_{}", term, number), {x, -76}, {256, 100}, 21);
    // Aligned to the top, so that the three texts begin at one height even if their lengths
    // differ.
    text->VerticalAlign = Text::Vertical::Top;
  }
  window.Dialog->OkButton = kit::TextButton(window.Panel, "btOk", "help_gotit", {0, -172});
  window.Dialog->OkButton->OnClick.Add(window.Dialog, &Dialog::CloseDialog);
  return window.Dialog;
}

// One side of a double page. Its texts are the term, and the term with "_text".
struct Lesson {
  std::string Term;
  Drawing Picture;
};

// The order is the order in the book, two lessons to a double page: ten entries fill five pages. A
// lesson inserted in the middle moves all later ones to the other side.
std::vector<Lesson> FarmLessons() {
  return {
      {"lesson_water", Watering()},
      {"lesson_harvest", Harvesting()},
      {"lesson_orders", Put("order_board", {0, -66}, 0.44f) + Put("order_note", {-30, 14}, 0.5f) +
                            Put("order_note_yellow", {6, 14}, 0.5f) + Click({34, -4})},
      {"lesson_well", Put("well", {-24, -52}, 0.44f) + Put("water", {78, 46}, 0.8f) + Click({0, -20})},
      {"lesson_store", Put("icon_store", {-74, 42}, 0.8f) + Put("plot_crop_dry", {34, -38}, 0.42f) +
                           Drag("corn_3", 0.5f, {-60, 24}, {34, -10})},
      {"lesson_arrange", Put("hay_bale", {70, -52}, 0.45f) + Drag("mr_scarecrow", 0.45f, {-70, -26}, {-10, -36})},
      {"lesson_animals", Feeding()},
      {"lesson_mill", Mill({40, -58}, 0.28f) + Drag("chicken_feed", 0.5f, {-84, 30}, {-16, -30})},
      {"lesson_barn", IntoBarn("tomato") + Put("icon_upgrade", {-80, -50}, 0.8f)},
      {"lesson_quests", Put("icon_book", {-44, 0}, 1.3f) + Put("xp", {68, 40}, 0.7f) + Put("diamond", {68, -40}, 1)},
  };
}

// A lit row of tokens on top, an arrow, and beneath it the explosive. The lessons use it for four
// tomatoes with dynamite and for five corn cobs with a bomb.
Drawing LeavesBehind(std::string_view row, const std::string& explosive) {
  return Cells({row}, {0, 56}) + Put("arrow", {0, -14}, 0.4f) + Put(explosive, {0, -50}, 0.95f);
}

// In the first lesson the hand must fit the grid of Cells. It drags from (44, -22), the lit tomato
// in the third row, to (44, 22), the corn right above it; that swap would complete three tomatoes
// in the second row. Only the hand moves, since the sprite name is empty. Changing the rows or
// kCell means working out these two points again.
std::vector<Lesson> PuzzleLessons() {
  return {
      {"lesson_match", Cells({"cecec", "eTTce", "cceTc", "etcee"}) + Drag("", 0, {44, -22}, {44, 22})},
      {"lesson_goals", Row({"customer_1", "tk_tomato"}, 38, 84) + Row({"icon_moves", "icon_clock"}, -50, 60)},
      {"lesson_dynamite", LeavesBehind("TTTT", "dynamite")},
      {"lesson_bomb", LeavesBehind("CCCCC", "bomb") + Put("tnt_barrel", {78, -50}, 0.8f)},
      {"lesson_obstacles", Row({"box", "rock_01", "metal_01"}, 40, 68) + Row({"ice_01", "chain", "grass"}, -38, 68)},
      {"lesson_tough", Row({"imp", "stone_lava", "earth_gold_nugget_1"}, 40, 68) + Row({"dynamite", "bomb"}, -38, 68)},
      {"lesson_falling",
       Row({"item_egg", "item_milk", "key"}, 44, 66) + Put("arrow", {-36, -72}, 0.7f) + Put("lock", {72, -36}, 0.9f)},
      {"lesson_channel", Cells({".....", "cetce"}, {0, -30}) +
                             Row({"tab_water", "tab_water", "mud", "mud", "mud"}, -8, 38) +
                             Row({"water_source", "tk_bucket", "well"}, 54, 64)},
      {"lesson_tools", Row({"tool_shovel", "tool_whirlwind", "tool_lightning"}, 0, 74)},
      {"lesson_coins", Row({"bonus_goldencoin", "gold_nugget_big", "coin"}, 0, 72)},
  };
}

// The enlarged card is about 232 high and reaches from 168 down to -64. That just fits between the
// title, which ends at 174, and the text, which begins at -74.
void BuildLesson(Object* side, const Lesson& lesson) {
  kit::Label(side, lesson.Term, {0, 196}, {290, 44}, 30);
  illustration::Build(side, {0, 52}, lesson.Picture)->SetScale(1.15f);
  kit::Label(side, lesson.Term + "_text", {0, -146}, {344, 144}, 22)->VerticalAlign = Text::Vertical::Top;
}

// Fills the section it is given and returns both buttons, because the farm and the puzzle section
// turn their pages with different methods. The section itself keeps only the next button.
PageButtons BuildSection(BookSection& section, Object* root, const std::vector<Lesson>& lessons) {
  section.Root = root;
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    const bool left = i % 2 == 0;
    // An even index opens a new double page and takes its left side; an odd one joins the page
    // opened just before. Lesson 3 thus stands on the right of page 1, counting both from 0. With
    // an odd number of lessons the last right side stays empty. Pages start hidden until one is
    // shown.
    if (left) section.Pages.push_back(root->AddChild("Page")->SetActive(false));
    BuildLesson(section.Pages.back()->AddChild("Side", kBookPageCentre * Vec2(left ? -1 : 1, 1)), lessons[i]);
  }
  const PageButtons buttons = BuildPageButtons(root);
  section.btNext = buttons.Next;
  return buttons;
}

// TutorialCategory must exist already, as it is the button's parent. The cover is used only during
// the call, but the section's address is kept for later clicks, so it must point to a section that
// lives as long as the button, such as a member of the book.
void BuildChoice(frameBook* book, BookSection* section, std::string name, Vec2 at, const Lesson& cover) {
  Button* button = kit::BareButton(book->TutorialCategory, std::move(name), at, {330, 400});
  kit::Label(button->Face, cover.Term, {0, 170}, {290, 50}, 34);
  illustration::Build(button->Face, {0, 16}, cover.Picture)->SetScale(1.2f);
  kit::Caption(kit::Panel(button->Face, "button_orange", {0, -156}, {200, 64})->Owner(), "book_read", {0, 4},
               {170, 44});
  button->ClickSound = "sfx_page";
  // The pages are looked up at the click, which is why a choice can be built before its section is
  // filled.
  button->OnClick.Add(book, [book, section] { book->ShowTutorialPage(*section, 0); });
}

}  // namespace

// Each panel tells its story in three cards: what to tap, what to drag, and what comes of it. For
// watering that is a dry plot with a tapping hand, the bucket on its way, and then a plot at stage
// 2 beside a clock.
void BuildHelpPanels(FarmTutorial* tutorial, Object* canvas) {
  const auto bubble = [](const char* sprite, Vec2 at) { return Put(sprite, at, 0.6f); };
  tutorial->farmTutorialWater =
      BuildHelpPanel(canvas, "farmTutorialWater", "help_water",
                     {Plot(0, kPlotAt) + Click({20, -26}), Watering(), Plot(2, kPlotAt) + Clock()});
  tutorial->farmTutorialCrop = BuildHelpPanel(canvas, "farmTutorialCrop", "help_crop",
                                              {Plot(3, kPlotAt) + Click({20, -26}), Harvesting(), IntoBarn("tomato")});
  tutorial->farmTutorialFeedAnimal = BuildHelpPanel(canvas, "farmTutorialFeedAnimal", "help_feed",
                                                    {HungryHen() + bubble("status_hungry", {50, 26}) + Click({10, -26}),
                                                     Feeding(), Chicken("", "_blink", kHenAt) + Clock()});
  tutorial->farmTutorialCollectFeedAnimal = BuildHelpPanel(
      canvas, "farmTutorialCollectFeedAnimal", "help_collect",
      {LayingHen() + bubble("status_ready", {50, 26}) + Click({10, -26}), Collecting(), IntoBarn("item_egg")});
}

// Creates the two choices first and then the sections they open. Both sections get the same kind
// of buttons, but each pair is tied to its own methods of the book, so the farm and the puzzle
// pages are turned separately.
void BuildBookLessons(frameBook* book, Object* tab) {
  book->TutorialCategory = tab->AddChild("TutorialCategory");
  BuildChoice(book, &book->TutorialFarm, "btFarmLessons", kBookPageCentre * Vec2(-1, 1),
              {"book_farm", Put("farmhouse", {36, -26}, 0.27f) + Plot(3, {-52, -52}, 0.34f)});
  BuildChoice(book, &book->TutorialGamePlay, "btPuzzleLessons", kBookPageCentre,
              {"book_puzzle", Cells({"cecec", "eTTTe", "ccetc", "etcee"})});

  const auto farm = BuildSection(book->TutorialFarm, tab->AddChild("TutorialFarm"), FarmLessons());
  farm.Prior->OnClick.Add(book, &frameBook::PriorTutorialPage);
  farm.Next->OnClick.Add(book, &frameBook::NextTutorialPage);
  const auto puzzle = BuildSection(book->TutorialGamePlay, tab->AddChild("TutorialGamePlay"), PuzzleLessons());
  puzzle.Prior->OnClick.Add(book, &frameBook::PriorTutorialGamePlayPage);
  puzzle.Next->OnClick.Add(book, &frameBook::NextTutorialGamePlayPage);
}

}  // namespace game::scenes
