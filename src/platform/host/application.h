#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/host/host.h"

namespace platform {

class Localization;
class Preferences;

// The services of the current run.
Host& CurrentHost();
Preferences& Prefs();
Localization& Languages();

// The term's text in the current language.
std::string Translate(std::string_view term);
void PlaySound(std::string_view name, float volume = 1, float pitch = 1, float delay = 0);
// Loops the piece; nothing happens when it is playing already.
void PlayMusic(std::string_view name);

// In pixels.
Vec2 ScreenSize();
PlatformKind CurrentPlatform();
bool IsMobilePlatform();
void OpenLink(const std::string& link);
// Ends the run after this frame.
void QuitApplication();

struct DateTime {
  int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};
// The local wall clock, and the same in ticks of 100 ns since the start of the year 1.
DateTime LocalNow();
std::int64_t LocalTicks();
DateTime DateTimeFromTicks(std::int64_t ticks);

namespace detail {
void BeginServices(Host& host);
bool QuitRequested();
}  // namespace detail

}  // namespace platform
