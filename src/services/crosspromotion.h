#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

// The scene that shows the maker's games. Each visit refreshes the list for the next one.
class crosspromotion : public Component {
 public:
  // The scene's controller, while it is enabled.
  inline static Ref<crosspromotion> instance;

  bool Closing = false;
  Ref<CanvasGroup> CrossGroup;
  std::string Email;
  std::string FacebookURL, TwitterURL;
  // The server of the list. Without one, nothing is downloaded.
  std::string UpdateUrl;

  // It is no member's routine, so that it can outlive the scene.
  static Routine UpdateCrossPromotion(std::string server);

  void SendEmail();
  void Facebook();
  void Twitter();
  void Close();

  void OnEnable() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { instance = nullptr; }
};

}  // namespace game
