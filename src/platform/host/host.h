#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/input_event.h"

namespace platform {

class Adverts;
class Audio;
class CredentialStore;
class Http;
class Purchases;

enum class PlatformKind { Linux, Windows, Mac, IPhone, Android };

// What the host knows of the system for the whole run.
struct SystemInfo {
  PlatformKind Platform = PlatformKind::Linux;
  // Such as "Linux 6.1" or "iOS 12.4".
  std::string OperatingSystem = "Linux";
  // Such as "pt_BR".
  std::string Locale = "en_US";
  // Where the game keeps its files, and the user's folder for the data of all programs.
  std::filesystem::path DataFolder;
  std::filesystem::path ApplicationDataFolder;
  // Files that a publisher may add or replace. It may also be an address with "://".
  std::string StreamingAssetsFolder;
  std::uint64_t Seed = 0;
};

// Everything that reaches the game from outside. There is one for a real window and a simulated one for tests and
// tools; given the same seed and input, the game does the same on both.
class Host {
 public:
  virtual ~Host() = default;

  virtual const SystemInfo& System() const = 0;
  // What the player has done since the last call.
  virtual std::vector<InputEvent> TakeInput() = 0;
  // The wall clock, as microseconds since the start of 1970 in the local time zone.
  virtual std::int64_t LocalMicroseconds() const = 0;

  // In pixels: what the game draws into, and the whole display.
  virtual glm::ivec2 ScreenSize() const = 0;
  virtual glm::ivec2 DisplaySize() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual void SetResolution(glm::ivec2 size, bool fullScreen) = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  // Hands a link, a file or a folder to the system.
  virtual void OpenLink(const std::string& link) = 0;

  virtual Audio& Sound() = 0;
  virtual Http& Network() = 0;
  virtual CredentialStore& Credentials() = 0;
  virtual Adverts& AdvertService() = 0;
  virtual Purchases& PurchaseService() = 0;
};

}  // namespace platform
