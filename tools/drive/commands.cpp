/*
 * The first word of a line picks a handler from a table, and the handler reads its arguments from
 * the rest of the same stream before it acts on the session. Handlers with nothing to report
 * return a null value, which goes out as {}. A Stuck thrown on the way, for a missing word or an
 * unknown object say, becomes an answer with an "Error" key, so the next line can still be carried
 * out. Other exceptions pass through to the caller.
 */
#include "drive/commands.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/dialog.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "platform/scene/scenes.h"
#include "platform/storage/json_record.h"
#include "player/board_hand.h"
#include "player/session.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::istringstream;

// A word that does not convert, such as "abc" where an int is due, is reported as missing too.
template <typename T>
T Next(Words& words, std::string_view what) {
  T value{};
  if (!(words >> value)) throw Stuck(fmt::format("{} is missing", what));
  return value;
}

// Takes the remainder of the line, so a name may hold spaces. Blanks before it are dropped, those
// after it stay.
std::string Rest(Words& words, std::string_view what) {
  std::string rest;
  if (!std::getline(words >> std::ws, rest)) throw Stuck(fmt::format("{} is missing", what));
  return rest;
}

// Pixels are counted as in a picture, from the top left.
Vec2 PointOf(Session& session, const std::string& place) {
  Vec2 point;
  // The session counts from the bottom left, so y is flipped: on a screen 768 high, "100,68"
  // becomes {100, 700}. Text that does not begin with two numbers and a comma is looked up as an
  // object's name.
  if (std::sscanf(place.c_str(), "%f,%f", &point.x, &point.y) == 2) return {point.x, ScreenSize().y - point.y};
  const Object* object = session.Find(place);
  if (!object) throw Stuck(fmt::format("there is no active object \"{}\"", place));
  return session.PointOf(object);
}

Json Wait(Session& session, Words& words) {
  session.Wait(Next<float>(words, "the number of seconds"));
  return {};
}

Json Tap(Session& session, Words& words) {
  session.Tap(PointOf(session, Rest(words, "the place")));
  return {};
}

// Both places are single words here, unlike in Tap, so a name with a space cannot be used. Both
// are resolved before the pointer moves.
Json Drag(Session& session, Words& words) {
  const Vec2 from = PointOf(session, Next<std::string>(words, "the first place"));
  session.Drag(from, PointOf(session, Next<std::string>(words, "the second place")), 0.5f);
  return {};
}

Json Key(Session& session, Words& words) {
  const std::string name = Rest(words, "the key's name");
  // A key that stands for a character also types it.
  if (name.size() == 1) session.Host().Send({.What = InputEvent::Kind::Text, .Text = name});
  session.Key(name);
  return {};
}

Json Scene(Session& session, Words& words) {
  session.GoTo(Rest(words, "the scene's name"));
  return {};
}

Json Level(Session& session, Words& words) {
  const int number = Next<int>(words, "the level's number");
  std::string kind;
  // Without a further word the read fails, kind stays empty, and the plain level starts.
  if (words >> kind && kind != "water") throw Stuck(fmt::format("there is no kind of level \"{}\"", kind));
  board_hand::StartLevel(session, number, kind == "water");
  return {};
}

Json Swap(Session& session, Words& words) {
  // Braces fix the order of evaluation from left to right, so the column is read before the row.
  // Parentheses would leave that order open.
  const board_hand::Cell from{Next<int>(words, "the first column"), Next<int>(words, "the first row")};
  const board_hand::Cell to{Next<int>(words, "the second column"), Next<int>(words, "the second row")};
  board_hand::Swap(session, from, to);
  return {};
}

Json BoardState(Session&, Words&) { return Json::parse(board_hand::Describe()); }

Json State(Session& session, Words&) {
  Json modals = Json::array();
  for (const Dialog* dialog : Dialogs::Modals) {
    if (dialog) modals.push_back(dialog->Owner()->Name);
  }
  return {{"Scene", ActiveSceneName()},
          {"Modals", modals},
          {"Errors", session.Errors()},
          {"Save", Json::parse(ToJson(Main::main->SaveData))}};
}

Json Shot(Session& session, Words& words) {
  session.Shot(Rest(words, "the file's name"));
  return {};
}

const std::map<std::string, Json (*)(Session&, Words&)> kCommands{
    {"wait", Wait},   {"tap", Tap},   {"drag", Drag},        {"key", Key},     {"scene", Scene},
    {"level", Level}, {"swap", Swap}, {"board", BoardState}, {"state", State}, {"shot", Shot},
};

}  // namespace

std::string RunCommand(Session& session, const std::string& line) {
  Json answer;
  try {
    Words words(line);
    const auto name = Next<std::string>(words, "the command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Stuck(fmt::format("there is no command \"{}\"", name));
    answer = command->second(session, words);
  } catch (const Stuck& stuck) {
    answer = {{"Error", stuck.what()}};
  }
  // This runs outside the try block, so bytes that are not valid UTF-8 are replaced rather than
  // thrown about.
  return answer.is_null() ? "{}" : answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace game
