#pragma once

#include "core/prelude.h"

namespace game {

// Points to the terms of use and the privacy policy. Closing it accepts them for good.
class formTermsPrivacy : public Component {
 public:
  static bool Accepted();

  void Terms();
  void Privacy();
  void Close();

  void OnDisable() override;
};

}  // namespace game
