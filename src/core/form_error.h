#pragma once

#include <string_view>

#include "core/prelude.h"

namespace game {

// A title and a message.
class formError : public Component {
 public:
  // The last one made.
  inline static Ref<formError> instance;
  formError() { instance = this; }

  Ref<Text> title;
  Ref<Text> message;

  // The action runs once, when the form has gone.
  void Show(std::string_view titleTerm, std::string_view textTerm, Action onClose = {});
  void CloseError();

  void OnDisable() override;

 private:
  Action onClose_;
};

}  // namespace game
