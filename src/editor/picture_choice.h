#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace game {

// A toggle that stands for what its picture shows: a colour, a customer or a level item.
struct PictureChoice {
  Ref<platform::Toggle> Toggle;
  Ref<Image> Picture;

  std::string Name() const { return Picture->Sprite ? Picture->Sprite->Name : ""; }
};

}  // namespace game
