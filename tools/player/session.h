#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/game_config.h"
#include "core/prelude.h"
#include "platform/host/engine.h"
#include "platform/host/simulated_host.h"

namespace game {

// What a session throws when the game does not let it do as it was told.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  std::uint64_t Seed = 1;
  glm::ivec2 Size{1366, 768};
  // A new temporary folder, removed with the session, when empty.
  std::filesystem::path DataFolder = {};
  // Read over the shipped configuration, which Configure may then change.
  std::string ConfigFile = {};
  std::function<void(GameConfig&)> Configure = {};
  // Runs before each start of the game, to script the host.
  std::function<void(SimulatedHost&)> PrepareHost = {};
};

// The camera that shows the object on the screen, or null.
const Camera* CameraOf(const Object* object);

// The whole game on a simulated 60 Hz clock, without a window, with a hand on its mouse and keys. Points are pixels
// from the screen's bottom left. Only one session exists at a time.
class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();

  // Runs after each frame while it is set, to watch what happens between the steps of a test or tool.
  std::function<void()> AfterEachFrame;

  SimulatedHost& Host() { return *host_; }
  const std::filesystem::path& DataFolder() const { return options_.DataFolder; }
  // Quits as a player would, runs `between`, and starts the game again on the same data folder.
  void Restart(const std::function<void()>& between = {});
  bool QuitRequested() const { return engine_->QuitRequested(); }
  // Seconds played, over all starts.
  double PlayedSeconds() const;
  // Errors logged since the session began.
  int Errors() const;

  void Frame();
  void Wait(float seconds);
  // Runs frames until the condition holds, and tells whether it did in time.
  bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 30);
  // The same, but throws Stuck, naming what it waited for.
  void Await(std::string_view what, const std::function<bool()>& condition, float limitSeconds = 30);
  // Waits until no scene is loading and input is not blocked.
  void Settle();

  // Each of these runs the frames that it takes.
  void MoveTo(Vec2 point);
  // Moves there in a straight line, a step in each frame.
  void Glide(Vec2 point, float seconds = 0.25f);
  void Press(MouseButton button = MouseButton::Left);
  void Release(MouseButton button = MouseButton::Left);
  void Tap(Vec2 point, MouseButton button = MouseButton::Left);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
  void Wheel(float notches);
  void Key(std::string_view name);
  void Type(std::string_view text);

  // The active object of that name; "formOptions/btOk" is the "btOk" below "formOptions". Of several, one that the
  // pointer can reach is preferred. Null when there is none.
  Object* Find(std::string_view path) const;
  // Where the middle of the object's rectangle is on the screen.
  Vec2 PointOf(const Object* object) const;
  // Where the object's rectangle is on the screen.
  Box BoxOf(const Object* object) const;
  // A press on its middle would reach it.
  bool CanReach(const Object* object) const;
  // Waits until the object exists and input is not blocked, and taps its middle.
  void Tap(std::string_view path);

  // Reaches the main menu if the game has not been there yet, switches scene, and waits until input is free.
  void GoTo(std::string_view scene);
  // Draws this frame into a PNG file.
  void Shot(const std::filesystem::path& file);

 private:
  void Start();
  void ReachMainMenu();

  SessionOptions options_;
  bool ownsFolder_;
  int errorsBefore_;
  long frames_ = 0;
  int starts_ = 0;
  bool seenMenu_ = false;
  Vec2 pointer_{0};
  std::unique_ptr<SimulatedHost> host_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace game
