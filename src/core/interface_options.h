#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

class LevelUI;

// The options dialog. A change takes effect at once; Cancel takes back those of the screen, the cursor and the sound.
class interfaceOptions : public Component {
 public:
  Ref<Toggle> cbCustomCursor, cbFullScreen, cbShowHelp, cbShowHint, cbSFX, cbMusic;
  // The flag of the language in use.
  Ref<Image> btFlag;
  // Shown while a level has opened the dialog.
  Ref<Object> btRestart;
  Ref<Object> LanguagePanel;
  // Each is on an object that bears its language's name.
  std::vector<Ref<Toggle>> LanguageToggles;
  // The level screen that opened the dialog, if one did.
  Ref<game::LevelUI> LevelUI;

  void ShowHelp(bool on);
  void ShowHint(bool on);
  void SetSFX(bool on);
  void SetMusic(bool on);
  void CustomCursor(bool on);
  void FullScreen(bool on);

  void Ok() { SaveAndClose(); }
  void SaveAndClose();
  void RestartLevelAndSaveAndClose();
  void Cancel();
  void ChangeGameMode();

  void Language();
  void LanguageClose();
  void ChooseLanguage(const std::string& name);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Close();
  void RefreshFlag();
};

}  // namespace game
