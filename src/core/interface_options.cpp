/*
 * Shows the stored settings in the options dialog and writes changes straight back. OnEnable fills
 * the toggles from the shared record in Main and then takes the snapshot that Cancel restores.
 * SaveAndClose, the restart and Cancel all end in Close, which forgets the level screen. The
 * language panel belongs to the same dialog; its opening and closing tweens act on one object, so
 * each must stop the other.
 */
#include "core/interface_options.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "level/level_ui.h"
#include "platform/text/localization.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace game {
namespace {

// Width and height shrink to nothing, while depth stays 1.
constexpr Vec3 kShrunk{0, 0, 1};
constexpr float kPanelSeconds = 0.5f;

}  // namespace

void interfaceOptions::OnCreate() {
  cbCustomCursor->Owner()->SetActive(!IsMobilePlatform());
  cbFullScreen->Owner()->SetActive(Main::main->CanChangeFullScreen());
}

void interfaceOptions::OnEnable() {
  SaveData& settings = Main::main->SaveData;
  // The toggles merely mirror the record here; a notification could run the handlers, which write
  // settings and switch the screen mode.
  constexpr bool kNotify = false;
  cbCustomCursor->SetOn(settings.CustomCursor, kNotify);
  cbFullScreen->SetOn(settings.FullScreen, kNotify);
  cbShowHelp->SetOn(PlayerData().ShowHelp, kNotify);
  cbShowHint->SetOn(PlayerData().ShowHint, kNotify);
  cbSFX->SetOn(settings.SFX, kNotify);
  cbMusic->SetOn(settings.Music, kNotify);
  RefreshFlag();
  // Taken at each opening, before the player changes anything, so that Cancel has the values the
  // dialog opened with.
  settings.Backup();
  // A tween left from the last time the dialog was open could go on resizing the panel.
  tween::Kill(LanguagePanel);
  LanguagePanel->SetActive(false);
}

// The level screen may name itself before or after it has shown the dialog.
void interfaceOptions::OnUpdate() {
  // While the dialog closes the button keeps its state: Close has cleared LevelUI by then, and the
  // button would vanish in full view.
  if (!Owner()->Get<Dialog>()->IsClosing()) btRestart->SetActive(LevelUI != nullptr);
}

void interfaceOptions::OnDisable() { LevelUI = nullptr; }

void interfaceOptions::ShowHelp(bool on) { PlayerData().ShowHelp = on; }
void interfaceOptions::ShowHint(bool on) { PlayerData().ShowHint = on; }
void interfaceOptions::SetSFX(bool on) { Main::main->SaveData.SFX = on; }
void interfaceOptions::SetMusic(bool on) { Main::main->SaveData.Music = on; }
void interfaceOptions::CustomCursor(bool on) { Main::main->SetCustomCursor(on); }
void interfaceOptions::FullScreen(bool on) { Main::main->SetFullScreen(on); }

void interfaceOptions::SaveAndClose() {
  Main::main->Save();
  Close();
}

void interfaceOptions::RestartLevelAndSaveAndClose() {
  // Has to come first, because Close clears LevelUI.
  if (LevelUI) LevelUI->RestartLevel();
  SaveAndClose();
}

void interfaceOptions::Cancel() {
  // MainBase::OnFixedUpdate reads the sound switches from the record on every tick, so restored
  // ones are heard without a further call.
  Main::main->SaveData.Restore();
  Close();
}

void interfaceOptions::Close() {
  LevelUI = nullptr;
  Dialogs::CloseDialog(Owner());
}

void interfaceOptions::ChangeGameMode() {
  if (Main::main->formGameMode) Dialogs::ShowDialog(Main::main->formGameMode);
}

void interfaceOptions::Language() {
  // The panel's own image darkens the dialog behind it, and would show its edges while it grows.
  auto* shade = LanguagePanel->Get<Image>();
  shade->SetEnabled(false);
  // Opening during a close must stop that tween, whose completion would switch off the panel just
  // shown.
  tween::Kill(LanguagePanel);
  LanguagePanel->SetScale(kShrunk)->SetActive(true);
  tween::Scale(LanguagePanel, 1, kPanelSeconds).SetEase(Ease::OutBack).OnComplete({shade, [shade] {
                                                                                     shade->SetEnabled(true);
                                                                                   }});

  const GameLanguage current = GameUtils::AsGameLanguage(Main::main->SaveData.GameLanguage);
  for (Toggle* toggle : LanguageToggles)
    toggle->SetOn(GameUtils::AsGameLanguage(toggle->Owner()->Name) == current, false);
  PlaySound("sfx_menu_in");
}

void interfaceOptions::LanguageClose() {
  LanguagePanel->Get<Image>()->SetEnabled(false);
  tween::Kill(LanguagePanel);
  tween::Scale(LanguagePanel, kShrunk, kPanelSeconds).SetEase(Ease::InSine).OnComplete({this, [this] {
                                                                                          LanguagePanel->SetActive(
                                                                                              false);
                                                                                        }});
  PlaySound("sfx_menu_out");
}

void interfaceOptions::ChooseLanguage(const std::string& name) {
  Languages().Choose(name);
  // Stores what the localization reports after the choice, not the requested name, so the record
  // matches the language in use.
  Main::main->SaveData.GameLanguage = Languages().CurrentLanguage();
  RefreshFlag();
}

void interfaceOptions::RefreshFlag() {
  btFlag->Sprite = FindSprite(GameUtils::AsFlagSprite(Main::main->SaveData.GameLanguage));
}

}  // namespace game
