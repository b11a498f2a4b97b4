#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace platform {

// Secrets by key, such as a login token. They never go into a file of the game's, nor into the log.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  virtual std::optional<std::string> Load(const std::string& key) = 0;
  virtual void Store(const std::string& key, const std::string& secret) = 0;
  virtual void Erase(const std::string& key) = 0;
};

// Keeps secrets for as long as it lives.
class MemoryCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> Load(const std::string& key) override;
  void Store(const std::string& key, const std::string& secret) override;
  void Erase(const std::string& key) override;

 private:
  std::map<std::string, std::string> secrets_;
};

// Keeps secret texts in the desktop's keyring, under the application's name. The keyring is first contacted when a
// secret is asked for, and no call waits longer than `patience` for it. A keyring that is absent, locked or silent is
// no error: secrets then last for this run only.
class KeyringCredentialStore : public CredentialStore {
 public:
  explicit KeyringCredentialStore(std::string application,
                                  std::chrono::milliseconds patience = std::chrono::seconds(2));

  std::optional<std::string> Load(const std::string& key) override;
  void Store(const std::string& key, const std::string& secret) override;
  void Erase(const std::string& key) override;

 private:
  template <typename Call>
  void AskKeyring(Call call);

  std::string application_;
  std::chrono::milliseconds patience_;
  bool keyringFailed_ = false;
  MemoryCredentialStore memory_;
};

}  // namespace platform
