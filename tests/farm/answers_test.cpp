/*
 * Plays through the chores of a farm and checks that each makes its sound. A Deed pairs an action
 * with the sound it must cause, and one loop runs the deeds in order on a single farm. The order
 * matters: the bench has to be lifted before it can be put down, and later deeds find the farm as
 * earlier ones left it.
 */
#include <functional>

#include "farm/farm_animal.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/laid_out_farm.h"
#include "player/farm_work.h"

namespace game {
namespace {

// Each thing that the player does on the farm is heard, one after the other on the same farm.
class Answers : public LaidOutFarm {
 protected:
  struct Deed {
    const char* What;
    std::function<void()> Do;
    const char* Sound;
  };

  // Counts from the last ForgetPlayed, so the sound of an earlier deed does not help a later one.
  bool Heard(std::string_view sound) { return session.Host().Speakers.TimesPlayed(sound) > 0; }
  FarmAnimal* Cow() {
    for (FarmAnimal* animal : Item("cow_pen")->Owner()->Get<FarmItemAnimalPen>()->AnimalsList) {
      if (animal->IsLive()) return animal;
    }
    // Throwing ends the test with a reason, where a null animal would only fail later, inside the
    // feeding.
    throw Stuck("no cow");
  }
  void CloseDialogs() {
    // Several dialogs may be open at once, so Escape is pressed until none is visible, with a
    // second for each to close.
    while (Dialogs::IsThereAnyVisible()) {
      session.Key("Escape");
      session.Wait(1);
    }
  }
};

TEST_F(Answers, EveryChoreIsHeard) {
  FarmItemSave ripe = Saved("corn", 86, 92), pen = Saved("cow_pen", 62, 76);
  ripe.FarmItemStatus = FarmItemStatus::Ready;
  // One hungry cow, together with the single portion of feed below, is just enough for the
  // feeding.
  pen.QtdeAnimalsNotProducing = 1;
  Enter({Saved("tomato", 78, 92), ripe, Saved("bench", 78, 84), pen});
  PlayerData().StorageItem("cow_feed").qtde = 1;
  const auto tap = [this](const char* building) {
    return [this, building] { farm_hand::TapBuilding(session, building); };
  };
  const Deed deeds[] = {
      {"a plot is picked out", [this] { farm_hand::TapItem(session, Item("tomato")); }, "sfx_select"},
      {"it is watered", [this] { Tend(session, {Item("tomato")}); }, "water_2"},
      {"a ripe one is harvested", [this] { Tend(session, {Item("corn")}); }, "harvest"},
      {"a cow is fed", [this] { Tend(session, Cow()); }, "sfx_feed"},
      {"a bench is lifted", [this] { Choose(Item("bench"), "btMove"); }, "sfx_pop"},
      {"and put down", [this] { PutDown(78, 86); }, "grass_hit"},
      {"another is paid for",
       [this] {
         Choose(Item("bench"), "btBuyAnother");
         PutDown(104, 84);
       },
       "sfx_use_coin"},
      {"one is sold back",
       [this] {
         Choose(Item("bench"), "btRemove");
         session.Tap("FarmDeleteItem/btYes");
       },
       "buy_item"},
      {"the house is tapped", tap("House"), "sfx_select"},
      {"the mill is opened", tap("Mill"), "sfx_select"},
      {"the barn is opened", tap("Barn"), "sfx_show"},
      {"the order board is opened", tap("OrderBoard"), "sfx_show"},
      {"the store is opened", [this] { session.Tap("btStore"); }, "sfx_menu_in"},
      {"the book is opened", [this] { session.Tap("btBook"); }, "sfx-click"},
  };
  for (const Deed& deed : deeds) {
    // Deselecting is skipped while an item is being carried, since the next deed is to put that
    // item down.
    if (!Grid().DraggingFarmItem) farm_hand::Deselect(session);
    // Comes after the deselecting, so that a sound made by it is not taken for the deed's.
    session.Host().Speakers.ForgetPlayed();
    deed.Do();
    session.Wait(1);
    EXPECT_TRUE(Heard(deed.Sound)) << deed.What << " without " << deed.Sound;
    CloseDialogs();
  }
}

}  // namespace
}  // namespace game
