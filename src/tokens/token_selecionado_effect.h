#pragma once

#include "core/prelude.h"

namespace game {

// Makes a token pulse while it is selected.
class TokenSelecionadoEffect : public Component {
 public:
  Ref<Object> ObjectToScale;
  // Shown behind the token meanwhile.
  Ref<Object> Frame;

  bool Active() const { return active_; }
  void SetActive(bool active);

  void OnDisable() override;

 private:
  bool active_ = false;
};

}  // namespace game
