/*
 * Assembles the main menu: scenery, logo, central buttons and corner buttons on one canvas,
 * dialogs on another. Entrance gathers the moving parts while they are being built and writes
 * their motion into two clips, one for coming and one for going. These become the "Show" and
 * "Hide" states of a single animator, which the MainMenu component sets off by triggers. The order
 * of the building calls is thus also the order of the animation.
 */
#include "core/form_error.h"
#include "core/main_menu.h"
#include "core/return_escape_event.h"
#include "core/sorting.h"
#include "platform/animation/animator.h"
#include "platform/ui/layout_group.h"
#include "scenes/core/core_scenes.h"
#include "scenes/core/drift.h"
#include "scenes/core/parts.h"
#include "scenes/kit/kit.h"
#include "scenes/services/services_scenes.h"

namespace game::scenes {
namespace {

using kit::Tone;

// How the menu comes and goes. Things pop up in the order in which they are added.
class Entrance {
 public:
  // Each object starts 0.11 seconds after the one before and leaves earlier than it, so the menu
  // goes in reverse order. The first grows from 0.7 to 1.1 seconds and shrinks from 0.39; the
  // second starts at 0.81 and shrinks from 0.357. Up to nine objects finish within kShowSeconds; a
  // tenth would end at 2.09.
  Object* Pop(Object* object) {
    object->SetScale(0);
    show_.Track(object, Clip::Scale, {{next_, 0}, {next_ + 0.4f, 1, Ease::OutBack}});
    const float leaveAt = (kShowSeconds - next_) * 0.3f;
    hide_.Track(object, Clip::Scale, {{leaveAt, 1}, {leaveAt + 0.3f, 0, Ease::InBack}});
    next_ += 0.11f;
    return object;
  }

  void Drop(Object* object) {
    constexpr float kAbove = 560;
    // The resting height has to be read before the object is moved out of sight, as both clips
    // need it.
    const float y = object->AnchoredPosition().y;
    object->SetAnchoredPosition({0, kAbove});
    show_.Track(object, Clip::Y, {{0.15f, kAbove}, {1.1f, y, Ease::OutBounce}});
    hide_.Track(object, Clip::Y, {{0.3f, y}, {0.9f, kAbove, Ease::InBack}});
  }

  // To be called after the last Pop and Drop, when both clips are complete. Each state bears the
  // same name as the trigger that starts it.
  Animator* AddTo(Object* object) {
    auto* animator = object->Add<Animator>();
    animator->AddState("Waiting", Clip());
    animator->AddState("Show", show_);
    animator->AddState("Hide", hide_);
    for (const char* state : {"Show", "Hide"}) animator->AddTransition("", state, Animator::OnTrigger(state));
    return animator;
  }

 private:
  static constexpr float kShowSeconds = 2;
  Clip show_{kShowSeconds};
  Clip hide_{1};
  float next_ = 0.7f;
};

Object* BuildLogo(Object* canvas) {
  Object* holder = canvas->AddChild("Logo", {0, 222});
  // The hovering belongs to the picture and the drop to its holder. On one object, Drift and the
  // clips would both write the position.
  auto* hover = kit::Picture(holder, "logo", {0, 0})->Owner()->Add<Drift>();
  hover->Wander = {0, 5};
  hover->WanderSeconds = {1, 4};
  return holder;
}

void BuildChoices(MainMenu* menu, Object* canvas, Entrance& entrance) {
  Object* plank = entrance.Pop(kit::Panel(canvas, "plank", {0, 22}, {380, 68})->Owner());
  menu->edWelcome = kit::Caption(plank, "", {0, 3}, {330, 44}, 26);

  // Two nested objects for the same reason: the outer one's scale belongs to the entrance, the
  // inner one's to the endless pulse.
  Object* beat = entrance.Pop(canvas->AddChild("Play", {0, -82}))->AddChild("Beat");
  tween::Scale(beat, 1.04f, 0.8f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  kit::TextButton(beat, "btPlay", "play", {0, 0}, Tone::Green, {330, 108})->OnClick.Add(menu, &MainMenu::Play);

  // Makes a button, binds it to a menu method and enters it into the entrance, so the calls below
  // fix the order of appearance from top to bottom.
  const auto choice = [&](const char* name, const char* term, float y, Tone tone, void (MainMenu::*action)()) {
    Button* button = kit::TextButton(canvas, name, term, {0, y}, tone, {270, 72});
    button->OnClick.Add(menu, action);
    return entrance.Pop(button->Owner());
  };
  choice("btOptions", "options", -186, Tone::Orange, &MainMenu::Options);
  choice("btExtras", "extras", -264, Tone::Orange, &MainMenu::Extras);
  menu->btQuit = choice("btQuit", "quit", -342, Tone::Red, &MainMenu::Quit);
}

// The buttons in one of the screen's upper corners, one below the other. One that is hidden leaves no gap.
Object* Corner(Object* canvas, const char* name, Vec2 corner) {
  constexpr float kRowGap = 46;
  // Anchor and pivot are the same corner, so the column hugs that corner at any screen size.
  Object* column = canvas->AddChild(name)->SetAnchor(corner)->SetPivot(corner)->SetSize({168, 400});
  auto* layout = column->Add<LayoutGroup>(1, Vec2(0, kRowGap));
  layout->Alignment = anchor::kTop;
  layout->Padding = {0, 18};
  return column;
}

// A round button with a caption below it.
Button* CornerButton(Object* corner, const char* name, const char* icon, const char* term) {
  // The position is left at zero because the column's LayoutGroup places the button.
  Button* button = kit::IconButton(corner, name, icon, {0, 0});
  kit::Caption(button->Owner(), term, {0, -58}, {156, 30}, 20);
  return button;
}

void BuildCorners(MainMenu* menu, Object* canvas, Entrance& entrance) {
  Object* left = Corner(canvas, "TopLeft", anchor::kTopLeft);
  Button* login = CornerButton(left, "btFacebook", "icon_login", "login");
  login->OnClick.Add(menu, &MainMenu::LoginFacebook);
  login->Owner()->Add<CanvasGroup>();
  menu->btFacebook = entrance.Pop(login->Owner());

  Object* right = Corner(canvas, "TopRight", anchor::kTopRight);
  Button* moreGames = CornerButton(right, "btMoreGames", "icon_more_games", "moregames");
  moreGames->OnClick.Add(menu, &MainMenu::MoreGames);
  menu->btMoreGames = entrance.Pop(moreGames->Owner());

  Button* editor = CornerButton(right, "btLevelEditor", "icon_pencil", "leveleditor");
  editor->OnClick.Add(menu, &MainMenu::LevelEditor);
  menu->btLevelEditor = entrance.Pop(editor->Owner());

  menu->BuildVersion = kit::Caption(canvas, "", {0, -366}, {600, 28}, 18);
  menu->BuildVersion->Color = kit::kGold;
}

}  // namespace

void BuildMainMenu(Object* root) {
  Object* canvas = kit::ScreenCanvas(root, "MainMenu", sorting::kScenery);
  auto* menu = canvas->Add<MainMenu>();
  menu->Sky = BuildCountryside(canvas);
  BuildWildlife(canvas);

  Entrance entrance;
  entrance.Drop(BuildLogo(canvas));
  BuildChoices(menu, canvas, entrance);
  BuildCorners(menu, canvas, entrance);
  menu->Animator = entrance.AddTo(canvas);

  auto* keys = canvas->Add<ReturnEscapeEvent>();
  keys->ReturnEvent.Add(menu, &MainMenu::Play);
  keys->EscapeEvent.Add(menu, &MainMenu::Quit);
  // A canvas of its own keeps the dialogs in their own sorting layer, apart from the object that
  // carries the entrance animator.
  Object* dialogs = kit::ScreenCanvas(root, "MenuDialogs", sorting::kSceneDialogs);
  BuildMenuServices(menu, dialogs);
  menu->formError = BuildErrorForm(dialogs);
}

}  // namespace game::scenes
