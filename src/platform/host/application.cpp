/*
 * Gives the game free functions over the current run's host, preferences and languages.
 * BeginServices fills the shared record that they read; the accessors follow its pointers
 * unchecked, so it has to run first. The time functions turn the host's local microseconds since
 * 1970 into ticks since the year 1, and those into calendar fields.
 */
#include "platform/host/application.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/base/per_run.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"

namespace platform {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// The start of 1970 lies 719,162 days of 86,400 seconds after the start of the year 1.
constexpr std::int64_t kTicksBefore1970 = 62'135'596'800 * kTicksPerSecond;

struct Services {
  platform::Host* Host = nullptr;
  std::unique_ptr<Preferences> Prefs;
  std::unique_ptr<Localization> Languages;
  bool QuitRequested = false;
};

// Resetting the run assigns a new Services to the same object, which frees both services and
// clears the quit request while this reference stays valid.
Services& services = PerRun<Services>();

}  // namespace

void detail::BeginServices(Host& host) {
  const SystemInfo& system = host.System();
  services.Host = &host;
  services.Prefs = system.DataFolder.empty() ? std::make_unique<Preferences>()
                                             : std::make_unique<Preferences>(system.DataFolder / "preferences.json");
  // Takes the preferences by reference, so they must have been made before.
  services.Languages = std::make_unique<Localization>(*services.Prefs, system.Locale);
}

bool detail::QuitRequested() { return services.QuitRequested; }

Host& CurrentHost() { return *services.Host; }
Preferences& Prefs() { return *services.Prefs; }
Localization& Languages() { return *services.Languages; }

std::string Translate(std::string_view term) { return Languages().Translate(term); }

void PlaySound(std::string_view name, float volume, float pitch, float delay) {
  CurrentHost().Sound().Play(name, volume, pitch, delay);
}

void PlayMusic(std::string_view name) { CurrentHost().Sound().PlayMusic(name); }

// An axis of zero pixels counts as one, so that a division by the size has no zero in it.
Vec2 ScreenSize() { return glm::max(Vec2(CurrentHost().ScreenSize()), 1.0f); }
PlatformKind CurrentPlatform() { return CurrentHost().System().Platform; }
bool IsMobilePlatform() {
  return CurrentPlatform() == PlatformKind::IPhone || CurrentPlatform() == PlatformKind::Android;
}
void OpenLink(const std::string& link) { CurrentHost().OpenLink(link); }
// Only raises a flag that is read between frames, so the current frame still runs to its end.
void QuitApplication() { services.QuitRequested = true; }

DateTime LocalNow() { return DateTimeFromTicks(LocalTicks()); }

// A microsecond is ten ticks of 100 ns.
std::int64_t LocalTicks() { return kTicksBefore1970 + CurrentHost().LocalMicroseconds() * 10; }

DateTime DateTimeFromTicks(std::int64_t ticks) {
  using namespace std::chrono;
  // Negative ticks count as 0, which gives midnight on the first of January of the year 1.
  const sys_seconds time{seconds((std::max<std::int64_t>(ticks, 0) - kTicksBefore1970) / kTicksPerSecond)};
  // Times before 1970 are negative here, so the day must be rounded down: one second before 1970
  // is 23:59:59 on 31 December 1969, where cutting towards zero would give 1 January and a
  // negative clock.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

}  // namespace platform
