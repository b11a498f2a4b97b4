/*
 * Fills one dialog with the three packs of the power-up it is given, and sells them. Show must
 * come first, because the Buy methods read the price and charges from the stored LevelPowerUp.
 * They all end in BuyPack, which either pays and closes, or shows the shortfall and opens the
 * shop.
 */
#include "level/form_buy_power_up.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "level/level_ui.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tokens/level_power_up.h"

namespace game {

void formBuyPowerUp::Show(game::LevelPowerUp* powerUp) {
  LevelPowerUp = powerUp;
  const std::array<ChargePack, 3> offers = powerUp->ChargePacks();
  for (std::size_t index = 0; index < Packs.size(); ++index) {
    Packs[index].PowerUp->Sprite = powerUp->Sprite;
    Packs[index].labelPrice->Set(std::to_string(offers[index].Diamonds));
  }
  // Indexed by the enum's value, so the order here must match the enum. The word completes both
  // translation terms.
  constexpr const char* kKinds[] = {"shovel", "whirlwind", "lightning"};
  const std::string kind = kKinds[static_cast<int>(powerUp->PowerUp)];
  labelTitle->SetTerm("name_" + kind);
  labelDescription->SetTerm("tutorial_" + kind);
  Dialogs::ShowDialog(Owner());
}

void formBuyPowerUp::Buy() { BuyPack(0); }
void formBuyPowerUp::Buy3() { BuyPack(1); }
void formBuyPowerUp::Buy6() { BuyPack(2); }

void formBuyPowerUp::BuyPack(std::size_t index) {
  // A second tap while the dialog closes would charge again.
  if (Owner()->Get<Dialog>()->IsClosing()) return;
  const Pack& pack = Packs[index];
  const int price = LevelPowerUp->ChargePacks()[index].Diamonds;
  if (PlayerData().Diamonds >= price) {
    PlayerData().Diamonds -= price;
    LevelPowerUp->PowerUpSave->Qtde += LevelPowerUp->ChargePacks()[index].Charges;
    PlaySound("sfx-diamonds");
    Dialogs::CloseDialog(Owner());
    return;
  }
  Text* note = pack.NeedMoreCoins;
  // With a price of 50 and 20 diamonds in hand, it asks for 30 more.
  note->Set(Format(Translate("needmorediamonds"), price - PlayerData().Diamonds));
  note->Color.a = 0;
  note->Owner()->SetActive(true);
  // Fades left from an earlier tap would fight the new ones. Note and price swap within half a
  // second, and swap back after two.
  tween::Kill(note);
  tween::Kill(pack.btBuyPrice);
  tween::Fade(note, 1, 0.5f);
  tween::Fade(pack.btBuyPrice, 0, 0.5f);
  tween::Fade(note, 0, 0.5f).SetDelay(2);
  tween::Fade(pack.btBuyPrice, 1, 0.5f).SetDelay(2);
  LevelUI::instance->ShowInAppStore();
}

void formBuyPowerUp::OnDisable() {
  if (Main::main) Main::main->Save();
}

}  // namespace game
