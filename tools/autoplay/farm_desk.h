#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/session.h"

// The paperwork of a game, done by pointer: the menu, the dialogs that come unasked, the book and the order list.
namespace game {

// What the player has read in the order list: for each order's number, the amounts by the goods' names.
using OrderNotes = std::map<int, std::map<std::string, int>>;

namespace farm_desk {

// From the start of the program, through the menu and the introduction.
void EnterFarm(Session& session);
// Reads the story line, or closes the dialog, that is in front.
void DismissDialog(Session& session);
// Opens the book, claims every finished day and closes it.
void VisitBook(Session& session);

// The orders that the list offers before the ending, lowest first.
std::vector<int> OpenOrders();
// Those that it offers now: after the ending, every order.
std::vector<int> ListedOrders();
// Opens the list, notes what each listed order that has no note yet asks for, and closes it.
void ReadOrders(Session& session, OrderNotes& notes);
// Chooses the order in the list and presses Play. It tells whether the level has begun.
bool StartOrder(Session& session, int order);
bool StartWaterLevel(Session& session);
// Goes from a won level back to the farm, declining to rate the game.
void LeaveResults(Session& session);

}  // namespace farm_desk
}  // namespace game
