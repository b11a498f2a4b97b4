/*
 * Builds the options dialog and, inside it, the panel for choosing a language. Every control
 * reports to the one interfaceOptions component on the window's root, which also receives pointers
 * to the switches, the flag and the panel. The language panel is added after the dialog's own
 * controls so that it lies over them. Last of all, the OK and close buttons are bound anew to take
 * account of that panel.
 */
#include "core/game_language.h"
#include "core/interface_options.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/toggle.h"
#include "scenes/core/parts.h"
#include "scenes/kit/window.h"

namespace game::scenes {
namespace {

using kit::Tone;

// Each language under the name that its speakers know it by.
constexpr struct {
  // Name is a key: it names the toggle, selects the flag and goes to ChooseLanguage. OwnName is
  // only shown, so it alone may be reworded freely.
  const char* Name;
  const char* OwnName;
} kLanguages[] = {
    {"English", "English"},  {"Polish", "Polski"},    {"German", "Deutsch"},  {"Czech", "Čeština"},
    {"Russian", "Русский"},  {"French", "Français"},  {"Spanish", "Español"}, {"Portuguese", "Português"},
    {"Italian", "Italiano"}, {"Dutch", "Nederlands"}, {"Japanese", "日本語"},
};

void BuildSwitches(interfaceOptions* options, Object* panel) {
  Object* grid = kit::Panel(panel, "inset", {0, 74}, {640, 222})->Owner();
  // Two columns: 290 + 14 + 290 makes 594, which fits the inset's width of 640. The order of the
  // calls below fills the rows.
  grid->Add<LayoutGroup>(2, Vec2(14, 14));
  const auto add = [&](const char* name, const char* term, void (interfaceOptions::*set)(bool)) {
    Toggle* toggle = kit::CheckBox(grid, name, term, {0, 0}, 290);
    toggle->OnChanged.Add(options, set);
    return toggle;
  };
  options->cbMusic = add("cbMusic", "music", &interfaceOptions::SetMusic);
  options->cbSFX = add("cbSFX", "sounds", &interfaceOptions::SetSFX);
  options->cbShowHelp = add("cbShowHelp", "showhelp", &interfaceOptions::ShowHelp);
  options->cbShowHint = add("cbShowHint", "showhints", &interfaceOptions::ShowHint);
  options->cbFullScreen = add("cbFullScreen", "fullscreen", &interfaceOptions::FullScreen);
  options->cbCustomCursor = add("cbCustomCursor", "customcursor", &interfaceOptions::CustomCursor);
}

void BuildLanguagePanel(interfaceOptions* options, Object* root) {
  Object* shade = root->AddChild("LanguagePanel")->SetActive(false)->Stretch();
  // The shade catches the pointer across the whole window, so the controls beneath cannot be
  // clicked while it is active.
  shade->Add<Image>(WithAlpha(kBlack, 0.35f))->BlocksPointer = true;
  options->LanguagePanel = shade;

  Object* panel = kit::Panel(shade, "panel", {0, -10}, {900, 540})->Owner();
  kit::Ribbon(panel, "language", {0, 258});
  Object* grid = panel->AddChild("Choices", {0, 52});
  // Three columns of 264 with gaps of 12 take 816 of the panel's 900 units; the eleven languages
  // fill four rows, the last with two.
  grid->Add<LayoutGroup>(3, Vec2(12, 18));
  auto* group = grid->Add<ToggleGroup>();
  for (const auto& language : kLanguages) {
    Toggle* toggle = kit::CheckBox(grid, language.Name, "", {0, 0}, 264);
    kit::Picture(toggle->Owner(), GameUtils::AsFlagSprite(language.Name), {-48, 0}, {58, 42});
    // The caption was made with an empty term, since a language's own name is not translated; it
    // is fetched here to be filled and moved aside for the flag.
    Text* label = toggle->Owner()->GetInChildren<Text>();
    label->Set(language.OwnName);
    label->Owner()->SetSize({132, 40})->SetAnchoredPosition({56, 0});
    toggle->Join(group);
    toggle->OnChanged.Add(options, [options, name = language.Name](bool on) {
      // Within a group, choosing one toggle switches another off, and that one reports too. Only
      // the toggle that went on may set the language.
      if (on) options->ChooseLanguage(name);
    });
    // The toggles are stored in the order of kLanguages, so Polish is at index 1.
    options->LanguageToggles.emplace_back(toggle);
  }
  kit::TextButton(panel, "btLanguageOk", "ok", {0, -180})->OnClick.Add(options, &interfaceOptions::LanguageClose);
}

}  // namespace

void BuildOptionsForm(Object* root) {
  const kit::WindowParts window = kit::Window(root->Stretch(), "formOptions", "options", {730, 520});
  auto* options = window.Root->Add<interfaceOptions>();
  BuildSwitches(options, window.Panel);

  Object* middle = window.Panel->AddChild("Extras", {0, -84});
  middle->Add<LayoutGroup>(LayoutGroup::kRow, Vec2(20, 0));
  Button* language = kit::TextButton(middle, "btLanguage", "language", {0, 0}, Tone::Blue, {290, 68});
  // Narrowed and moved right to make room for the flag: the caption spans -56 to 124, the flag
  // -125 to -67.
  language->Face->GetInChildren<Text>()->Owner()->SetSize({180, 48})->SetAnchoredPosition({34, 4});
  options->btFlag = kit::Picture(language->Face, "Usa", {-96, 3}, {58, 42});
  language->OnClick.Add(options, &interfaceOptions::Language);
  Button* restart = kit::TextButton(middle, "btRestart", "restartlevel", {0, 0}, Tone::Blue, {290, 68});
  restart->OnClick.Add(options, &interfaceOptions::RestartLevelAndSaveAndClose);
  // Begins hidden, and leaves no gap in the row while it is.
  options->btRestart = restart->Owner()->SetActive(false);

  kit::TextButton(window.Panel, "btCancel", "cancel", {-125, -174}, Tone::Orange)
      ->OnClick.Add(options, &interfaceOptions::Cancel);
  Button* ok = kit::TextButton(window.Panel, "btOk", "ok", {125, -174});
  window.Dialog->OkButton = ok;
  BuildLanguagePanel(options, window.Root);

  // While the language panel covers the dialog, the keys close that first.
  const auto bind = [options](Button* button, void (interfaceOptions::*action)()) {
    // Removes whatever the button did before, so that a press runs the handler below and nothing
    // else. The cancel button needs no such binding, as the shade keeps the pointer from it.
    button->OnClick.Clear();
    button->OnClick.Add(options, [options, action] {
      options->LanguagePanel->ActiveSelf() ? options->LanguageClose() : (options->*action)();
    });
  };
  bind(ok, &interfaceOptions::Ok);
  bind(window.Close, &interfaceOptions::Cancel);
}

}  // namespace game::scenes
