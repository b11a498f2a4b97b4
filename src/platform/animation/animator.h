#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace platform {

// Plays one of several named clips, and moves between them as its parameters say. It begins in its first state each
// time it is enabled.
//
//   animator->AddState("Idle", idle);
//   animator->AddState("Eat", eat).Next = "Idle";
//   animator->AddTransition("", "Eat", Animator::OnTrigger("Eat"));
class Animator : public Component {
 public:
  struct State {
    std::string Name;
    Clip Motion;
    // The state that follows when the clip has played once.
    std::string Next = {};
    Event<> OnEnter = {};
    Event<> OnExit = {};
  };
  // What a transition waits for: a trigger, or a parameter's value as a flag or a whole number.
  struct Condition {
    enum Test { Trigger, Flag, Int };
    std::string Parameter;
    Test Kind;
    int Value = 0;
  };

  State& AddState(std::string name, Clip clip);
  // With "" for `from`, it leads out of every other state. The first transition whose condition holds is taken. Both
  // states are added before it.
  void AddTransition(std::string from, std::string to, Condition condition, float fadeSeconds = 0);
  // A trigger stays set until a transition has used it.
  static Condition OnTrigger(std::string name);
  static Condition OnFlag(std::string name, bool value = true);
  static Condition OnInt(std::string name, int value);

  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void SetFlag(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetFlag(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  // Goes to a state at once, blending into it from the present pose. An unknown name is logged.
  void Play(std::string_view name, float fadeSeconds = 0, float startTime = 0);
  std::string_view CurrentState() const;
  float Speed = 1;

  void OnEnable() override;
  void OnDisable() override { current_ = nullptr; }
  void OnAnimate() override;

 private:
  struct Parameter {
    std::string Name;
    float Value;
  };
  struct Transition {
    // The states keep their places in the deque. A null `From` stands for every state but `To`, and a null `To` for a
    // name that Play reports.
    const State* From;
    const State* To;
    std::string ToName;
    Condition When;
    float FadeSeconds;
    // Where its parameter is in the list, which only ever grows.
    std::size_t ParameterAt;
  };

  // The first of that name, as Play finds it; null when there is none.
  const State* StateNamed(std::string_view name) const;
  std::size_t ParameterIndex(std::string_view name);
  bool Holds(const Transition& transition);

  std::deque<State> states_;
  std::vector<Transition> transitions_;
  // An animator has a handful of parameters, which its transitions read every frame: a search through them is quicker
  // than a tree's.
  std::vector<Parameter> parameters_;
  State* current_ = nullptr;
  float time_ = 0;
  float fadeLeft_ = 0;
};

}  // namespace platform
