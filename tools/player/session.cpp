/*
 * Runs the game frame by frame on a simulated host and feeds it input as a player would. Each
 * gesture sends an event and then runs a frame through Frame, which also advances the clock and
 * notes when the main menu has been seen. Waiting is counted in frames, so it does not depend on
 * how fast the machine is. Gestures by path add patience to this: they wait for the object, for
 * free input and for it to come within reach before they use the plain ones.
 */
#include "player/session.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/dialogs.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "platform/render/camera.h"
#include "platform/render/screenshot.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "scenes/start.h"

namespace game {
namespace {

using Kind = InputEvent::Kind;

constexpr int kFramesPerSecond = 60;

// Rounds to the nearest frame: 0.05 s is 3 frames, and 0.005 s is none.
int FramesIn(float seconds) { return RoundToInt(seconds * kFramesPerSecond); }

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp replaces the X's in place, so it needs a string of our own that it can write to.
  std::string name = (std::filesystem::temp_directory_path() / "vessas-farm-XXXXXX").string();
  if (!mkdtemp(name.data())) throw Stuck("no temporary folder can be made");
  return name;
}

bool MatchesPath(const Object* object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (object->Name == path) return true;
  if (slash == std::string_view::npos || object->Name != path.substr(slash + 1)) return false;
  // The rest of the path may match an ancestor at any height, so "a/c" also finds a c inside a b
  // inside an a.
  for (const Object* above = object->Parent(); above; above = above->Parent()) {
    if (MatchesPath(above, path.substr(0, slash))) return true;
  }
  return false;
}

bool InputIsFree() { return Main::main && !Main::main->IsUiBlocked() && !LoadingScreen::LoadingNow; }

const Camera& ShownBy(const Object* object) {
  const Camera* camera = CameraOf(object);
  if (!camera) throw Stuck(fmt::format("no camera shows \"{}\"", object->Name));
  return *camera;
}

}  // namespace

const Camera* CameraOf(const Object* object) {
  const Canvas* canvas = object->GetInParents<Canvas>();
  // Under a canvas, the layer of the canvas's object decides, whatever layer the object itself is
  // on.
  return Camera::ForLayer((canvas ? canvas->Owner() : object)->Layer());
}

Session::Session(SessionOptions options)
    : options_(std::move(options)), ownsFolder_(options_.DataFolder.empty()), errorsBefore_(LoggedErrorCount()) {
  // ownsFolder_ was set while the option was still empty; from here on the path no longer tells
  // whose folder it is.
  if (ownsFolder_) options_.DataFolder = MakeTemporaryFolder();
  Start();
}

Session::~Session() {
  // The engine goes first, because it runs on host_ and could still use the folder. The error code
  // keeps a failed removal from throwing out of a destructor.
  engine_.reset();
  std::error_code ignored;
  if (ownsFolder_) std::filesystem::remove_all(options_.DataFolder, ignored);
}

void Session::Start() {
  GameConfig config;
  if (const Error error = LoadConfig(options_.ConfigFile, config)) throw Stuck(*error);
  if (options_.Configure) options_.Configure(config);

  auto host = std::make_unique<SimulatedHost>();
  host->Screen = options_.Size;
  host->Info.DataFolder = options_.DataFolder;
  host->Info.ApplicationDataFolder = options_.DataFolder;
  // Each start gets a seed of its own that is the same in every run: a seed of 1 gives 1, then
  // 4294967297.
  host->Info.Seed = options_.Seed + (static_cast<std::uint64_t>(starts_++) << 32);
  // The wall clock and the keyring outlast a run.
  host->StartMicroseconds += static_cast<std::int64_t>(PlayedSeconds() * 1e6);
  if (host_) host->Secrets = host_->Secrets;
  if (options_.PrepareHost) options_.PrepareHost(*host);
  // The old host dies here, so the engine that was built on it must be gone already, as Restart
  // sees to.
  host_ = std::move(host);

  seenMenu_ = false;
  engine_ = std::make_unique<Engine>(*host_);
  StartGame(config);
  Frame();
}

void Session::Restart(const std::function<void()>& between) {
  engine_.reset();
  // No game is running at this point, so files in the data folder can be changed before the next
  // start reads them.
  if (between) between();
  Start();
}

double Session::PlayedSeconds() const { return static_cast<double>(frames_) / kFramesPerSecond; }

int Session::Errors() const { return LoggedErrorCount() - errorsBefore_; }

void Session::Frame() {
  engine_->Frame(1.0f / kFramesPerSecond);
  ++frames_;
  // Stays true once the menu has been active, even if the scene changes again before anyone asks.
  seenMenu_ = seenMenu_ || ActiveSceneName() == "mainmenu";
  if (AfterEachFrame) AfterEachFrame();
}

void Session::Wait(float seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) Frame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
  for (int frame = FramesIn(limitSeconds); frame > 0; --frame) {
    if (condition()) return true;
    Frame();
  }
  // A last look after the last frame, so a limit of 0 still tests once without running any.
  return condition();
}

void Session::Await(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
  if (!WaitUntil(condition, limitSeconds)) throw Stuck(fmt::format("waited {} s in vain for {}", limitSeconds, what));
}

void Session::Settle() {
  // What catches the pointer during a block goes away at the next fixed step, and a new scene may start a block.
  do {
    Await("free input", InputIsFree);
    Wait(0.05f);
  } while (!InputIsFree());
}

void Session::MoveTo(Vec2 point) {
  pointer_ = point;
  host_->Send({Kind::MouseMove, pointer_});
  Frame();
}

void Session::Glide(Vec2 point, float seconds) {
  for (int left = std::max(FramesIn(seconds), 1); left > 0; --left)
    MoveTo(glm::mix(pointer_, point, 1.0f / static_cast<float>(left)));
}

void Session::Press(MouseButton button) {
  host_->Send({Kind::MouseDown, pointer_, button});
  Frame();
}

void Session::Release(MouseButton button) {
  host_->Send({Kind::MouseUp, pointer_, button});
  Frame();
}

void Session::Tap(Vec2 point, MouseButton button) {
  MoveTo(point);
  Press(button);
  Wait(0.05f);
  Release(button);
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
  MoveTo(from);
  Press();
  Glide(to, seconds);
  // One more frame at rest on the target before the button goes up.
  Frame();
  Release();
}

void Session::Wheel(float notches) {
  host_->Send({.What = Kind::Wheel, .Position = pointer_, .Wheel = notches});
  Frame();
}

void Session::Key(std::string_view name) {
  for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
    host_->Send({.What = kind, .Text = std::string(name)});
    Frame();
  }
}

void Session::Type(std::string_view text) {
  host_->Send({.What = Kind::Text, .Text = std::string(text)});
  Frame();
}

Object* Session::Find(std::string_view path) const {
  Object* first = nullptr;
  Object* reachable = FindObjectWhere([&](Object* object) {
    if (!MatchesPath(object, path)) return false;
    // Kept in case no match can be reached, so callers still get an object to wait for.
    if (!first) first = object;
    return CanReach(object);
  });
  return reachable ? reachable : first;
}

Vec2 Session::PointOf(const Object* object) const {
  return Vec2(ShownBy(object).WorldToScreen(object->ToWorld({object->Rect().At(anchor::kCenter), 0})));
}

Box Session::BoxOf(const Object* object) const {
  const std::optional<Box> box = ScreenBoxOf(object);
  if (!box) throw Stuck(fmt::format("no camera shows \"{}\"", object->Name));
  return *box;
}

bool Session::CanReach(const Object* object) const {
  const Canvas* canvas = object->GetInParents<Canvas>();
  if (!object->ActiveInScene() || !CameraOf(object)) return false;
  const Vec2 point = PointOf(object);
  if (glm::clamp(point, Vec2(0), ScreenSize()) != point) return false;
  const Object* front = InterfaceAt(point);
  // With interface in front, it has to be the object itself or something below it. With none
  // there, an object in the world can be reached, but one on a canvas cannot.
  return front ? front == object || front->IsBelow(object) : !canvas;
}

void Session::Tap(std::string_view path) {
  Await(
      fmt::format("\"{}\"", path), [&] { return Find(path) != nullptr; }, 10);
  Settle();
  // It may still be sliding in.
  WaitUntil([&] { return !Find(path) || CanReach(Find(path)); }, 2);
  // Looked up anew, since the frames in between may have destroyed what was found before. An
  // object still out of reach after the wait is tapped all the same.
  const Object* object = Find(path);
  if (!object) throw Stuck(fmt::format("\"{}\" has gone", path));
  Tap(PointOf(object));
}

void Session::ReachMainMenu() {
  // Every 0.6 s without the menu brings another nudge, Return for a dialog or else a tap near the
  // corner, up to 60 of them.
  for (int attempt = 0; !WaitUntil([this] { return seenMenu_; }, 0.6f); ++attempt) {
    if (attempt == 60) throw Stuck("the main menu does not come");
    if (Dialogs::IsThereAnyVisible()) {
      Key("Return");
    } else {
      Tap(Vec2(2, 2));
    }
  }
  Settle();
}

void Session::GoTo(std::string_view scene) {
  if (!HasScene(scene)) throw Stuck(fmt::format("there is no scene \"{}\"", scene));
  const bool arriving = !seenMenu_;
  ReachMainMenu();
  // The menu has only just come up, so it need not be loaded again. On later calls the game may be
  // in another scene, and "mainmenu" is loaded like the others.
  if (arriving && scene == "mainmenu") return;
  LoadingScreen::LoadLevel(std::string(scene));
  Settle();
}

void Session::Shot(const std::filesystem::path& file) {
  if (const Error error = SaveScreenshot(file)) throw Stuck(*error);
}

}  // namespace game
