#pragma once

#include <optional>

#include "core/menu_sky.h"
#include "core/prelude.h"

namespace platform {
struct AccessToken;
}

namespace game {

class Dialog;
class formError;

// The main menu. It makes sure that there is a game to play, and is where the player logs in.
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
  // It is open while the player is in the browser, logging in.
  Ref<Dialog> formLogin;
  // More games leads to the maker's web site, and shows only in a build that has one.
  Ref<Object> btLevelEditor, btQuit, btMoreGames;
  // It has a canvas group, and fades away once the player has logged in. A build without the login and the back end
  // never shows it.
  Ref<Object> btFacebook;

  void Play();
  void Options();
  void Extras();
  void Quit();
  void LevelEditor();
  void MoreGames();
  void ResetSaveGame();
  void LoginFacebook();
  void CancelLogin();
  // Play has been pressed.
  bool IsLeaving() const { return leaving_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  static bool CanLogIn();
  void UpdateLoginButton();
  void AuthCallback(const std::optional<AccessToken>& token);
  void CheckCloudOnce();

  bool leaving_ = false;
  bool checkedSaveFromCloud_ = false;
};

}  // namespace game
