#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/silent_audio.h"
#include "platform/host/host.h"
#include "platform/net/http.h"
#include "platform/shop/adverts.h"
#include "platform/shop/purchases.h"
#include "platform/storage/credential_store.h"

namespace platform {

// A host without a window, for tests and tools: its input is handed to it, its clock follows the frames, and it
// remembers what it was asked to do. Without a data folder, preferences are kept in memory.
class SimulatedHost : public Host {
 public:
  SimulatedHost();

  SystemInfo Info;
  glm::ivec2 Screen{1366, 768};
  // The wall clock at the start of the run: noon on the first of June 2025.
  std::int64_t StartMicroseconds = 1'748'779'200'000'000;
  bool FullScreen = false;
  bool CursorVisible = true;
  std::vector<std::string> OpenedLinks;
  SilentAudio Speakers;
  // A test may put others in their place before the run starts.
  std::shared_ptr<Audio> Mixer;
  std::shared_ptr<Http> Client;
  std::shared_ptr<CredentialStore> Secrets;
  std::shared_ptr<Adverts> Advertiser = std::make_shared<Adverts>();
  std::shared_ptr<Purchases> Till = std::make_shared<Purchases>();

  // The event arrives in the next frame.
  void Send(InputEvent event) { events_.push_back(std::move(event)); }

  const SystemInfo& System() const override { return Info; }
  std::vector<InputEvent> TakeInput() override;
  std::int64_t LocalMicroseconds() const override;
  glm::ivec2 ScreenSize() const override { return Screen; }
  glm::ivec2 DisplaySize() const override { return Screen; }
  void SetFullScreen(bool fullScreen) override { FullScreen = fullScreen; }
  void SetResolution(glm::ivec2, bool fullScreen) override { FullScreen = fullScreen; }
  void SetCursorVisible(bool visible) override { CursorVisible = visible; }
  void OpenLink(const std::string& link) override { OpenedLinks.push_back(link); }
  Audio& Sound() override { return Mixer ? *Mixer : Speakers; }
  Http& Network() override { return *Client; }
  CredentialStore& Credentials() override { return *Secrets; }
  Adverts& AdvertService() override { return *Advertiser; }
  Purchases& PurchaseService() override { return *Till; }

 private:
  std::vector<InputEvent> events_;
};

}  // namespace platform
