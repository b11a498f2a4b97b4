/*
 * Exercises the keyring store twice over: with no usable bus, where a secret lives no longer than
 * the store object that took it, and against a real keyring daemon, where later stores must find
 * it. The first half shares one helper between a missing and a mute bus socket. The second half
 * starts this same program again under a private session, and an environment variable tells the
 * inner run to do the actual checks.
 */
#include "platform/storage/credential_store.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/scratch_folder.h"

namespace platform {
namespace {

void ExpectSecretsLastForTheRunOnly() {
  const LogCapture log;
  const std::chrono::milliseconds patience(200);
  KeyringCredentialStore store("farm-test", patience);
  EXPECT_EQ(store.Load("token"), std::nullopt);
  store.Store("token", "hush");
  EXPECT_EQ(store.Load("token"), "hush");
  // A second store under the same application name finds nothing, which shows that the secret sat
  // in the first object and not in a keyring.
  EXPECT_EQ(KeyringCredentialStore("farm-test", patience).Load("token"), std::nullopt);
  store.Erase("token");
  EXPECT_EQ(store.Load("token"), std::nullopt);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_FALSE(log.Contains("hush"));
}

TEST(Keyring, AnAbsentOrSilentBusFallsBackToMemory) {
  const ScratchFolder folder;
  // Nothing exists at this path yet, so the first round meets a refused connection.
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "bus").string()).c_str(), 1);
  ExpectSecretsLastForTheRunOnly();

  sockaddr_un address = {.sun_family = AF_UNIX};
  (folder / "bus").string().copy(address.sun_path, sizeof address.sun_path - 1);
  // The socket listens but nobody accepts or answers. Connecting still succeeds through the
  // backlog, so the 200 ms patience is what ends the wait.
  const int silentBus = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(silentBus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(silentBus, 16), 0);
  ExpectSecretsLastForTheRunOnly();
  close(silentBus);
}

// The test runs itself again inside a private bus session with a keyring of its own.
TEST(Keyring, SecretsOutliveTheStoreInARealKeyring) {
  // Without this variable in the inner run, the test would start itself without end.
  if (!getenv("FARM_PRIVATE_KEYRING")) {
    const ScratchFolder home;
    home.Write("session.sh", R"(
      printf password | gnome-keyring-daemon --foreground --unlock --components=secrets &
      trap "kill $!" EXIT
      for attempt in $(seq 300); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
          string:org.freedesktop.secrets >/dev/null 2>&1 && break
        sleep 0.1
      done
      "$1" --gtest_filter=Keyring.SecretsOutliveTheStoreInARealKeyring)");
    const std::string command = fmt::format(
        "env -i PATH=\"$PATH\" HOME='{0}' XDG_RUNTIME_DIR='{0}' FARM_PRIVATE_KEYRING=1 "
        "dbus-run-session sh '{0}/session.sh' '{1}' >'{0}/output' 2>&1",
        home.Path().string(), std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(home / "output").value_or("");
    return;
  }
  // Every call builds a new store, so a value that is found has passed through the keyring.
  const auto open = [](const char* application) {
    return KeyringCredentialStore(application, std::chrono::minutes(1));
  };
  open("farm-test").Store("token", "old");
  open("farm-test").Store("token", "new");
  EXPECT_EQ(open("farm-test").Load("token"), "new");
  EXPECT_EQ(open("farm-test").Load("other"), std::nullopt);
  EXPECT_EQ(open("another-game").Load("token"), std::nullopt);
  open("farm-test").Erase("token");
  EXPECT_EQ(open("farm-test").Load("token"), std::nullopt);
}

}  // namespace
}  // namespace platform
