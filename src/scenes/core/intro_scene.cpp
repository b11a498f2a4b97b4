/*
 * Builds the picture story: a masked window for the pictures, a sheet of paper for the words, and
 * one animator state for each page. The Intro component turns a page by setting "IntroPos", and
 * the matching clip then shows the new picture and words and puts the old words away. The pictures
 * stay stacked in the window, so the pages must be built in order.
 */
#include "core/intro.h"
#include "core/return_escape_event.h"
#include "core/sorting.h"
#include "core/write_text_on_enable.h"
#include "platform/animation/animator.h"
#include "scenes/core/parts.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

constexpr Vec2 kPictureSize{880, 480};
constexpr float kTypingDelay = 0.4f;
constexpr float kTypingSeconds = 2.2f;

// The page's picture fades in over the one before and slowly comes closer, while its words type themselves.
Clip BuildPage(Intro* intro, Object* window, Object* paper, int page, Object*& lastWords) {
  const std::string name = fmt::format("intro_{}", page);
  Image* picture = kit::Picture(window, name, {0, 0}, kPictureSize);
  // Inactive at first, because the typewriter starts when its object is enabled, which the clip
  // does at time 0.
  Object* words = kit::Label(paper, name, {0, 14}, {850, 112}, 27)->Owner()->SetActive(false);
  auto* typewriter = words->Add<WriteTextOnEnable>();
  typewriter->Delay = kTypingDelay;
  typewriter->Duraction = kTypingSeconds;

  constexpr float kSeconds = 16;
  Clip clip(kSeconds);
  // At 1.07 the picture is about 942 units wide; the window's RectMask cuts off what goes beyond
  // its 880.
  clip.Track(picture->Owner(), Clip::Scale, {{0, 1}, {kSeconds, 1.07f, Ease::OutSine}});
  clip.Track(words, Clip::Active, {{0, 1}});
  // Null on the first page, which therefore shows at once, without a fade or a sound. Later
  // pictures start transparent, or they would hide the pages below them.
  if (lastWords) {
    picture->Color.a = 0;
    clip.Track(picture->Owner(), Clip::Alpha, {{0, 0}, {0.7f, 1}});
    clip.Track(lastWords, Clip::Active, {{0, 0}});
    clip.At(0, intro, [] { Intro::PlaySound("sfx_page"); });
  }
  // Due at 2.6 seconds, when the typing ends. The label is read through intro at that moment, not
  // when the clip is built.
  clip.At(kTypingDelay + kTypingSeconds, intro, [intro] { intro->labelClickToContinue->Owner()->SetActive(true); });
  lastWords = words;
  return clip;
}

}  // namespace

void BuildIntro(Object* root) {
  Object* canvas = kit::ScreenCanvas(root, "Intro", sorting::kScenery);
  auto* intro = canvas->Add<Intro>();
  kit::Backdrop(canvas, "menu_background")->Color = Rgb(0x4a4058);

  Object* frame = kit::Panel(canvas, "panel", {0, 98}, kPictureSize + Vec2(44, 52))->Owner();
  Object* window = frame->AddChild("Window", {0, 4})->SetSize(kPictureSize);
  window->Add<RectMask>();
  Object* paper = kit::Panel(canvas, "paper", {0, -266}, {924, 184})->Owner();
  intro->labelClickToContinue = BuildClickToContinue(paper, {0, -60}, 850);

  intro->Animator = canvas->Add<Animator>();
  // An empty state to rest in until "IntroPos" first equals a page number.
  intro->Animator->AddState("Waiting", Clip());
  Object* lastWords = nullptr;
  for (int page = 1; page <= Intro::kPages; ++page) {
    const std::string state = fmt::format("Page{}", page);
    intro->Animator->AddState(state, BuildPage(intro, window, paper, page, lastWords));
    intro->Animator->AddTransition("", state, Animator::OnInt("IntroPos", page));
  }

  // Added last so that it covers the frame and the paper as well.
  intro->Black = canvas->AddChild("Black")->Stretch()->Add<Image>(kBlack);
  canvas->Add<ReturnEscapeEvent>()->EscapeEvent.Add(intro, &Intro::Skip);
}

}  // namespace game::scenes
