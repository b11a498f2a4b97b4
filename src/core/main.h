#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/main_base.h"
#include "core/save_data.h"
#include "core/save_file.h"

namespace platform {
class BackendClient;
class SocialLogin;
}  // namespace platform

namespace game {

class CloudSaveManager;
class Dialog;
class formError;
class formShop;
class StoreItems;
class VideoAdsHelper;

// The one object that lives for the whole run. It holds the save record, the catalogue and the standard forms.
class Main : public MainBase {
 public:
  using MainBase::MainBase;

  inline static Ref<Main> main;
  // The farm counts it down on every entry, and shows an advert at 0.
  inline static int& EventsToShowAd = PerRun<int>(2);

  game::SaveData SaveData;
  std::shared_ptr<game::StoreItems> StoreItems;
  Ref<game::VideoAdsHelper> VideoAdsHelper;
  Ref<platform::SocialLogin> SocialLogin;
  Ref<BackendClient> Backend;
  Ref<game::CloudSaveManager> CloudSaveManager;
  Ref<game::formShop> formShop;
  Ref<Dialog> formOptions;
  Ref<Dialog> formQuitGame;
  Ref<Dialog> formExtras;
  // For messages that may come up in any scene, over any other form.
  Ref<formError> formNotice;
  // The options lead to it, in a build that has one.
  Ref<Dialog> formGameMode;
  // The template of the diamond reward.
  std::string DiamondBonus = "DiamondBonus";

  // Raised at the start and at the end of every written save.
  Event<> BeforeSave;
  Event<> AfterSave;

  Player& player() { return SaveData.player; }
  // Goes on with a game that has been read from elsewhere, such as a cloud copy.
  void AdoptPlayer(Player read);

  // Both log a sprite that is missing, and give null.
  const Sprite* GetTokenSprite(std::string_view name) const;
  const Sprite* GetSpriteFromAllAtlas(std::string_view name) const;

  bool CanRate() const;
  bool CanShowAllButtonOnExtras() const;
  bool CanChangeFullScreen() const;

  // Game time stands still while another program's screens hide the game.
  void OnHideGame(bool shown);

  void SaveNow() override;

  void OnCreate() override;
  void OnUpdate() override;
  // Both save at once, with the rewards that are still in the air.
  void OnBackground() override;
  void OnQuit() override;

 private:
  BaseSaveData& Settings() override { return SaveData; }
  void Load() override;
  void LoadPrefabs() override;

  SaveFile file_;
  bool saving_ = false;
};

// The state of the current game.
inline PlayerSaveData& PlayerData() { return Main::main->player().SaveData; }

}  // namespace game
