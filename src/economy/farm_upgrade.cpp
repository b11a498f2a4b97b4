/*
 * Sells farm levels from a fixed table, in which the current level picks the entry. Opening the
 * dialog draws the pictures, labels and button from that offer, or a state for the highest level
 * when there is none. Buy looks the offer up again, and either shows the notice about missing
 * coins or carries out the purchase and closes the dialog.
 */
#include "economy/farm_upgrade.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "farm/farm.h"
#include "level/coin_use.h"
#include "platform/render/camera.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {
// From the first farm level to the second, and so on.
constexpr std::array<FarmUpgrade::Offer, 3> kOffers{{
    {1600, 5, 800, 60, "feedmill1"},
    {2500, 9, 1200, 80, "feedmill2"},
    {4000, 15, 2000, 100, "feedmill3"},
}};
}  // namespace

const FarmUpgrade::Offer* FarmUpgrade::CurrentOffer() {
  const int level = PlayerData().FarmSave.FarmLevel;
  // Level 1 takes entry 0 and level 3 takes entry 2. Level 4, or a level below 1, has no entry and
  // gives null, so callers must test the result.
  return level >= 1 && level <= std::ssize(kOffers) ? &kOffers[static_cast<std::size_t>(level - 1)] : nullptr;
}

void FarmUpgrade::OnEnable() {
  FarmTutorial::instance->ArrowUpgrade->Hide();
  NotEnoughCoins->Owner()->SetActive(false);
  const Offer* offer = CurrentOffer();
  // The distance from the start of the table is the offer's index, so at level 2 the second
  // pictures show. Without an offer the last ones stay.
  const std::size_t pictured = offer ? static_cast<std::size_t>(offer - kOffers.data()) : kOffers.size() - 1;
  for (std::size_t index = 0; index < kOffers.size(); ++index) {
    Storages[index]->SetActive(index == pictured);
    Windmills[index]->SetActive(index == pictured);
  }
  for (const Text* label : {labelStorage, labelWater, labelWindmill}) label->Owner()->SetActive(offer != nullptr);

  // False when there is no offer, so at the highest level the button stays in view but cannot be
  // pressed.
  const bool tooEarly = offer && PlayerData().XPLevel < offer->XPLevelNeeded;
  labelUnlocksAt->Owner()->SetActive(tooEarly);
  btBuy->Owner()->SetActive(!tooEarly);
  btBuy->Interactable = offer != nullptr;
  if (!offer) {
    labelUpgrade->SetTerm("maxlevel");
    // Everything below reads the offer, which is null here.
    return;
  }
  labelUpgrade->Set(Format(Translate("farmupgradelevel"), PlayerData().FarmSave.FarmLevel, offer->Price));
  labelStorage->Set(Format(Translate("max"), offer->Storage));
  labelWater->Set(Format(Translate("max"), offer->Water));
  labelWindmill->SetTerm(offer->MillTerm);
  labelUnlocksAt->Set(Format(Translate("unlockatlevel"), offer->XPLevelNeeded));
}

void FarmUpgrade::Buy() {
  const Offer* offer = CurrentOffer();
  if (!offer) return;
  if (PlayerData().Gold < offer->Price) {
    ShowNeedMoreCoinds();
    return;
  }
  PlayerData().FarmQuests.UpgradeFarm();
  // The button is seen by the interface camera and the coins by the farm camera. Going through
  // screen coordinates makes them start where the button appears.
  const Vec3 onScreen = Farm::instance->FarmUICamera->WorldToScreen(btBuy->Owner()->Position());
  CoinUse::SpawnFarm(offer->Price, Farm::instance->FarmCamera->ScreenToWorld(onScreen));
  // FarmUpgradeAnimation watches this number, so raising it also starts the change of barns.
  ++PlayerData().FarmSave.FarmLevel;
  Dialogs::CloseDialog(Owner());
}

void FarmUpgrade::ShowNeedMoreCoinds() {
  // Finishes an earlier notice together with its final step, which switches the object off. It
  // must therefore come before the object is switched on.
  tween::Complete(NotEnoughCoins);
  NotEnoughCoins->Owner()->SetActive(true);
  tween::Fade(NotEnoughCoins, 1, 0.5f);
  // The notice starts to fade 3 seconds after the call and is gone after 3.5.
  tween::Fade(NotEnoughCoins, 0, 0.5f).SetDelay(3).OnComplete({this, [this] {
                                                                 NotEnoughCoins->Owner()->SetActive(false);
                                                               }});
  PlaySound("sfx_wrong");
}

}  // namespace game
