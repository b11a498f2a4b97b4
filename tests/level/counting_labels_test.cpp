/*
 * Watches two text effects over time on a label placed on the menu's canvas: a number that counts
 * towards its value and a name that is typed out. Both are sampled partway and again after the
 * end, so the waits have to fit the effects' durations.
 */
#include <gtest/gtest.h>

#include "core/main.h"
#include "level/ingredient_name_effect.h"
#include "level/label_counter.h"
#include "platform/text/text.h"
#include "player/session.h"

namespace game {
namespace {

// Two labels that no scene of the game uses, on the menu's canvas.
class CountingLabels : public testing::Test {
 protected:
  CountingLabels() {
    session.GoTo("mainmenu");
    label = Main::main->Canvas->AddChild("Label")->Add<Text>();
  }

  Session session;
  Text* label;
};

TEST_F(CountingLabels, ACounterShowsItsFirstValueAtOnceAndCountsToTheNext) {
  auto* counter = label->Owner()->Add<labelCounter>();
  counter->label = label;
  counter->SetValue(10.2f);
  EXPECT_EQ(label->Value(), "11") << "rounded up";
  counter->SetValue(110);
  session.Wait(0.5f);
  const int halfway = std::stoi(label->Value());
  EXPECT_GT(halfway, 11);
  EXPECT_LT(halfway, 110);
  // Half a second of the count has passed. Had this call started it over, the 0.6 s that follow
  // would not be enough to reach 110.
  counter->SetValue(110);
  session.Wait(0.6f);
  EXPECT_EQ(label->Value(), "110") << "the same value again does not start the count over";

  counter->StringFormat = "{0} kg";
  counter->SetValue(2.5f);
  session.Wait(1.1f);
  // With a format set, the fraction is kept instead of being rounded up.
  EXPECT_EQ(label->Value(), "2.5 kg");
}

TEST_F(CountingLabels, AnIngredientsNameIsTypedOutEachTimeThatItIsShown) {
  // Hidden first, so the effect has its label before it is shown for the first time.
  label->Owner()->SetActive(false);
  label->Set("Strawberries");
  auto* effect = label->Owner()->Add<IngredientNameEffect>();
  effect->label = label;
  for (int shown = 0; shown < 2; ++shown) {
    label->Owner()->SetActive(true);
    EXPECT_EQ(label->VisibleCharacters, 0);
    session.Wait(0.25f);
    EXPECT_GT(label->VisibleCharacters, 0);
    EXPECT_LT(label->VisibleCharacters, label->CharacterCount());
    session.Wait(0.4f);
    // The count of visible characters may run past the length of the name, hence no test for
    // equality.
    EXPECT_GE(label->VisibleCharacters, label->CharacterCount());
    label->Owner()->SetActive(false);
  }
}

}  // namespace
}  // namespace game
