/*
 * Runs the game in an SDL window that is drawn with OpenGL ES. Open gives its caller either a host
 * whose window, renderer and sound are ready, or an error. Run then repeats one cycle: SDL events
 * become queued input, the engine takes that queue in its frame, the scene is drawn, and the
 * screen changes that the frame asked for are made. The window is measured before each frame, as
 * both the game and the conversion of input depend on its size. While it is hidden, the loop
 * blocks on events and no frames run.
 */
#include "platform/host/window_host.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "platform/audio/mixer.h"
#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/host/engine.h"
#include "platform/host/sdl_input.h"
#include "platform/net/http.h"
#include "platform/render/baked_art.h"
#include "platform/render/gl/renderer.h"
#include "platform/render/scene_drawer.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "platform/shop/adverts.h"
#include "platform/shop/purchases.h"
#include "platform/storage/credential_store.h"
#include "platform/text/localization.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A little under a sixtieth of a second, so that a display of that rate sets the pace itself.
constexpr std::chrono::microseconds kShortestFrame(16'400);
constexpr glm::ivec2 kSmallestWindow(640, 400);

std::filesystem::path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // An empty or relative value is passed over in favour of HOME.
  if (data != nullptr && data[0] == '/') return data;
  const char* home = std::getenv("HOME");
  // Without HOME the data goes below the working directory.
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
}

SystemInfo DescribeSystem(const std::string& applicationId) {
  utsname kernel{};
  uname(&kernel);
  // The platform is not named here and so keeps its default, Linux.
  return {.OperatingSystem = std::string(kernel.sysname) + " " + kernel.release,
          .Locale = SystemLocale(),
          .DataFolder = UserDataFolder() / applicationId,
          .ApplicationDataFolder = UserDataFolder(),
          .StreamingAssetsFolder = (AssetFolder() / "streaming").string(),
          .Seed = std::random_device()()};
}

void SetIcon(SDL_Window* window, const Sprite* sprite) {
  // Without a sprite that comes from a picture, the window just keeps the icon it has.
  if (sprite == nullptr || sprite->Texture->From != Texture::Source::Picture) return;
  std::optional<Bitmap> icon = UnpackBitmap(ReadAsset(baked::PageFile(sprite->Texture->Name, 0, 1)).value_or(""));
  if (!icon) return;
  // The surface borrows these pixels without copying them, so the vector must outlive it.
  // SDL_SetWindowIcon makes its own copy, which is why both may go right after.
  std::vector<Pixel> pixels = icon->Unmultiplied();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon->Width, icon->Height, 32,
                                                            icon->Width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

class SdlHost final : public WindowHost {
 public:
  explicit SdlHost(const std::string& applicationId)
      : system_(DescribeSystem(applicationId)), credentials_(applicationId) {}

  ~SdlHost() override {
    // The reverse of the order in which they were made: the renderer needs the context, and the
    // context belongs to the window. OpenWindow may have stopped halfway, hence the checks for
    // null.
    renderer_.reset();
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  // The order matters: hints come before SDL_Init, GL attributes before the window, and the
  // context before the renderer. An early return cleans nothing up, as the destructor releases
  // whatever was made.
  Error OpenWindow(const WindowSettings& settings) {
    SDL_SetHint(SDL_HINT_APP_NAME, settings.Title.c_str());
    // Otherwise SDL would report a touch as mouse events too, and one tap would reach the game
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL would settle for a window that nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
      return fmt::format("There is no display to open a window on ({})", SDL_GetError());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    // For the depth test that passes over what opaque sprites hide.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Holds the wanted size beforehand, so that the window still gets it if the bounds cannot be
    // read. Asking for 1920 by 1080 where 1920 by 1040 is usable gives a window of 1920 by 1040.
    SDL_Rect usable{0, 0, settings.Size.x, settings.Size.y};
    SDL_GetDisplayUsableBounds(0, &usable);
    window_ = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::min(settings.Size.x, usable.w), std::min(settings.Size.y, usable.h),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    // The context also stays null when there is no window, so this one check covers both failures.
    if (context_ == nullptr) return fmt::format("The display does not offer OpenGL ES 3.0 ({})", SDL_GetError());

    // The result is not checked, since the sleep at the end of each pass in Run limits the rate
    // even where the swap does not wait.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
    SetIcon(window_, FindSprite(settings.Icon));
    // Lets ScreenSize() give the real pixels to an engine that is built before Run starts
    // measuring.
    MeasureWindow();
    renderer_.emplace();
    audio_ = OpenSpeakers();
    return std::nullopt;
  }

  void Run(Engine& engine) override {
    SceneDrawer drawer;
    std::string shownScene;
    // False only in the first pass, which has no earlier picture to show.
    bool drawing = false;
    // Set one frame back, so that the first frame is told about 16.4 ms and not almost nothing.
    Clock::time_point last = Clock::now() - kShortestFrame;
    while (!engine.QuitRequested()) {
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
      if (IsHidden()) {
        SleepWhileHidden(engine);
        // Leaves the hidden time out of the game's clock. Otherwise ten minutes in the background
        // would reach the next frame as a single step of 600 seconds.
        last = Clock::now() - kShortestFrame;
      }
      // Checked after both places that handle events, since either may have seen the request to
      // close.
      if (closed_) return;
      MeasureWindow();
      const Clock::time_point start = Clock::now();
      // The exchange stores this start and returns the one before, so the time runs from start to
      // start and includes the drawing, the swap and the sleep of the last pass.
      engine.Frame(std::chrono::duration<float>(start - std::exchange(last, start)).count());
      const DrawList& list = drawer.Draw();
      // The picture before is shown only now, as the GL's threads drew it while this frame was worked out. It waits
      // for them to finish.
      if (std::exchange(drawing, true)) SDL_GL_SwapWindow(window_);
      renderer_->Draw(list);
      // The assignment within the argument remembers the name, so a scene is logged when it
      // changes and not in each frame.
      if (shownScene != ActiveSceneName()) LogInfo("Showing {}", shownScene = ActiveSceneName());
      ApplyScreenMode();
      // Allows about 61 frames a second at most. After a slower frame this moment has already
      // passed, and the call returns at once.
      std::this_thread::sleep_until(start + kShortestFrame);
    }
  }

  const SystemInfo& System() const override { return system_; }
  std::vector<InputEvent> TakeInput() override { return std::exchange(input_, {}); }

  // Adds the zone's present offset, summer time included, to the UTC time: at 12:00 UTC with a
  // tm_gmtoff of 7200 the result reads as 14:00. It can therefore jump when the offset changes.
  std::int64_t LocalMicroseconds() const override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch() +
                                                                 std::chrono::seconds(local.tm_gmtoff))
        .count();
  }

  glm::ivec2 ScreenSize() const override { return pixels_; }

  glm::ivec2 DisplaySize() const override {
    SDL_DisplayMode mode{};
    // If the display or its mode cannot be found, the size of the window's drawing area stands in.
    return SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 ? glm::ivec2(mode.w, mode.h)
                                                                                     : pixels_;
  }

  // Only notes the wish; ApplyScreenMode carries it out once the frame is drawn.
  void SetFullScreen(bool fullScreen) override { askedFullScreen_ = fullScreen; }

  // A full screen always has the desktop's own resolution, since the game is sharp at any.
  void SetResolution(glm::ivec2 size, bool fullScreen) override {
    SetFullScreen(fullScreen);
    if (!fullScreen) askedSize_ = size;
  }

  void SetCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

  void OpenLink(const std::string& link) override {
    // The opener would take a leading dash for an option.
    if (link.empty() || link.starts_with('-') || SDL_OpenURL(link.c_str()) != 0) LogWarning("Cannot open \"{}\"", link);
  }

  Audio& Sound() override { return *audio_; }
  Http& Network() override { return *http_; }
  CredentialStore& Credentials() override { return credentials_; }
  Adverts& AdvertService() override { return adverts_; }
  Purchases& PurchaseService() override { return purchases_; }

 private:
  bool IsHidden() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0; }

  // Each change waits for the desktop and shows on it, so only the last that a frame asks for is made.
  void ApplyScreenMode() {
    const auto fullScreen = std::exchange(askedFullScreen_, std::nullopt);
    const auto size = std::exchange(askedSize_, std::nullopt);
    // A size is never asked for without a mode, because SetResolution notes both, so no mode means
    // nothing to do.
    if (!fullScreen) return;
    SDL_SetWindowFullscreen(window_, *fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A size may be left from an earlier request in a frame whose last request was for a full
    // screen; it is then dropped.
    if (size && !*fullScreen) SDL_SetWindowSize(window_, size->x, size->y);
  }

  void MeasureWindow() {
    SDL_GetWindowSize(window_, &points_.x, &points_.y);
    SDL_GL_GetDrawableSize(window_, &pixels_.x, &pixels_.y);
    // At least one on each axis, because ToInputEvent divides by the size in points.
    points_ = glm::max(points_, 1);
    pixels_ = glm::max(pixels_, 1);
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed_ = true;
    // Uses the sizes from the latest MeasureWindow.
    if (auto input = ToInputEvent(event, points_, pixels_)) input_.push_back(std::move(*input));
  }

  // Waits without spending processor time until the window shows again, the player closes it, or
  // waiting fails. The events met on the way still go through Handle, so a request to close is
  // noticed and input stays queued for the next frame.
  void SleepWhileHidden(Engine& engine) {
    engine.EnterBackground();
    audio_->SetPaused(true);
    for (SDL_Event event; IsHidden() && !closed_ && SDL_WaitEvent(&event) != 0;) Handle(event);
    audio_->SetPaused(false);
  }

  SystemInfo system_;
  KeyringCredentialStore credentials_;
  // A desktop has neither service.
  Adverts adverts_;
  Purchases purchases_;
  std::unique_ptr<Http> http_ = MakeHttpClient();
  // Null until OpenWindow has succeeded, and Sound() does not check.
  std::unique_ptr<Audio> audio_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::optional<gl::Renderer> renderer_;
  // Both wishes are empty unless something was asked for since ApplyScreenMode last ran.
  std::optional<bool> askedFullScreen_;
  std::optional<glm::ivec2> askedSize_;
  glm::ivec2 points_{1};
  glm::ivec2 pixels_{1};
  std::vector<InputEvent> input_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<WindowHost> WindowHost::Open(const WindowSettings& settings, Error& error) {
  auto host = std::make_unique<SdlHost>(settings.ApplicationId);
  error = host->OpenWindow(settings);
  // The host is destroyed on this return, which closes whatever OpenWindow had opened.
  if (error) return nullptr;
  return host;
}

}  // namespace platform
