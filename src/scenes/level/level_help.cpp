/*
 * Builds what teaches the player: the tutorial with its darkening and speech bubble, the help on
 * board power-ups, the note on an unlocked power-up, and the hint arrows. BuildLevelHelp creates
 * the LevelTutorial first and then fills its fields, while the unlock note and the hint arrows go
 * to LevelUI. The tutorial darkens the screen with a shade on a canvas of its own, with two holes;
 * the unlock note has a separate mask with one hole. Most parts start inactive or invisible until
 * the level's code shows them.
 */
#include "scenes/level/level_parts.h"

#include "core/dialog.h"
#include "core/sorting.h"
#include "level/form_help.h"
#include "level/help_bonus_power_up.h"
#include "level/hint_arrow.h"
#include "level/level_tutorial.h"
#include "level/level_ui.h"
#include "level/power_up_unlocked.h"
#include "platform/animation/animator.h"
#include "progression/arrow_help.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/window.h"
#include "scenes/progression/progression_scenes.h"

namespace game::scenes {
namespace {

constexpr Color kShade = Rgb(0x140c04, 0.7f);
// Above every piece of the board.
constexpr int kHintOrder = 900;

// A dialog whose backdrop is clear: the help darkens the screen further back, below the pieces that it lifts.
Dialog* ClearModal(Object* canvas, std::string name) {
  Dialog* dialog = kit::Modal(canvas, std::move(name));
  dialog->BlackAlpha = 0;
  return dialog;
}

// A speech bubble with Sam looking over its top edge.
Object* SamsBubble(Object* parent, Vec2 size) {
  Object* bubble = parent->AddChild("Bubble");
  // The window's lower edge is 14 units below the bubble's top: at a height of 200 it spans y = 86
  // to 206, and the bubble ends at 100. Sam is added before the panel, so that the panel covers
  // that strip.
  Object* window = bubble->AddChild("Sam", {74 - size.x / 2, size.y / 2 + 46})->SetSize({170, 120});
  window->Add<RectMask>();
  kit::Picture(window, "sam", {0, -36}, {150, 194});
  // Taps on the bubble pass through to what lies behind it, such as the button that fills the help
  // dialog.
  kit::Panel(bubble, "bubble", {0, 0}, size)->BlocksPointer = false;
  return bubble;
}

formHelp* BuildHelpBubble(Object* canvas) {
  Dialog* dialog = ClearModal(canvas, "formHelp");
  auto* help = dialog->Owner()->Add<formHelp>();
  // A tap anywhere will do.
  help->btHelp = kit::BareButton(dialog->Owner(), "btHelp", {0, 0}, {0, 0});
  // The button fills the dialog but is made before the bubble, so the yes and no buttons lie in
  // front of it and get their own taps.
  help->btHelp->Owner()->Stretch();
  help->btHelp->OnClick.Add(help, &formHelp::CloseHelp);
  dialog->OkButton = dialog->EscapeButton = help->btHelp;

  help->Bubble = SamsBubble(dialog->Owner(), {480, 200});
  help->labelHelp = kit::Label(help->Bubble, "", {0, 16}, {424, 128}, 25);
  help->Piece = kit::Picture(kit::Panel(help->Bubble, "paper", {176, 128}, {100, 100})->Owner(), "", {0, 2}, {72, 72});
  Text* hint = kit::Label(help->Bubble, "help_tap", {0, -68}, {400, 24}, 17);
  hint->Color = kit::kSoftInk;
  help->TapHint = hint->Owner();
  // The answers reach from y = -125 to -59 and so cover the tap hint at -68. TapHint is kept as an
  // object so that the form can hide it when it asks a question.
  help->btYesNo = help->Bubble->AddChild("YesNo", {0, -92});
  kit::TextButton(help->btYesNo, "btKeepHelp", "yes", {-100, 0}, kit::Tone::Green, {180, 66})
      ->OnClick.Add(help, &formHelp::KeepTutorial);
  kit::TextButton(help->btYesNo, "btNoHelp", "no", {100, 0}, kit::Tone::Orange, {180, 66})
      ->OnClick.Add(help, &formHelp::DisableTutorial);
  return help;
}

Dialog* BuildBoardPowerUpHelp(Object* canvas) {
  Dialog* dialog = kit::Modal(canvas, "formHelpBonusPowerup");
  // A canvas of its own takes the backdrop out of the dialog's drawing order and puts it at
  // kHelpMask, the same order as the tutorial's darkening.
  dialog->Black->Owner()->Add<Canvas>(sorting::kHelpMask, Canvas::Mode::World);
  Object* card = kit::Panel(dialog->Owner(), "bubble", {0, 0}, {660, 260})->Owner();
  card->Add<HelpBonusPowerUp>();
  kit::Label(card, "Bonus_PoweUp", {0, 74}, {600, 72}, 24);
  float x = -206;
  // Each name serves twice, as the sprite and in the term: "bomb" also needs "help_bomb". The
  // columns are centred on -206, 0 and 206.
  for (const std::string piece : {"dynamite", "bomb", "tnt_barrel"}) {
    kit::Picture(card, piece, {x - 62, -22}, {66, 66});
    kit::Label(card, "help_" + piece, {x + 38, -22}, {126, 96}, 18)->Align = Text::Horizontal::Left;
    x += 206;
  }
  Button* ok = kit::TextButton(card, "btOk", "ok", {0, -116}, kit::Tone::Green, {180, 66});
  ok->OnClick.Add(dialog, &Dialog::CloseDialog);
  dialog->OkButton = dialog->EscapeButton = ok;
  return dialog;
}

PowerUpUnlocked* BuildUnlockNote(Object* canvas) {
  Dialog* dialog = kit::Modal(canvas, "formPowerUpUnlocked");
  auto* note = dialog->Owner()->Add<PowerUpUnlocked>();
  // The button under the hole stays in reach, and pressing it closes the note.
  dialog->Black->SetEnabled(false);
  auto* shade = dialog->Black->Owner()->Add<CutOutMask>();
  shade->Color = kShade;
  shade->BlocksPointer = true;
  // From here on the dialog treats the mask as its backdrop, and what it does to Black no longer
  // reaches the disabled image.
  dialog->Black = shade;
  note->Mask = dialog->Owner()->AddChild("Hole")->SetSize({110, 110});
  // The hole follows the Mask object, so the note moves the opening by moving that object.
  shade->Holes = {note->Mask};
  note->Bubble = SamsBubble(dialog->Owner(), {440, 160})->SetAnchoredPosition({kColumnWidth / 2, 0});
  note->labelText = kit::Label(note->Bubble, "", {0, 2}, {390, 120}, 24);
  note->Arrow = BuildArrow(dialog->Owner(), "Arrow");
  return note;
}

void BuildHintArrows(LevelUI* screen) {
  Object* swap = screen->Owner()->AddChild("HintArrow")->SetActive(false)->SetLayer(LayerNamed("Board"));
  screen->HintArrow = swap->Add<HintArrow>();
  // The arrow sits 32 units from its parent's origin, so turning the parent swings it around that
  // point.
  screen->HintArrow->Arrow =
      swap->AddChild("Arrow", {32, 0})->SetAngle(90)->SetScale(0.5f)->Add<SpriteRenderer>("arrow", kHintOrder);

  Object* pointer = screen->Owner()->AddChild("HintArrowPowerUp")->SetActive(false)->SetLayer(LayerNamed("Board"));
  auto* arrow = pointer->AddChild("Arrow")->SetScale(0.6f)->Add<SpriteRenderer>("arrow", kHintOrder);
  // The animator sits on the outer object but moves the picture below it. The Y track therefore
  // never overwrites the outer position, which stays free for placing the pointer.
  auto* animator = pointer->Add<Animator>();
  screen->HintArrowPowerUp = animator;
  Object* picture = arrow->Owner();
  animator->AddState("Hidden", Clip(0.1f).Track(picture, Clip::Alpha, {{0, 0}}));
  // The arrow fades in until 0.5, bobs between 50 and 22 in swings of 1.6, and fades out from 4.5
  // to 5. Then it goes to Hidden by itself; the "Hide" trigger below ends it sooner.
  animator
      ->AddState("Shown", Clip(5)
                              .Track(picture, Clip::Alpha, {{0, 0}, {0.5f, 1}, {4.5f, 1}, {5, 0}})
                              .Track(picture, Clip::Y,
                                     {{0, 50}, {0.8f, 22}, {1.6f, 50}, {2.4f, 22}, {3.2f, 50}, {4, 22}, {5, 50}}))
      .Next = "Hidden";
  animator->AddTransition("", "Shown", Animator::OnTrigger("Show"));
  animator->AddTransition("Shown", "Hidden", Animator::OnTrigger("Hide"), 0.2f);
}

}  // namespace

void BuildLevelHelp(LevelUI* screen, Object* dialogCanvas, Object* optionsButton) {
  auto* tutorial = screen->Owner()->Add<LevelTutorial>();
  screen->LevelTutorial = tutorial;
  tutorial->OptionsButton = optionsButton;

  Object* maskCanvas = kit::ScreenCanvas(screen->Owner(), "HelpMaskCanvas", sorting::kHelpMask);
  // The object starts inactive, not the CutOutMask, so the darkening has to be switched on through
  // its object.
  Object* shade = maskCanvas->AddChild("Darkening")->SetActive(false)->Stretch();
  tutorial->Darkening = shade->Add<CutOutMask>();
  tutorial->Darkening->Color = kShade;
  tutorial->HelpMask = shade->AddChild("HelpMask");
  tutorial->HelpMask2 = shade->AddChild("HelpMask2");
  tutorial->Darkening->Holes = {tutorial->HelpMask, tutorial->HelpMask2};

  tutorial->ArrowHelp = BuildArrow(dialogCanvas, "HelpArrow");
  tutorial->formHelp = BuildHelpBubble(dialogCanvas);
  tutorial->formHelpBonusPowerup = BuildBoardPowerUpHelp(dialogCanvas);
  screen->formPowerUpUnlocked = BuildUnlockNote(dialogCanvas);
  BuildHintArrows(screen);
}

}  // namespace game::scenes
