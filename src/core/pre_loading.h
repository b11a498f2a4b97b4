#pragma once

#include "core/prelude.h"

namespace game {

class formTermsPrivacy;

// The gate before the main menu: a store's edition shows the terms until they have been accepted.
class PreLoading : public Component {
 public:
  Ref<game::formTermsPrivacy> formTermsPrivacy;

  static bool TermsAreDue();

  void OnStart() override { StartRoutine(Gate()); }

 private:
  Routine Gate();
};

}  // namespace game
