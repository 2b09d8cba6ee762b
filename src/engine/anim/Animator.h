// Plays designed clips, chosen by named switches.
#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

/// Moves on to another state when each of its conditions holds: a parameter's name for true, or "!" and the
/// name for false. With `AtEnd`, only once the clip has played through.
struct Transition {
    std::string To;
    std::vector<std::string> When;
    bool AtEnd = false;

    ENGINE_FIELDS(To, When, AtEnd)
};

/// A clip and the ways out of it. A looping clip starts again at its end; any other holds its last pose.
struct AnimatorState {
    std::string Name;
    bool Loop = false;
    std::vector<Track> Tracks;
    std::vector<Transition> Transitions;

    ENGINE_FIELDS(Name, Loop, Tracks, Transitions)
};

/// Starts in its first state, with every parameter false and every target back in the pose it had when the
/// animator woke, whenever it is switched on, so that a pooled object plays from the beginning. Each frame it
/// takes the first transition that holds, and then poses the targets of the state's clip, in scaled time.
class Animator : public Component {
public:
    /// Throws for a parameter that the animator does not have.
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    /// Empty when the states could not be prepared.
    const std::string& StateName() const;
    /// Seconds since the state began.
    float StateTime() const { return _time; }

    ENGINE_FIELDS_AFTER(Component, _parameters, _states)

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Condition {
        std::size_t Parameter;
        bool Value;
    };

    /// A transition with the names looked up.
    struct Way {
        std::size_t To;
        std::vector<Condition> When;
        bool AtEnd;
    };

    /// Where a target was when the animator woke.
    struct Rest {
        Ref<Transform> Target;
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };

    /// A state with its targets found and its length measured.
    struct Played {
        std::vector<Ref<Transform>> Targets;
        std::vector<Way> Ways;
        float Length = 0;
    };

    const AnimatorState& State() const { return _states[_state]; }
    std::size_t ParameterIndex(std::string_view parameter) const;
    Played Prepare(const AnimatorState& state) const;
    void Enter(std::size_t state);
    void Pose() const;

    std::vector<std::string> _parameters;
    std::vector<AnimatorState> _states;

    std::vector<Played> _played;
    std::vector<Rest> _rests;
    std::vector<bool> _values;
    std::size_t _state = 0;
    float _time = 0;
};

} // namespace engine
