/*
 * Builds the object that holds the game's state, and reads and writes its file. OnCreate claims
 * the global pointer and hands over to MainBase::OnCreate, which calls back into Load and then
 * LoadPrefabs. A record read from the file or from elsewhere enters by AdoptPlayer. Saves go
 * through SaveNow, whose events let others act before the record is written and after it.
 */
#include "core/main.h"

#include <algorithm>
#include <chrono>

#include "core/dialog.h"
#include "core/form_error.h"
#include "economy/form_shop.h"
#include "economy/video_ads_helper.h"
#include "farm/store_items.h"
#include "level/farm_reward.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/text/localization.h"
#include "services/cloud_save_manager.h"

namespace game {
namespace {

template <typename Form>
Form* MakeForm(std::string_view templateName, Object* canvas) {
  Object* copy = Instantiate(templateName, {.Parent = canvas});
  return copy ? copy->GetInChildren<Form>() : nullptr;
}

}  // namespace

void Main::OnCreate() {
  // A second Main removes itself before it can replace the first or load the file again.
  if (main) return Owner()->DestroyNow();
  CurrentHost().SetFullScreen(true);
  // Set before the base start-up, because PlayerData reaches the game through this pointer.
  main = this;
  MainBase::OnCreate();
}

void Main::Load() {
  file_ = SaveFile(SaveFolder);
  if (file_.Read(SaveData)) {
    // A copy of the record just read goes through the same clean-up as one from elsewhere.
    AdoptPlayer(player());
    SetFullScreen(SaveData.FullScreen);
  } else {
    SaveData.GameLanguage = Languages().CurrentLanguage();
    LogInfo("No Previous Game Found...");
  }
  if (!CheckExternalTranslation()) ConfiguraGameLanguage();
}

void Main::AdoptPlayer(Player read) {
  read.SaveData.RestoreAccessToken();
  // Names that the catalogue does not know are dropped, so StoreItems has to be set before a
  // record is adopted.
  std::erase_if(read.SaveData.NewItemsUnlocked,
                [this](const std::string& name) { return !StoreItems->GetStoreItem(name); });
  player() = std::move(read);
}

void Main::LoadPrefabs() {
  VideoAdsHelper = Owner()->Add<game::VideoAdsHelper>();
  LogInfo("Starting Form Options...");
  formOptions = MakeForm<Dialog>("Prefabs/formOptions", Canvas);
  LogInfo("Starting Form Quit Game...");
  formQuitGame = MakeForm<Dialog>("Prefabs/formQuitGame", Canvas);
  LogInfo("Starting Form Extras");
  formExtras = MakeForm<Dialog>("Prefabs/formExtras", Canvas);
  formShop = MakeForm<game::formShop>("Prefabs/formShop", Canvas);
  formNotice = MakeForm<formError>("Prefabs/formNotice", Canvas);
}

void Main::SaveNow() {
  // A BeforeSave handler that asks for a save comes back here and is turned away; otherwise the
  // two would recurse.
  if (saving_) return;
  saving_ = true;
  BeforeSave();
  PlayerData().SaveDateTime = LocalTicks();
  const auto start = std::chrono::steady_clock::now();
  // A failed write is logged, and AfterSave and the cloud save still follow.
  if (const Error error = file_.Write(SaveData)) LogError("Error Saving Game :{}", *error);
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  LogInfo("Time taken Save Dat: {:.1f} ms", taken.count());
  saving_ = false;
  AfterSave();
  CloudSaveManager->SaveNow();
}

void Main::OnUpdate() {
  MainBase::OnUpdate();
  if (!isCheatEnabled()) return;
  PlayerSaveData& data = PlayerData();
  if (input::KeyPressed("G")) data.Gold += 1000;
  if (input::KeyPressed("D")) data.Diamonds += 100;
  if (input::KeyPressed("X")) data.XP += 100;
  if (input::KeyPressed("U")) data.XPLevel = 100;
}

void Main::OnBackground() {
  // Comes first so that the save includes these rewards.
  FarmReward::CreditAll();
  SaveNow();
}

void Main::OnQuit() {
  FarmReward::CreditAll();
  MainBase::OnQuit();
}

const Sprite* Main::GetTokenSprite(std::string_view name) const { return LevelHudSpriteAtlas.GetSprite(name); }

const Sprite* Main::GetSpriteFromAllAtlas(std::string_view name) const {
  // The first atlas with the name wins. "goods" is listed for both LevelHud and Farm, and LevelHud
  // is asked first.
  for (const auto* atlas : {&LevelHudSpriteAtlas, &FarmSpriteAtlas, &GameSpriteAtlas}) {
    if (const Sprite* sprite = atlas->GetSprite(name, false)) return sprite;
  }
  LogError("Sprite <b>{}</b> not Found on Any Sprite Atlas</b>! ", name);
  return nullptr;
}

bool Main::CanRate() const {
  using enum Publisher;
  static constexpr Publisher kStores[] = {iOSFree,           iOSFull,           MacAppStore,       MacAppStoreFull,
                                          GoogleAndroidFree, GoogleAndroidFull, AmazonAndroidFree, AmazonAndroidFull,
                                          WindowsStore,      WindowsStoreFull};
  return std::ranges::find(kStores, Config.Publisher) != std::end(kStores);
}

bool Main::CanShowAllButtonOnExtras() const {
  return CanRate() || Config.Publisher == Publisher::QuillmossGames || Config.Publisher == Publisher::Drumlet;
}

bool Main::CanChangeFullScreen() const { return !IsMobilePlatform(); }

// The flag tells whether the game is in view: true sets the time scale to 1, false to 0.
void Main::OnHideGame(bool shown) { SetTimeScale(shown ? 1 : 0); }

}  // namespace game
