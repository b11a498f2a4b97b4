#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

struct GameConfig;

// The scene that shows the maker's games. Each visit refreshes the list for the next one.
class crosspromotion : public Component {
 public:
  // The scene's controller, while it is enabled.
  inline static Ref<crosspromotion> instance;

  bool Closing = false;
  Ref<CanvasGroup> CrossGroup;
  // Each button shows only when the build has its address.
  std::string Email;
  std::string FacebookURL, TwitterURL;
  Ref<Object> btEmail, btFacebook, btTwitter;
  // The server of the list. Without one, nothing is downloaded.
  std::string UpdateUrl;

  // It is no member's routine, so that it can outlive the scene.
  static Routine UpdateCrossPromotion(std::string server);
  // Whether the scene would lead anywhere: through its own links, or through a game's, which a list from the server
  // brings and which is otherwise the maker's web site.
  static bool LeadsAnywhere(const GameConfig& config);

  void SendEmail();
  void Facebook();
  void Twitter();
  void Close();

  void OnCreate() override;
  void OnEnable() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { instance = nullptr; }
};

}  // namespace game
