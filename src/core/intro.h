#pragma once

#include "core/prelude.h"

namespace game {

// The story's opening pages, which the player turns one by one on the way to the farm.
class Intro : public Component {
 public:
  static constexpr int kPages = 4;

  // The animator shows it when a page waits for a click.
  Ref<Text> labelClickToContinue;
  Ref<Image> Black;
  // Its parameter "IntroPos" is the page.
  Ref<platform::Animator> Animator;
  // 0 while fading in, and then the page from 1.
  int IntroPos = 0;

  // Leaves for the farm, unless the screen is fading.
  void Skip();
  // For the pages' animations.
  static void PlaySound(std::string_view name);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void TurnPage();
};

}  // namespace game
