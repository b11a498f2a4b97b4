#pragma once

// The part of the platform that all game code speaks, without its prefix. Anything else is included where it is used.

#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/per_run.h"
#include "platform/base/random.h"
#include "platform/host/application.h"
#include "platform/scene/action.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

namespace platform {
class Animator;
class Archive;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Control;
class CutOutMask;
class Image;
class ParticleSystem;
class ScrollView;
class SpriteRenderer;
class Text;
class Toggle;
struct Sprite;
}  // namespace platform

namespace game {
using namespace platform;
}
