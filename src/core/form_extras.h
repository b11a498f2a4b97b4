#pragma once

#include "core/prelude.h"

namespace game {

// The extras dialog. The edition, and the links that the build sets, decide which of its links it offers.
class formExtras : public Component {
 public:
  Ref<Object> btFacebook, btRate, btMoreGames, btOurGames, btTerms, btPrivacy;

  void Credits();
  void OurGames();
  void Rate();
  void MoreGames();
  void Facebook();
  void Terms();
  void Privacy();

  void OnCreate() override;

 private:
  void LeaveFor(const char* scene);
};

}  // namespace game
