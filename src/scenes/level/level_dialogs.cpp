/*
 * Builds the pause menu, the two offers to play on and the power-up purchase, and stores each in
 * LevelUI. All of them start as an inactive kit::Window and get their content and click handlers
 * here. Clicks go to one of three receivers: LevelUI for what concerns the whole level, the Dialog
 * for closing, and the form component for buying. Labels with an empty term that are not set here
 * are left to the forms.
 */
#include "scenes/level/level_parts.h"

#include "core/animated_value.h"
#include "core/dialog.h"
#include "level/extension_offer.h"
#include "level/form_buy_power_up.h"
#include "level/level_ui.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/window.h"

namespace game::scenes {
namespace {

using kit::Tone;

Button* ScreenButton(LevelUI* screen, Object* parent, std::string name, std::string_view term, Vec2 at, Tone tone,
                     Vec2 size, void (LevelUI::*action)()) {
  Button* button = kit::TextButton(parent, std::move(name), term, at, tone, size);
  button->OnClick.Add(screen, action);
  return button;
}

void BuildMenu(LevelUI* screen, Object* canvas) {
  const kit::WindowParts window = kit::Window(canvas, "formLevelMenu", "level_paused", {460, 600});
  screen->formMenu = window.Dialog;
  constexpr Vec2 kSize{340, 70};
  // The buttons are 70 high and 80 apart, from 190 down to -210. The lowest ends at -245, within
  // the margin of 36 in a panel that reaches to -300.
  Button* resume = kit::TextButton(window.Panel, "btResume", "level_resume", {0, 190}, Tone::Green, kSize);
  resume->OnClick.Add(window.Dialog, &Dialog::CloseDialog);
  window.Dialog->OkButton = resume;
  const auto add = [&](std::string name, std::string_view term, float y, Tone tone, void (LevelUI::*action)()) {
    return ScreenButton(screen, window.Panel, std::move(name), term, {0, y}, tone, kSize, action)->Owner();
  };
  // Both restart buttons lie at 110 and call RestartLevel; only their names and labels differ. The
  // screen keeps their objects so that it can show the one that fits.
  screen->btRestartOrder = add("btRestartOrder", "level_restart_order", 110, Tone::Orange, &LevelUI::RestartLevel);
  screen->btRestartLevel = add("btRestartLevel", "level_restart", 110, Tone::Orange, &LevelUI::RestartLevel);
  add("btLeave", "level_leave", 30, Tone::Orange, &LevelUI::LeaveLevel);
  add("btOptions", "level_options", -50, Tone::Blue, &LevelUI::Options);
  add("btMainMenu", "level_main_menu", -130, Tone::Blue, &LevelUI::MainMenu);
  add("btQuit", "level_quit", -210, Tone::Red, &LevelUI::QuitGame);
}

// The player's diamonds, with the way to more.
void AddDiamondCounter(LevelUI* screen, Object* panel, Vec2 at) {
  const kit::CounterParts counter = kit::Counter(panel, "DiamondCounter", "diamond", at, 170);
  counter.Root->Add<AnimatedValue>(counter.Amount, AnimatedValueEnum::Diamond);
  // The pill is 170 wide, so at 96 the button's centre lies 11 units beyond its right end.
  kit::IconButton(counter.Root, "btMoreDiamonds", "icon_plus", {96, 0}, 54)
      ->OnClick.Add(screen, &LevelUI::ShowInAppStore);
}

// One layout for both offers. The term is a stem: "level_out_of_moves" gives
// "level_out_of_moves_title" for the ribbon and "level_out_of_moves_text" for the question.
template <typename Offer>
Dialog* BuildOffer(LevelUI* screen, Object* canvas, std::string name, const std::string& term, std::string_view icon,
                   std::string_view gain) {
  const kit::WindowParts window = kit::Window(canvas, std::move(name), term + "_title", {620, 540});
  // There is no going back to the board without a choice.
  window.Close->Owner()->SetActive(false);
  // Window made the close button the one that Escape presses, so hiding it is not enough: this
  // link has to go too.
  window.Dialog->EscapeButton = nullptr;
  Object* panel = window.Panel;
  AddDiamondCounter(screen, panel, {-12, -288});

  Object* prize = kit::Panel(panel, "inset", {0, 110}, {520, 170})->Owner();
  kit::Picture(prize, icon, {-170, 8}, {116, 116});
  Text* amount = kit::Caption(prize, "", {-132, -42}, {120, 56}, 46);
  // The gain is only displayed. The form never receives it, so this text has to be kept in step
  // with what the purchase grants.
  amount->Set(gain);
  amount->Color = kit::kGold;
  kit::Label(prize, term + "_text", {84, 0}, {310, 140}, 26);

  auto* offer = window.Root->template Add<Offer>();
  offer->btBuy = kit::TextButton(panel, "btBuy", "level_play_on", {0, -44}, Tone::Green, {400, 92});
  // Buy is a method of ExtensionOffer, and the cast gives the receiver that same class. It
  // compiles only for an Offer related to ExtensionOffer; a virtual Buy would still reach the
  // override.
  offer->btBuy->OnClick.Add(static_cast<ExtensionOffer*>(offer), &ExtensionOffer::Buy);
  Object* face = offer->btBuy->Face;
  // The label has to be fetched before the price is added, while it is the only text below the
  // face. It then ends at x = 53, and the price starts at 58.
  face->GetInChildren<Text>()->Owner()->SetAnchoredPosition({-62, 4})->SetSize({230, 60});
  Text* price = kit::Caption(face, "", {118, 4}, {120, 60}, 38);
  price->Set(fmt::format("{} <sprite name=diamond>", ExtensionOffer::kPrice));
  offer->Coin = price->Owner();
  // The count of missing diamonds covers the button that it disables, and leaves the question in sight.
  offer->NeedMoreCoins = kit::Panel(panel, "bubble", {0, -44}, {416, 100})->Owner()->SetActive(false);
  offer->labelNeedMoreCoins = kit::Label(offer->NeedMoreCoins, "", {0, 2}, {370, 66}, 24);

  constexpr Vec2 kSize{252, 70};
  // At 134 from the middle and 252 wide, the two buttons leave a gap of 16, and their outer edges
  // at 260 line up with the inset above.
  ScreenButton(screen, panel, "btRetry", "level_retry", {-134, -166}, Tone::Orange, kSize, &LevelUI::RestartLevel);
  ScreenButton(screen, panel, "btLeave", "level_leave", {134, -166}, Tone::Blue, kSize, &LevelUI::LeaveLevel);
  return window.Dialog;
}

formBuyPowerUp::Pack BuildPack(formBuyPowerUp* form, Object* card, int charges, void (formBuyPowerUp::*buy)()) {
  formBuyPowerUp::Pack pack;
  // The picture grows with the pack: 111 units for 1 charge, 125 for 3 and 146 for 6.
  pack.PowerUp = kit::Picture(card, "", {0, 52}, Vec2(104 + 7 * static_cast<float>(charges)));
  kit::Caption(card, "", {56, -8}, {80, 50}, 40)->Set(fmt::format("x{}", charges));
  Button* button = kit::TextButton(card, fmt::format("btBuy{}", charges), "", {0, -80}, Tone::Green, {168, 68});
  button->OnClick.Add(form, buy);
  pack.labelPrice = button->Face->GetInChildren<Text>();
  pack.labelPrice->Owner()->SetAnchoredPosition({-22, 4})->SetSize({84, 48});
  kit::Picture(button->Face, "diamond", {42, 4}, {42, 42});
  pack.btBuyPrice = button->Owner()->Add<CanvasGroup>();
  // The notice lies over the buy button and starts hidden. The CanvasGroup above lets the form
  // fade the button as a whole, with its label and diamond.
  pack.NeedMoreCoins = kit::Label(card, "", {0, -78}, {176, 76}, 19);
  pack.NeedMoreCoins->Color = kit::kBad;
  pack.NeedMoreCoins->Owner()->SetActive(false);
  return pack;
}

void BuildPurchase(LevelUI* screen, Object* canvas) {
  const kit::WindowParts window = kit::Window(canvas, "formBuyPowerUp", "", {740, 500});
  auto* form = window.Root->Add<formBuyPowerUp>();
  screen->formBuyPowerUp = form;
  form->labelTitle = window.Title;
  form->labelDescription = kit::Label(window.Panel, "", {0, 140}, {630, 84}, 25);
  AddDiamondCounter(screen, window.Panel, {-12, -268});
  const auto card = [&](float x) { return kit::Panel(window.Panel, "inset", {x, -54}, {200, 270})->Owner(); };
  // The count sets the picture's size, the "x3" text and the button's name, but not what is
  // bought: that is the handler beside it, so the two must agree. The card helper makes panels 200
  // wide at steps of 216, which leaves gaps of 16.
  form->Packs = {BuildPack(form, card(-216), 1, &formBuyPowerUp::Buy),
                 BuildPack(form, card(0), 3, &formBuyPowerUp::Buy3),
                 BuildPack(form, card(216), 6, &formBuyPowerUp::Buy6)};
}

}  // namespace

void BuildLevelDialogs(LevelUI* screen, Object* canvas) {
  BuildMenu(screen, canvas);
  // The offers differ in their form type, terms, icon and displayed gain; everything else comes
  // from BuildOffer.
  screen->formNoMovesLeft =
      BuildOffer<formOutOfMoves>(screen, canvas, "formNoMovesLeft", "level_out_of_moves", "icon_moves", "+5");
  screen->formTimeOver =
      BuildOffer<formOutOfTime>(screen, canvas, "formTimeOver", "level_out_of_time", "icon_clock", "+30");
  BuildPurchase(screen, canvas);
}

}  // namespace game::scenes
