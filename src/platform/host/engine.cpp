#include "platform/host/engine.h"

#include <malloc.h>

#include "platform/audio/audio.h"
#include "platform/base/per_run.h"
#include "platform/base/random.h"
#include "platform/host/application.h"
#include "platform/input/gestures.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace platform {

Engine::Engine(Host& host) : host_(host) {
  // Large blocks, such as pictures and the GL's buffers, are mapped and given back as soon as they are freed. Left to
  // itself the allocator raises this bound after the first such block is freed, and keeps later ones in the process.
  constexpr int kMappedBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMappedBlock);
  detail::ResetRunState();
  GameRandom() = Random(host.System().Seed);
  detail::BeginServices(host);
}

Engine::~Engine() {
  Lifecycle::Announce(&Component::OnQuit);
  Lifecycle::DestroyWorld();
  detail::ResetRunState();
}

void Engine::Frame(float realSeconds) {
  const int fixedSteps = detail::AdvanceClock(realSeconds);
  host_.Network().Poll();
  detail::ActivatePendingScene();
  for (Canvas* canvas : Canvas::Live()) canvas->Fit();
  detail::StepInput(host_.TakeInput());

  detail::SetInFixedStep(true);
  for (int step = 0; step < fixedSteps; ++step) Lifecycle::Run(Phase::FixedUpdate);
  detail::SetInFixedStep(false);

  detail::StepPointer();
  detail::StepGestures();
  Lifecycle::Run(Phase::Update);
  detail::StepRoutines();
  detail::StepTweens();
  Lifecycle::Run(Phase::Animate);
  Lifecycle::Run(Phase::LateUpdate);
  Lifecycle::EndFrame();
  host_.Sound().Update(RealDeltaTime());
}

void Engine::EnterBackground() { Lifecycle::Announce(&Component::OnBackground); }

bool Engine::QuitRequested() const { return detail::QuitRequested(); }

}  // namespace platform
