/*
 * Simulates particles and draws them. Each frame OnAnimate ages them, drops the dead and lets
 * EmitFor add new ones, while Draw works out place, size and colour from the birth values and the
 * age alone, so no motion is summed up from frame to frame. Begin starts a play, and running_
 * outlasts emitting_ until the last particle is gone and Stopped is raised; OnDisable ends a play
 * without that event. Play, Stop, Clear and IsAlive walk the object and its children through
 * AnySystem.
 */
#include "platform/animation/particles.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <typeinfo>

#include "platform/render/painter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kDotSize = 12;

float Pick(Random& random, ParticleSystem::Range range) { return glm::mix(range.Min, range.Max, random.Float(0, 1)); }

template <class T>
T PickOne(Random& random, const std::vector<T>& choices, T otherwise) {
  return choices.empty() ? otherwise : choices[random.Int(0, static_cast<int>(choices.size()))];
}

// A sprite's larger side, which its particles are scaled against, or the dot's size.
float OwnSize(const Sprite* sprite) { return sprite != nullptr ? std::max(sprite->Size.x, sprite->Size.y) : kDotSize; }

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

Vec2 PointIn(ParticleSystem::Shape shape, Random& random) {
  const Vec2 square{random.Float(0, 1), random.Float(0, 1)};
  // The root spreads points evenly over the disc: a draw of 0.25 gives a radius of 0.25, half of
  // the full 0.5, and that inner disc holds a quarter of the area.
  return shape == ParticleSystem::Shape::Box ? square - 0.5f : Heading(360 * square.x) * std::sqrt(square.y) / 2.0f;
}

// A dot one unit across that fades to its rim.
void DrawDot(Painter& painter, Color color) {
  constexpr Vec2 kRim[] = {{0.5f, 0},        {0.35f, 0.35f}, {0, 0.5f},       {-0.35f, 0.35f}, {-0.5f, 0},
                           {-0.35f, -0.35f}, {0, -0.5f},     {0.35f, -0.35f}, {0.5f, 0}};
  const Color clear = WithAlpha(color, 0);
  for (int first = 0; first < 8; first += 2) {
    painter.FillQuad({{{Vec2(0), color}, {kRim[first], clear}, {kRim[first + 1], clear}, {kRim[first + 2], clear}}});
  }
}

// Calls `visit` for every system on and below the object, until one call returns true. The class is final, so its type
// is compared where a cast would search the class's bases.
template <class Visit>
bool AnySystem(const Object& object, const Visit& visit) {
  for (const auto& component : object.Components()) {
    Component& part = *component;
    if (typeid(part) == typeid(ParticleSystem) && visit(static_cast<ParticleSystem&>(part))) return true;
  }
  return std::ranges::any_of(object.Children(), [&visit](const Object* child) { return AnySystem(*child, visit); });
}

template <class Visit>
void EachSystem(const Object& object, const Visit& visit) {
  AnySystem(object, [&visit](ParticleSystem& system) {
    visit(system);
    return false;
  });
}

}  // namespace

ParticleSystem::ParticleSystem(std::initializer_list<std::string_view> spriteNames) {
  for (const std::string_view name : spriteNames) {
    if (const Sprite* sprite = SpriteNamed(name)) Sprites.push_back(sprite);
  }
}

void ParticleSystem::Play() {
  EachSystem(*Owner(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  // Dropping justEnabled_ also calls off a play that PlayOnEnable would have begun on the next
  // OnAnimate.
  EachSystem(*Owner(), [](ParticleSystem& system) { system.emitting_ = system.justEnabled_ = false; });
}

void ParticleSystem::Clear() {
  EachSystem(*Owner(), [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::IsAlive() const {
  return AnySystem(*Owner(), [](const ParticleSystem& system) {
    return system.IsLive() && (system.emitting_ || system.Count() > 0 || (system.justEnabled_ && system.PlayOnEnable));
  });
}

void ParticleSystem::Begin() {
  if (emitting_) return;
  emitting_ = running_ = burstDue_ = true;
  elapsed_ = owed_ = 0;
}

void ParticleSystem::Emit(int count) {
  for (count = std::min(count, kMostParticles - Count()); count > 0; --count) {
    const Vec3 place(ShapePosition + PointIn(EmitterShape, random_) * ShapeSize, 0);
    // The particle picks from a seed of its own, so that what it picks does not shift the system's source.
    Random random(random_.Bits());
    Particle& particle =
        particles_.emplace_back(Particle{WorldSpace ? Owner()->ToWorld(place) : place, 0, Pick(random_, Lifetime)});
    particle.Picture = PickOne<const Sprite*>(random, Sprites, nullptr);
    particle.Tint = PickOne(random, Tints, kWhite);
    particle.Speed = Pick(random, Speed);
    particle.Heading = Heading(Pick(random, Direction));
    particle.Size = Size.Max > 0 ? Pick(random, Size) : OwnSize(particle.Picture);
    particle.Angle = Pick(random, Angle);
    particle.Spin = Pick(random, Spin);
    // Set even when no play is on, so that OnAnimate ages these particles too and raises Stopped
    // after the last.
    running_ = true;
  }
}

void ParticleSystem::EmitFor(float seconds) {
  if (std::exchange(burstDue_, false)) Emit(Burst);
  // Fractions are carried over: at a Rate of 10 and frames of 0.016 seconds, owed_ grows by 0.16,
  // and the seventh frame emits one and keeps 0.12. Without looping, only the time left of
  // Duration counts, so a long last frame does not emit too many.
  owed_ += Rate * (Looping ? seconds : std::min(seconds, Duration - elapsed_));
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  if (due > 0) Emit(due);
  elapsed_ += seconds;
  // A lone burst is over at once, whatever the duration.
  if (elapsed_ >= Duration || (!Looping && Rate <= 0)) {
    elapsed_ = 0;
    emitting_ = burstDue_ = Looping;
  }
}

void ParticleSystem::OnEnable() { justEnabled_ = true; }

void ParticleSystem::OnAnimate() {
  // PlayOnEnable is read here and not in OnEnable, so what is set between enabling and the first
  // frame still counts.
  if (std::exchange(justEnabled_, false) && PlayOnEnable) Begin();
  if (!running_) return;
  const float seconds = DeltaTime();
  // The order matters: the dead make room under the limit before EmitFor adds more, and newborns
  // are drawn at age 0.
  for (Particle& particle : particles_) particle.Age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
  if (emitting_) EmitFor(seconds);
  if (!emitting_ && particles_.empty()) {
    // Cleared before the event, so that a handler that calls Play sets it again for the new play.
    running_ = false;
    Stopped();
  }
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  justEnabled_ = emitting_ = running_ = false;
}

void ParticleSystem::Draw(Painter& painter) const {
  if (particles_.empty()) return;
  // The length of the world's upward axis is the scale, and asks nothing of the objects above.
  const float pixelsPerUnit = painter.PixelsPerWorldUnit() * glm::length(Vec3(Owner()->WorldMatrix()[1]));
  for (const Particle& particle : particles_) {
    if (particle.Lifetime <= 0) continue;
    const float age = particle.Age;
    const float life = age / particle.Lifetime;
    const Sprite* sprite = particle.Picture;
    platform::Color color = Color * particle.Tint * glm::mix(kWhite, EndColor, life);
    // A FadeIn or FadeOut of 0 is never divided by, since life does not leave the range from 0 to
    // 1. With a FadeOut of 0.4, a life of 0.8 halves the alpha.
    if (life < FadeIn) color.a *= life / FadeIn;
    if (1 - life < FadeOut) color.a *= (1 - life) / FadeOut;
    // With Drag the speed decays exponentially, and this is its sum over the age: a Speed of 200
    // and a Drag of 2 come near 100 units but not past them.
    const float reach = particle.Speed * (Drag > 0 ? (1 - std::exp(-Drag * age)) / Drag : age);
    const Vec2 travel = particle.Heading * reach - Vec2(0, Gravity * age * age / 2);
    const Vec2 start = painter.ToPixels(WorldSpace ? particle.Birthplace : Owner()->ToWorld(particle.Birthplace));
    const float ownSize = OwnSize(sprite);
    const Vec2 right =
        Heading(particle.Angle + particle.Spin * age) * particle.Size * glm::mix(1.0f, EndScale, life) * pixelsPerUnit;
    painter.SetSpace({right, {-right.y, right.x}, start + travel * pixelsPerUnit});
    if (sprite != nullptr) {
      // The space's axes are one particle size long, and the bounds are divided by the sprite's
      // larger side to fit them, so a 64 by 32 sprite at a size of 10 covers 10 by 5 units.
      painter.DrawSprite(*sprite, {sprite->Bounds().Min / ownSize, sprite->Bounds().Max / ownSize}, {.Tint = color});
    } else {
      DrawDot(painter, color);
    }
  }
}

}  // namespace platform
