#pragma once

#include <array>
#include <memory>

#include "core/prelude.h"
#include "platform/scene/scenes.h"

namespace game {

class SpriteFadeInOut;

// Shows the publisher's pictures, "splash1.jpg" to "splash3.jpg" of the streaming-assets folder, and then the logo
// screen. Without any of them it takes no time.
class PublisherSplash : public Component {
 public:
  Ref<SpriteFadeInOut> Black;
  Ref<Image> SplashSprites;

  void GoToMenu() { nextScene_->AllowActivation = true; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void LoadPicture(std::size_t index);
  Routine Fetch(std::size_t index, std::string address);
  void PictureArrived(std::size_t index, std::string_view bytes);
  void MoveOn();

  std::array<std::shared_ptr<const Sprite>, 3> pictures_;
  std::shared_ptr<SceneLoad> nextScene_;
  std::size_t shown_ = 0;
  bool fetching_ = false;
  float delay_ = 0;
  bool completed_ = false;
};

}  // namespace game
