#pragma once

#include "core/menu_sky.h"
#include "core/prelude.h"

namespace game {
struct GameConfig;
}

// What the files of this folder offer one another.
namespace game::scenes {

// The hills with their clouds and mills, and the birds, butterflies and flowers that may go over them.
MenuSky BuildCountryside(Object* canvas);
void BuildWildlife(Object* canvas);
// The sprite on a new child, at its own size and with its pivot at that place.
Object* Prop(Object* parent, std::string_view sprite, Vec2 at);
// "vessa" or "sam" from the waist up, breathing and blinking.
Object* BuildPortrait(Object* parent, const std::string& who, Vec2 at, float scale);
// The line that invites a click; it pulses, and begins inactive.
Text* BuildClickToContinue(Object* parent, Vec2 at, float width);

void BuildMainObject(Object* root, const GameConfig& config);
void BuildMainMenu(Object* root);
void BuildIntro(Object* root);
void BuildCredits(Object* root);
void BuildOptionsForm(Object* root);
void BuildQuitForm(Object* root);
void BuildExtrasForm(Object* root);
void BuildTermsGate(Object* root);

}  // namespace game::scenes
