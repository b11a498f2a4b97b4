#pragma once

#include <optional>
#include <string_view>

#include "player/session.h"

// The gestures of the farm's economy, made with the mouse alone. Each begins and ends on the farm with nothing open,
// reads past the story's lines on the way, and tells whether the game went along with it.
namespace game {

class FarmItem;

// Opens the store at the entry's page and scrolls to it. It returns where the entry's picture is.
Vec2 OpenStoreAt(Session& session, std::string_view name);
// Drags the entry onto the free place nearest to a point of the ground, or else to the middle of the view. Null when
// nothing was bought.
FarmItem* BuyItem(Session& session, std::string_view name, std::optional<Vec3> near = {});
// Drags the animal onto a pen that has room for it.
bool BuyAnimal(Session& session, std::string_view name);
// Moves the item, through its menu, to a free place close by.
bool MoveItem(Session& session, const FarmItem* item);

void OpenMill(Session& session);
// Drags a tile of the open mill onto it.
void DragFeedToMill(Session& session, std::string_view feed);
bool MakeFeed(Session& session, std::string_view feed);

void OpenUpgrade(Session& session);
bool UpgradeFarm(Session& session);

// Throws away about that share of what is stored of the good.
bool ThrowAway(Session& session, std::string_view good, float share);

}  // namespace game
