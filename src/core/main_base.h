#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "core/game_config.h"
#include "core/game_sprite_atlas.h"
#include "core/prelude.h"

namespace game {

struct BaseSaveData;
class Loading;

// Pages of the maker's web site.
inline constexpr std::string_view kTermsPage = "/terms/";
inline constexpr std::string_view kPrivacyPage = "/policy/";

// The machinery of the object that lives for the whole run: start-up, the save throttle, the input block, the curtain,
// the keys that work everywhere, the screen mode and the language.
class MainBase : public Component {
 public:
  explicit MainBase(GameConfig config) : Config(std::move(config)) {}

  GameConfig Config;
  game::GameSpriteAtlas GameSpriteAtlas{"Game", {"ui", "pictures"}};
  game::GameSpriteAtlas FarmSpriteAtlas{"Farm", {"farm", "goods"}};
  game::GameSpriteAtlas LevelHudSpriteAtlas{"LevelHud", {"level", "goods"}};

  // It draws the layer "UIGlobal".
  Ref<Camera> InterfaceCamera;
  // The canvases of the standard forms, of flying rewards and of the cursor.
  Ref<Object> Canvas;
  Ref<Object> CanvasFront;
  Ref<Object> CanvasCursor;
  // The curtain, and the panel on it.
  Ref<Object> BlackFront;
  Ref<game::Loading> Loading;
  // Catches the pointer while input is blocked.
  Ref<Object> UIDisableInput;
  // The texts of the build panel, which is their parent.
  Ref<Text> BuildVersion;
  Ref<Text> BuildFPS;
  bool ShowBuildVersion = false;

  std::filesystem::path SaveFolder;
  // Seconds for which input stays blocked.
  float BlockedUITickCount = 0;
  // Seconds since the last written save.
  float LastSaveTickCount = 0;

  bool IsUiBlocked() const { return BlockedUITickCount > 0; }
  // Blocks input for at least that long.
  void SetBlockedUITickCount(float seconds);
  bool isCheatEnabled() const { return Config.CheatMode; }

  // Writes the save file, unless that was done within the last second.
  void Save();
  // Writes it whatever the throttle says.
  virtual void SaveNow() = 0;
  // Loads the save file, once in a run.
  void StartGame();
  std::filesystem::path GetSaveFolder() const;

  void FadeInBlack(Action onComplete = {});
  void FadeOutBlack(Action onComplete = {});

  // These store the setting and apply it.
  void SetFullScreen(bool fullScreen);
  void SetCustomCursor(bool custom);
  // Shows the system's pointer. GameCursor hides it again while it draws the game's own.
  void ChangeFirstCursor();

  // Opens a page of the maker's web site, or says that the configuration names none.
  void OpenWebSite(std::string_view path = "") const;

  std::string Version() const { return Config.GameVersion.GameVersionAsTextWithBetaLabel(); }
  std::string VersionDate() const { return Config.VersionDate.AsText(); }
  std::string VersionDateNoYear() const { return Config.VersionDate.AsTextNoYear(); }

  void OnCreate() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnQuit() override;

 protected:
  virtual BaseSaveData& Settings() = 0;
  virtual void Load() = 0;
  virtual void LoadPrefabs() = 0;

  // Takes the texts from the publisher's table, if the configuration asks for one and it is sound.
  bool CheckExternalTranslation();
  void ConfiguraGameLanguage();

 private:
  void ChangeGameResolution();
  Routine RepeatResolutionChange();
  void UpdateBuildPanel();
  void ReadCheatKeys();

  Tween curtainFall_;
  bool gameStarted_ = false;
  bool loadingFinished_ = false;
  bool needChangeResolution_ = false;
  glm::ivec2 runningResolution_{0};
  float smoothFrameSeconds_ = 1.0f / 60;
};

}  // namespace game
