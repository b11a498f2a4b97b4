/*
 * Builds the story dialog: a modal whose plain backdrop is swapped for a cut-out mask, two
 * highlights that are holes in it, a text panel and two speakers. BuildStoryBox runs the other
 * builders and leaves what they return in the form's fields. BuildPortrait and
 * BuildClickToContinue stand outside the unnamed namespace, so other files can call them.
 */
#include "core/form_dialog.h"
#include "platform/animation/timeline.h"
#include "scenes/core/core_scenes.h"
#include "scenes/core/parts.h"
#include "scenes/kit/window.h"

namespace game::scenes {
namespace {

// A hole in the backdrop, with a bright frame round it.
Object* BuildHighlight(Object* root, const char* name, CutOutMask* backdrop) {
  Object* hole = root->AddChild(name)->SetActive(false);
  auto* frame = hole->AddChild("Frame")->Stretch({-14, -14})->Add<Image>("hole_frame");
  tween::Fade(frame, 0.55f, 0.6f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  // The hole is listed while still inactive, so showing it later needs no second registration.
  backdrop->Holes.emplace_back(hole);
  return hole;
}

Object* BuildSpeaker(Object* parent, const std::string& who) {
  Object* speaker = parent->AddChild(who, {-350, -384});
  speaker->Add<CanvasGroup>();
  // The offsets cancel out (100 - 100 = 0): the portrait stands at the speaker's own x, while the
  // origin of "Figure" lies 100 to its right.
  BuildPortrait(speaker->AddChild("Figure", {100, 0}), who, {-100, 0}, 0.88f);
  Object* plank = kit::Picture(speaker, "plank", {226, 212}, {150, 54})->Owner();
  plank->Get<Image>()->Fitting = Image::Fit::Stretch;
  kit::Caption(plank, "name_" + who, {0, 3}, {120, 36}, 26);
  return speaker;
}

}  // namespace

Object* BuildPortrait(Object* parent, const std::string& who, Vec2 at, float scale) {
  Object* portrait = parent->AddChild("Portrait", at)->SetScale(scale);
  Object* body = portrait->AddChild("Body");
  Prop(body, who, {0, 0});
  Object* eyelids = Prop(body, who + "_blink", {0, 0})->SetActive(false);
  // One breath lasts the whole 3.6 s clip and ends at the scale it began with, so the loop has no
  // jump. The blink shows the eyelids for 0.12 s, from 2.4 to 2.52.
  Clip alive(3.6f);
  alive.Looping().Track(body, Clip::ScaleY, {{0, 1}, {1.8f, 1.014f}, {3.6f, 1}});
  alive.At(2.4f, eyelids, [eyelids] { eyelids->SetActive(true); });
  alive.At(2.52f, eyelids, [eyelids] { eyelids->SetActive(false); });
  portrait->Add<Timeline>(alive, /*playOnEnable=*/true);
  return portrait;
}

Text* BuildClickToContinue(Object* parent, Vec2 at, float width) {
  Text* label = kit::Label(parent, "clicktocontinue", at, {width, 26}, 19);
  label->Owner()->SetActive(false)->Name = "labelClickToContinue";
  label->Color = kit::kGood;
  label->Align = Text::Horizontal::Right;
  tween::Fade(label, 0.5f, 0.7f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  return label;
}

formDialog* BuildStoryBox(Object* canvas) {
  Dialog* dialog = kit::Modal(canvas, "formDialog");
  Object* root = dialog->Owner();
  auto* form = root->Add<formDialog>();

  // The plain backdrop gives way to one that can have holes.
  dialog->Black->SetEnabled(false);
  auto* backdrop = dialog->Black->Owner()->Add<CutOutMask>();
  // The colour has to be copied before dialog->Black is pointed at the mask, as the old backdrop
  // is reached through that field.
  backdrop->Color = dialog->Black->Color;
  backdrop->BlocksPointer = true;
  dialog->Black = backdrop;
  dialog->BlackAlpha = 0.5f;
  form->Mask = BuildHighlight(root, "Mask", backdrop);
  form->Mask2 = BuildHighlight(root, "Mask2", backdrop);

  form->BackGround = root->AddChild("BackGround");
  Object* panel = kit::Panel(form->BackGround, "panel", {48, -276}, {570, 208})->Owner();
  form->labelText = kit::Label(panel, "", {4, 10}, {490, 116}, 25);
  form->labelText->Align = Text::Horizontal::Left;
  form->labelClickToContinue = BuildClickToContinue(panel, {0, -60}, 490);
  // Index 0 is "vessa" and index 1 is "sam". Both are built at the same spot, so they overlap if
  // shown together.
  form->CharList = {BuildSpeaker(form->BackGround, "vessa"), BuildSpeaker(form->BackGround, "sam")};
  return form;
}

}  // namespace game::scenes
