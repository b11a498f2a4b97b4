#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "player/session.h"

// A walk past every screen of the game, for taking pictures and for checking texts. Unlike the automatic player, it
// stages what it shows.
namespace game::tour {

// Follows the farm tools beside the selected thing from one frame to the next, and lists each that moves on the
// screen other than with its item, or that runs into its item's menu or name, each with its object's path and what is
// wrong, once for each tool and fault.
class ToolWatch {
 public:
  void Look(const Session& session);
  // What it has found since it was last asked.
  std::vector<std::string> Take();

 private:
  struct Seen {
    Ref<Object> Tool;
    Ref<Object> Target;
    Vec2 FromTarget;
    float Zoom = 0;
  };
  std::vector<Seen> seen_;
  std::vector<std::string> found_;
};

class Walk;

// Called at each stop, with the game standing still.
using Visitor = std::function<void(Walk&, const std::string& stop)>;

// A game of its own, in which a leg is walked.
class Walk : public Session {
 public:
  Walk(SessionOptions options, std::string language, Visitor visit);

  // Lets things come to rest, and shows them to the visitor.
  void Stop(const std::string& name, float afterSeconds = 0.8f);
  // Stops at what was selected half a second ago, and again after five seconds, once its name has gone.
  void StopAtSelection(const std::string& name);
  // Taps the button, stops at the dialog that it opens, and closes that again.
  void Peek(std::string_view button, const std::string& name);
  void CloseDialog();
  // What the tools' watch has found in the frames since it was last asked.
  std::vector<std::string> MovingTools() { return watch_.Take(); }

 private:
  Visitor visit_;
  ToolWatch watch_;
};

struct Leg {
  std::string_view Name;
  void (*Route)(Walk&);
};

std::span<const Leg> Legs();

// The names of the object and its parents, from the root of the world.
std::string PathOf(const Object* object);

// The texts in the scene that do not fit their boxes, each with its object's path.
std::vector<std::string> OverflowingTexts();

// A text that has to shrink below this to fit its box is too small to read.
inline constexpr float kSmallestReadable = 16;

// The texts in the scene that shrink below kSmallestReadable, or below their own size when that is smaller, each
// with its object's path and its size.
std::vector<std::string> ShrunkenTexts();

// The texts in the scene that lie where a board drawn in front of them can be, and the power-up bar's own texts that
// run into its buttons, each with its object's path and what covers it.
std::vector<std::string> CoveredTexts(const Session& session);

// The buttons of the selected farm item's menu, and its name, where the farm's heads-up display covers them or the
// screen cuts them off, each with its object's path and what is wrong.
std::vector<std::string> HiddenMenuParts(const Session& session);

// The parts of each farm tool that is shown, its hint among them, where the screen cuts them off or they lie under the
// heads-up display or over the menu or the name of the tool's item, and a tool that stands off its own place beside
// its item where nothing is in its way there, each with its object's path and what is wrong.
std::vector<std::string> MisplacedTools(const Session& session);

}  // namespace game::tour
