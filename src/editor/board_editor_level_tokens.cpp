/*
 * Matches a level's colour names to sprites for the strip's places, and switches off the places
 * beyond the list's end.
 */
#include "editor/board_editor_level_tokens.h"

#include <algorithm>

#include "platform/ui/image.h"

namespace game {

void BoardEditorLevelTokens::Update(const std::vector<std::string>& colours) const {
  for (std::size_t place = 0; place < kShown; ++place) {
    Tokens[place]->Owner()->SetActive(place < colours.size());
    if (place >= colours.size()) continue;
    const auto found = std::ranges::find(TokenSprites, colours[place], &Sprite::Name);
    // A name without a sprite leaves the picture that was there.
    if (found != TokenSprites.end()) Tokens[place]->Sprite = *found;
  }
}

}  // namespace game
