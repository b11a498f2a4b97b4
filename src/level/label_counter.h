#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

// A label that counts smoothly to each new value.
class labelCounter : public Component {
 public:
  // With {0} for the value. Without one, the value is shown rounded up.
  std::string StringFormat;
  Ref<Text> label;

  // The first value is shown at once.
  void SetValue(float value);
  void updatelabel(float value);

 private:
  bool started_ = false;
  float shown_ = 0;
  float target_ = 0;
};

}  // namespace game
