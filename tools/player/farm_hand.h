#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "farm/farm_item.h"
#include "player/session.h"

// Finding things on the farm's screen, and reaching them by pointer. Points are pixels from the screen's bottom left.
namespace game::farm_hand {

// The placed items of a catalogue entry, oldest first.
std::vector<FarmItem*> ItemsNamed(std::string_view entry);

Vec2 PointOf(Vec3 world);
// The middle of the item's footprint.
Vec2 PointOf(const FarmItem* item);
// The point nearest to that at which nothing stands before the item.
Vec2 VisiblePointOf(const FarmItem* item);
// Where to hold a lifted item of that footprint, columns by rows as it lies, to have it at a grid position.
Vec2 PointToPlace(Vec3 gridPosition, Vec2 gridSize);
// The grid position nearest to the middle of the view at which that footprint is free, if there is any.
std::optional<Vec3> FreePlace(Vec2 gridSize);

// Taps through the story's lines until its box has gone.
void ReadStory(Session& session);
// Turns the wheel over the list that holds the object until the pointer can reach that.
void ScrollTo(Session& session, const Object* object);

// Taps empty ground, if anything is selected, and waits for the camera.
void Deselect(Session& session);
// Drags the view until the point is well inside it. The camera must be free to pan.
void BringIntoView(Session& session, Vec3 world);
// Brings the item into view, taps it, and waits for the camera.
void TapItem(Session& session, const FarmItem* item);
// Puts the camera where the item's middle shows at that fraction of the screen, or as near to it as the camera may
// go, taps the item where it shows, and waits for the camera. False when no part of it that a tap reaches is on the
// screen.
bool TapItemFrom(Session& session, const FarmItem* item, Vec2 fraction);
// The same for "Barn", "Mill", "WaterWell", "OrderBoard" or "House".
void TapBuilding(Session& session, std::string_view name);

}  // namespace game::farm_hand
