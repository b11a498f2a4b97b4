#pragma once

#include "core/menu_sky.h"
#include "core/prelude.h"

namespace game {

class formError;

// The main menu. It makes sure that there is a game to play.
class MainMenu : public Component {
 public:
  // The menu, while it is enabled.
  inline static Ref<MainMenu> instance;

  Ref<Text> edWelcome;
  Ref<Text> BuildVersion;
  MenuSky Sky;
  // It has the triggers "Show" and "Hide".
  Ref<platform::Animator> Animator;
  Ref<game::formError> formError;
  Ref<Object> btLevelEditor, btQuit, btMoreGames;
  // It has a canvas group, and fades away once the player has logged in.
  Ref<Object> btFacebook;

  void Play();
  void Options();
  void Extras();
  void Quit();
  void LevelEditor();
  void MoreGames();
  void ResetSaveGame();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override { instance = nullptr; }

 private:
  void UpdateLoginButton();

  bool leaving_ = false;
};

}  // namespace game
