#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/base/random.h"
#include "platform/render/graphic.h"
#include "platform/render/sprite.h"
#include "platform/scene/action.h"

namespace platform {

// Throws out small sprites. They are born in a shape in the object's x-y plane; from there they face the camera and
// move across the screen, x right and y up, in the object's scale. It never touches the game's random source.
//
//   auto* sparks = object->Add<ParticleSystem>("spark");
//   sparks->Burst = 12;
//   sparks->Speed = {120, 260};
class ParticleSystem final : public Graphic {
 public:
  // Each particle takes a value between the two.
  struct Range {
    Range(float both = 0) : Min(both), Max(both) {}
    Range(float min, float max) : Min(min), Max(max) {}
    float Min;
    float Max;
  };
  enum class Shape { Box, Circle };

  ParticleSystem() = default;
  explicit ParticleSystem(std::string_view spriteName)
      : ParticleSystem(std::initializer_list<std::string_view>{spriteName}) {}
  explicit ParticleSystem(std::initializer_list<std::string_view> spriteNames);

  // Each particle takes one of these. With none, particles are soft dots.
  std::vector<const Sprite*> Sprites;
  // Each particle takes one of these too, if there are any, on top of the graphic's own colour.
  std::vector<platform::Color> Tints;

  // It plays before its first frame each time that it is enabled, unless it is stopped first.
  bool PlayOnEnable = true;
  // A play begins with a burst, and then emits at a rate a second for the duration. A looping one starts over.
  int Burst = 0;
  float Rate = 0;
  float Duration = 1;
  bool Looping = false;

  Shape EmitterShape = Shape::Circle;
  Vec2 ShapeSize{0};
  Vec2 ShapePosition{0};
  // Particles stay where they were born when the object moves, as a trail does.
  bool WorldSpace = false;

  Range Lifetime = 1;
  Range Speed = 0;
  // In degrees, counter-clockwise from the right.
  Range Direction{0, 360};
  // Downwards, in units a second squared.
  float Gravity = 0;
  // How quickly the starting speed dies away, a second.
  float Drag = 0;
  // The longer side at birth, in units; 0 is the sprite's own. By its death it has grown by the end scale.
  Range Size = 0;
  float EndScale = 1;
  // In degrees, and degrees a second.
  Range Angle = 0;
  Range Spin = 0;
  // The colour is multiplied by this more and more over the life.
  platform::Color EndColor = kWhite;
  // The shares of the life in which it appears and disappears.
  float FadeIn = 0;
  float FadeOut = 0.4f;

  // Raised when it has finished emitting and its last particle has died.
  Event<> Stopped;

  // These four also cover the systems on the objects below. Playing one that is emitting changes nothing.
  void Play();
  // Ends the emitting; the particles live on.
  void Stop();
  void Clear();
  // It is emitting, is about to, or has particles.
  bool IsAlive() const;

  bool IsEmitting() const { return emitting_; }
  int Count() const { return static_cast<int>(particles_.size()); }
  // Adds particles at once, whether or not it is playing.
  void Emit(int count);

  void OnEnable() override;
  void OnAnimate() override;
  void OnDisable() override;
  void Draw(Painter& painter) const override;

 private:
  // What a particle is given at its birth. All else follows from these and its age, and is worked out when it is drawn.
  struct Particle {
    Vec3 Birthplace;
    float Age;
    float Lifetime;
    const platform::Sprite* Picture;
    platform::Color Tint;
    float Speed;
    // Of its flight.
    Vec2 Heading;
    float Size;
    float Angle;
    float Spin;
  };

  void Begin();
  void EmitFor(float seconds);

  std::vector<Particle> particles_;
  Random random_{static_cast<std::uint64_t>(Id())};
  float elapsed_ = 0;
  float owed_ = 0;
  bool justEnabled_ = false;
  bool emitting_ = false;
  bool burstDue_ = false;
  // Stopped has yet to be raised.
  bool running_ = false;
};

}  // namespace platform
