/*
 * Starts the game and then runs its regular duties. OnCreate fixes the save folder and the display
 * size first, since loading and the screen code rely on them, then loads the record and last makes
 * the forms. OnFixedUpdate counts down the input block and applies the volumes. OnUpdate advances
 * the save clock, carries out a pending screen change and reads the keys. The derived class
 * supplies the settings, the loading and the writing.
 */
#include "core/main_base.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/save_data.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "services/analytics.h"
#include "services/links.h"

namespace game {
namespace {

constexpr float kSecondsBetweenSaves = 1;
constexpr float kVolume = 0.75f;

std::string StreamingFile(std::string_view name) {
  return fmt::format("{}/{}", CurrentHost().System().StreamingAssetsFolder, name);
}

// Cuts white space at both ends. With one space before "ab" and a line end after it, first is 1
// and the last kept index 2, so 2 + 1 - 1 = 2 characters are taken. Blank text gives an empty
// string.
std::string Trimmed(const std::string& text) {
  constexpr char kSpace[] = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

// Any speed other than 1 goes back to 1, so F4 pressed after F5 ends the fast run instead of
// starting the slow one.
void ToggleTimeScale(float scale) { SetTimeScale(TimeScale() == 1 ? scale : 1); }

}  // namespace

void MainBase::OnCreate() {
  LogInfo("Starting Main...");
#ifdef FARM_DEBUG_BUILD
  Config.CheatMode = true;
#endif
  KeepAcrossScenes(Owner());

  SaveFolder = GetSaveFolder();
  LogInfo("Save Folder : {}", SaveFolder.string());
  if (const Error error = MakeFolder(SaveFolder)) LogWarning("The game cannot be saved: {}", *error);

  const std::string build =
      fmt::format("Build {} {} - Publisher: {}", Version(), VersionDate(), PublisherName(Config.Publisher));
  BuildVersion->Set(fmt::format("Save Folder : {}\n{}", SaveFolder.generic_string(), build));
  BuildVersion->Owner()->Parent()->SetActive(ShowBuildVersion);
  LogInfo("{}", build);
  Analytics::CustomEvent("Game Started", {{"Publisher", std::string(PublisherName(Config.Publisher))}});

  // Read before StartGame, since Load may ask for a screen change that uses this size: windowed
  // mode on 1920x1080 gets 80%, or 1536x864.
  runningResolution_ = CurrentHost().DisplaySize();
  LogInfo("Start Game... Resolution ({}, {})", runningResolution_.x, runningResolution_.y);
  StartGame();

  LogInfo("Finishing Loading...");
  // Raised after the load, so that a screen mode set by Load does not start the repeat routine on
  // a Mac.
  loadingFinished_ = true;
  LoadPrefabs();
}

void MainBase::StartGame() {
  if (!std::exchange(gameStarted_, true)) Load();
}

std::filesystem::path MainBase::GetSaveFolder() const {
  const SystemInfo& system = CurrentHost().System();
  if (system.Platform != PlatformKind::Windows) return system.DataFolder;
  std::string name = "Vessa's Farm (FreeToPlay)";
  if (Config.Publisher == Publisher::CorvaneSurvey) name += " - Survey";
  return system.ApplicationDataFolder / "Quillmoss Games" / name / "";
}

void MainBase::Save() {
  // The count starts at 0, so requests in the first second are dropped as well. A dropped request
  // is not made up later.
  if (LastSaveTickCount <= kSecondsBetweenSaves) return;
  LastSaveTickCount = 0;
  SaveNow();
}

void MainBase::SetBlockedUITickCount(float seconds) { BlockedUITickCount = std::max(BlockedUITickCount, seconds); }

void MainBase::OnFixedUpdate() {
  if (BlockedUITickCount >= 0) BlockedUITickCount -= DeltaTime();
  UIDisableInput->SetActive(IsUiBlocked());
  Audio& audio = CurrentHost().Sound();
  audio.SetSoundVolume(Settings().SFX ? kVolume : 0);
  audio.SetMusicVolume(Settings().Music ? kVolume : 0);
}

void MainBase::OnUpdate() {
  LastSaveTickCount += DeltaTime();
  // Several requests since the last update end in a single change.
  if (std::exchange(needChangeResolution_, false)) ChangeGameResolution();
  Dialogs::RouteKeys();
  UpdateBuildPanel();
  if (isCheatEnabled()) ReadCheatKeys();
}

void MainBase::UpdateBuildPanel() {
  // Moves a tenth of the way to each new frame time: 16 ms followed by a frame of 26 gives 17.
  smoothFrameSeconds_ += (DeltaTime() - smoothFrameSeconds_) * 0.1f;
  if (ShowBuildVersion)
    BuildFPS->Set(fmt::format(" {:.1f} ms ({:.0f} fps)", smoothFrameSeconds_ * 1000, 1 / smoothFrameSeconds_));

  if (!input::KeyHeld("Left Ctrl") || !input::KeyHeld("Left Alt")) return;
  if (input::KeyPressed("V") || input::KeyPressed("B")) {
    ShowBuildVersion = !ShowBuildVersion;
    BuildVersion->Owner()->Parent()->SetActive(ShowBuildVersion);
  }
  if (input::KeyPressed("S")) OpenLink(SaveFolder.string());
}

void MainBase::ReadCheatKeys() {
  if (input::KeyPressed("F5")) ToggleTimeScale(5);
  if (input::KeyPressed("F4")) ToggleTimeScale(0.1f);
  if (input::KeyPressed("F12")) LoadScene(ActiveSceneName());
}

void MainBase::OnQuit() {
  // Goes past the throttle, which could drop the last save of the run.
  SaveNow();
  LogInfo("Application ending after {:.0f} seconds", RealTime());
  if (Config.Publisher != Publisher::CorvaneSurvey) return;
  if (const auto link = ReadFile(StreamingFile("survey.txt"))) OpenLink(Trimmed(*link));
}

void MainBase::OpenWebSite(std::string_view path) const {
  std::string_view site = Config.WebSite;
  if (site.empty()) return ShowNotSetUp();
  // Page paths begin with a slash, so "site/" and "/terms/" join as "site/terms/".
  if (site.ends_with('/') && !path.empty()) site.remove_suffix(1);
  OpenLink(fmt::format("{}{}", site, path));
}

// On false, Main::Load falls back to ConfiguraGameLanguage; this covers a table that cannot be
// read or imported.
bool MainBase::CheckExternalTranslation() {
  Localization& languages = Languages();
  LogInfo("Language: {}", languages.CurrentLanguage());
  if (!Config.ExternalTranslation) return false;

  const std::string file = StreamingFile(GameUtils::AsLanguageCode(Config.GameLanguage) + ".txt");
  const auto table = ReadFile(file);
  if (const Error error = table ? languages.Import(*table) : Error("it cannot be read")) {
    LogWarning("The translation {} is not used: {}", file, *error);
    return false;
  }
  languages.SetLanguage(languages.Languages()[1]);
  return true;
}

void MainBase::ConfiguraGameLanguage() {
  Languages().SetLanguage(GameUtils::AsLanguageName(Config.GameLanguage));
  Settings().GameLanguage = Languages().CurrentLanguage();
}

}  // namespace game
