#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/prelude.h"
#include "services/cross_games.h"

namespace game {

// One game's tile. It pops in when its banner is there, and the first to do so selects itself.
class crosspromotion_avatar : public Component {
 public:
  // Seconds until the next tile pops in.
  inline static float& Delay = PerRun<float>(0.3f);

  cross_game Game;
  Ref<Image> GameImage;
  std::shared_ptr<const Sprite> BannerSprite;
  Ref<Text> LabelTitle;
  Ref<Object> NewGame;
  // Its parent is the discount's badge.
  Ref<Text> OffPorcentage;
  // It shows while the tile is the selected one.
  Ref<Object> Highlight;

  // Shows the game and starts loading its pictures.
  void Configure();
  // Selects the tile.
  void OpenGameLink();
  // Null for a file that is missing or is no picture.
  static std::shared_ptr<const Sprite> LoadPNG(const std::filesystem::path& filePath);
  // What the address of a picture on the disk begins with.
  static std::string GetFilePrefix() { return "file://"; }

  void OnCreate() override { Delay = 1; }
  // Lets go of the pictures.
  void OnDisable() override;

 private:
  Routine LoadSprite();
  Routine LoadBanner();

  std::shared_ptr<const Sprite> icon_;
};

}  // namespace game
