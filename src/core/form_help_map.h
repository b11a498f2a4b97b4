#pragma once

#include "core/prelude.h"

namespace game {

// A help bubble with a speaker, which can lift one object above its backdrop and pop up another.
class formHelpMap : public Component {
 public:
  // The pictures of speakers 2 and 3.
  Ref<Object> Char2, Char3;
  Ref<Text> labelHelp;

  void Show(int speaker, std::string_view tag, Object* bringToFront = nullptr, Object* activate = nullptr,
            Action onComplete = {});
  void CloseHelp();

 private:
  Ref<Object> broughtToFront_, oldParent_, activated_;
  Action onComplete_;
};

}  // namespace game
