#pragma once

#include <filesystem>
#include <vector>

#include "core/prelude.h"

namespace game {

class ButtonSaveLoad;

// A button for each level and each water level, which shows whether it is being edited, has a file or has none.
class EditorLevelDialog : public Component {
 public:
  static constexpr int kLevels = 150;

  Ref<Object> Buttons, ButtonsWater;
  const Sprite* base_blue = nullptr;
  const Sprite* base_yellow = nullptr;
  const Sprite* base_black = nullptr;

  void OnCreate() override;
  void OnEnable() override;

 protected:
  EditorLevelDialog(const char* buttonTemplate, bool offersMissing)
      : buttonTemplate_(buttonTemplate), offersMissing_(offersMissing) {}

 private:
  void UpdateButton(const ButtonSaveLoad& button, const std::vector<std::filesystem::path>& files) const;

  const char* buttonTemplate_;
  bool offersMissing_;
};

class EditorSaveLevel : public EditorLevelDialog {
 public:
  static constexpr char kButton[] = "Prefabs/btSaveLevel";
  EditorSaveLevel() : EditorLevelDialog(kButton, true) {}
};

class EditorLoadLevel : public EditorLevelDialog {
 public:
  static constexpr char kButton[] = "Prefabs/btLoadLevel";
  EditorLoadLevel() : EditorLevelDialog(kButton, false) {}
};

}  // namespace game
