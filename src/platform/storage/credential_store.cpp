#include "platform/storage/credential_store.h"

#include <libsecret/secret.h>

#include <future>

#include "platform/base/log.h"

namespace platform {
namespace {

const SecretSchema kSchema = {
    .name = "games.quillmoss.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

}  // namespace

std::optional<std::string> MemoryCredentialStore::Load(const std::string& key) {
  const auto found = secrets_.find(key);
  if (found == secrets_.end()) return std::nullopt;
  return found->second;
}

void MemoryCredentialStore::Store(const std::string& key, const std::string& secret) { secrets_[key] = secret; }

void MemoryCredentialStore::Erase(const std::string& key) { secrets_.erase(key); }

KeyringCredentialStore::KeyringCredentialStore(std::string application, std::chrono::milliseconds patience)
    : application_(std::move(application)), patience_(patience) {}

// The call runs on a thread of its own, so that this one can cancel it when its time is up.
template <typename Call>
void KeyringCredentialStore::AskKeyring(Call call) {
  g_autoptr(GCancellable) cancellable = g_cancellable_new();
  g_autoptr(GError) error = nullptr;
  std::future<void> answer = std::async(std::launch::async, [&] { call(cancellable, &error); });
  if (answer.wait_for(patience_) == std::future_status::timeout) g_cancellable_cancel(cancellable);
  answer.get();
  if (error && !keyringFailed_) LogInfo("No keyring, so logins last for this run only: {}", error->message);
  keyringFailed_ = error != nullptr;
}

std::optional<std::string> KeyringCredentialStore::Load(const std::string& key) {
  std::optional<std::string> secret = memory_.Load(key);
  if (secret || keyringFailed_) return secret;
  AskKeyring([&](GCancellable* cancellable, GError** error) {
    gchar* found = secret_password_lookup_sync(&kSchema, cancellable, error, "application", application_.c_str(), "key",
                                               key.c_str(), nullptr);
    if (found) secret = found;
    secret_password_free(found);
  });
  return secret;
}

void KeyringCredentialStore::Store(const std::string& key, const std::string& secret) {
  memory_.Store(key, secret);
  if (keyringFailed_) return;
  const std::string label = fmt::format("{}: {}", application_, key);
  AskKeyring([&](GCancellable* cancellable, GError** error) {
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), cancellable, error,
                               "application", application_.c_str(), "key", key.c_str(), nullptr);
  });
}

// A keyring that failed before is asked again here, since a secret left behind would come back at the next start.
void KeyringCredentialStore::Erase(const std::string& key) {
  memory_.Erase(key);
  AskKeyring([&](GCancellable* cancellable, GError** error) {
    secret_password_clear_sync(&kSchema, cancellable, error, "application", application_.c_str(), "key", key.c_str(),
                               nullptr);
  });
}

}  // namespace platform
