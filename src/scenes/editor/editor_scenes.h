#pragma once

namespace game::scenes {

// The scene "editor", and the templates of its rows and level buttons. It is a designers' tool, and is in English only.
void RegisterEditor();

}  // namespace game::scenes
