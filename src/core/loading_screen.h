#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "platform/scene/scenes.h"

namespace game {

// Switches scenes behind the curtain. The component lives in the scene "loading", which stands between the two.
class LoadingScreen : public Component {
 public:
  inline static std::string& LevelToLoad = PerRun<std::string>("mainmenu");
  // A switch is under way.
  inline static bool& LoadingNow = PerRun<bool>();
  // The last scene asked for, other than the credits.
  inline static std::string& LasttLevelLoaded = PerRun<std::string>();
  // Where the credits return to; the main menu when empty.
  inline static std::string& NeedBackTo = PerRun<std::string>();

  static void LoadLevel(std::string scene);
  void ExitNow();

  void OnStart() override;

 private:
  Routine FillBar();

  std::shared_ptr<SceneLoad> load_;
};

}  // namespace game
