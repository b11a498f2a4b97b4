#pragma once

#include <string>

#include "platform/ui/button.h"

namespace platform {

class Text;

// A line of text that is typed into while the field has the input focus.
class InputField : public Control {
 public:
  Ref<Text> Label;
  std::string Value;
  bool DigitsOnly = false;
  // In bytes.
  int MaxLength = 32;
  Event<const std::string&> OnChanged;

  void OnUpdate() override;
};

}  // namespace platform
