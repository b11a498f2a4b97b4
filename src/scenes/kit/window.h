#pragma once

#include <string>
#include <string_view>

#include "core/dialog.h"
#include "scenes/kit/kit.h"

namespace game::kit {

// An inactive dialog as large as its parent, which should be a screen canvas, with a backdrop that takes the pointer.
// What it shows belongs below its Owner().
Dialog* Modal(Object* parent, std::string name);

struct WindowParts {
  // The dialog's object, for the form's own component.
  Object* Root;
  game::Dialog* Dialog;
  // The framed panel, for the content: keep 36 units from its edges, and 60 from its top.
  Object* Panel;
  Text* Title;
  // "btClose", which Escape presses. It closes the dialog; clear its OnClick to give it another job.
  Button* Close;
};
// The same with a panel in the middle, a title ribbon and a close button.
WindowParts Window(Object* parent, std::string name, std::string_view titleTerm, Vec2 size);

}  // namespace game::kit
