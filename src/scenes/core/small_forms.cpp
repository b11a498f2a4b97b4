/*
 * Builds the small dialogs: quitting, extras, errors and the consent to the terms. Each takes the
 * same steps: kit::Window supplies the frame, a form component goes on the window's root, and the
 * buttons are bound to that component's methods. Where a dialog has a main button, it is also
 * stored as the window's OkButton. The consent dialog alone is a scene, with its own canvas and
 * background.
 */
#include "core/form_error.h"
#include "core/form_extras.h"
#include "core/form_quit_game.h"
#include "core/form_terms_privacy.h"
#include "core/pre_loading.h"
#include "core/sorting.h"
#include "platform/ui/layout_group.h"
#include "scenes/core/core_scenes.h"
#include "scenes/core/parts.h"
#include "scenes/kit/window.h"

namespace game::scenes {

using kit::Tone;

void BuildQuitForm(Object* root) {
  const kit::WindowParts window = kit::Window(root->Stretch(), "formQuitGame", "quit", {640, 370});
  auto* form = window.Root->Add<formQuitGame>();
  BuildPortrait(window.Panel, "vessa", {-195, -155}, 0.62f);
  kit::Label(window.Panel, "quit_question", {95, 44}, {360, 140}, 28);
  kit::TextButton(window.Panel, "btNo", "no", {5, -92}, Tone::Green, {170, 72})
      ->OnClick.Add(form, &formQuitGame::CloseQuitGame);
  Button* yes = kit::TextButton(window.Panel, "btYes", "yes", {187, -92}, Tone::Red, {170, 72});
  yes->OnClick.Add(form, &formQuitGame::QuitGame);
  // Confirming the dialog means yes, so OkButton is the red button and not the green one.
  window.Dialog->OkButton = yes;
}

void BuildExtrasForm(Object* root) {
  const kit::WindowParts window = kit::Window(root->Stretch(), "formExtras", "extras", {700, 500});
  auto* form = window.Root->Add<formExtras>();
  BuildPortrait(window.Panel, "sam", {-175, -220}, 0.86f);
  Object* list = window.Panel->AddChild("Links", {145, -12});
  // One column with a gap of 1: seven buttons of 55 come to 391 units, within the panel's height
  // of 500.
  list->Add<LayoutGroup>(1, Vec2(0, 1));
  const auto link = [list](const char* name, const char* term, Tone tone) {
    return kit::TextButton(list, name, term, {0, 0}, tone, {310, 55});
  };
  // Returns the button's object, because the form stores six of the seven links as objects; the
  // credits link is only bound.
  const auto bound = [form](Button* button, void (formExtras::*action)()) {
    button->OnClick.Add(form, action);
    return button->Owner();
  };
  bound(link("btCredits", "credits", Tone::Green), &formExtras::Credits);
  form->btOurGames = bound(link("btOurGames", "ourgames", Tone::Orange), &formExtras::OurGames);
  form->btMoreGames = bound(link("btMoreGames", "moregames", Tone::Orange), &formExtras::MoreGames);
  form->btRate = bound(link("btRate", "rategame", Tone::Orange), &formExtras::Rate);
  form->btFacebook = bound(link("btFacebook", "followus", Tone::Blue), &formExtras::Facebook);
  form->btTerms = bound(link("btTerms", "terms", Tone::Blue), &formExtras::Terms);
  form->btPrivacy = bound(link("btPrivacy", "privacy", Tone::Blue), &formExtras::Privacy);
}

formError* BuildErrorForm(Object* canvas) {
  // Unlike the forms above, this one does not stretch its parent, so the caller must pass a screen
  // canvas or an object already stretched.
  const kit::WindowParts window = kit::Window(canvas, "formError", "", {600, 380});
  auto* form = window.Root->Add<formError>();
  // Title and text begin empty, and the form holds both so that they can be filled for each error.
  form->title = window.Title;
  form->message = kit::Label(window.Panel, "", {0, 36}, {500, 170});
  window.Dialog->OkButton = kit::TextButton(window.Panel, "btOk", "ok", {0, -104});
  window.Dialog->OkButton->OnClick.Add(form, &formError::CloseError);
  return form;
}

void BuildTermsGate(Object* root) {
  Object* canvas = kit::ScreenCanvas(root, "PreLoading", sorting::kSceneDialogs);
  BuildCountryside(canvas);
  const kit::WindowParts window = kit::Window(canvas, "formTermsPrivacy", "terms_title", {720, 460});
  auto* form = window.Root->Add<formTermsPrivacy>();
  // PreLoading sits on the canvas and not on the form, so it stays active whether or not the form
  // is.
  canvas->Add<PreLoading>()->formTermsPrivacy = form;
  // The only way on is to accept.
  window.Close->Owner()->SetActive(false);
  // The dialog holds its own pointer to the button for Escape, so hiding the close button is not
  // enough to rule that key out.
  window.Dialog->EscapeButton = nullptr;

  kit::Label(window.Panel, "terms_text", {0, 90}, {610, 140});
  kit::TextButton(window.Panel, "btTerms", "terms", {-155, -36}, Tone::Blue, {295, 64})
      ->OnClick.Add(form, &formTermsPrivacy::Terms);
  kit::TextButton(window.Panel, "btPrivacy", "privacy", {155, -36}, Tone::Blue, {295, 64})
      ->OnClick.Add(form, &formTermsPrivacy::Privacy);
  window.Dialog->OkButton = kit::TextButton(window.Panel, "btAccept", "accept", {0, -136}, Tone::Green, {280, 80});
  // Accepting runs the form's own Close, the one handler bound here that leads out of the dialog;
  // the other two buttons open the texts.
  window.Dialog->OkButton->OnClick.Add(form, &formTermsPrivacy::Close);
}

}  // namespace game::scenes
