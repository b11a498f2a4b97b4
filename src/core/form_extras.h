#pragma once

#include "core/prelude.h"

namespace game {

// The extras dialog. The edition decides which of its links it offers.
class formExtras : public Component {
 public:
  Ref<Object> btFacebook, btRate, btMoreGames, btTerms, btPrivacy;

  void Credits();
  void Facebook();
  void Terms();
  void Privacy();

  void OnCreate() override;
};

}  // namespace game
