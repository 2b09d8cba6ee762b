/*
 * Plays keyed clips on a tree of objects as a small state machine. Awake turns the designed states
 * into prepared ones, with targets found and names replaced by indices, and records the pose of
 * each target. OnEnable restores those poses and enters the first state; from then on each Update
 * takes at most one transition, advances the time and poses the targets. The prepared states run
 * parallel to the designed ones, so one state index serves both, and an empty prepared list means
 * that nothing plays.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Error.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_COMPONENT(Animator);

void Animator::SetBool(std::string_view parameter, bool value) {
    _values[ParameterIndex(parameter)] = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    return _values[ParameterIndex(parameter)];
}

void Animator::Awake() {
    if (_states.empty()) {
        throw Error("The animator of '{}' has no states", gameObject().Path());
    }
    std::vector<Played> played;
    for (const AnimatorState& state : _states) {
        played.push_back(Prepare(state));
        // Several states may move the same object, so its pose is recorded only the first time it
        // turns up.
        for (const Ref<Transform>& target : played.back().Targets) {
            if (std::ranges::none_of(_rests,
                                     [&](const Rest& rest) { return rest.Target.Get() == target.Get(); })) {
                _rests.push_back(
                    {target, target->LocalPosition(), target->LocalRotation(), target->LocalScale()});
            }
        }
    }
    // Only a whole set of states plays: one that failed to wake leaves the animator still.
    _played = std::move(played);
}

const std::string& Animator::StateName() const {
    static const std::string none;
    return _played.empty() ? none : State().Name;
}

void Animator::OnEnable() {
    if (_played.empty()) {
        return;
    }
    // A clip sets only what it has keys for, so anything that an earlier state moved would stay
    // moved without this. It has to come before the first Pose, which it would otherwise
    // overwrite.
    for (const Rest& rest : _rests) {
        if (Transform* const target = rest.Target.Get()) {
            target->SetLocalPosition(rest.Position);
            target->SetLocalRotation(rest.Rotation);
            target->SetLocalScale(rest.Scale);
        }
    }
    _values.assign(_parameters.size(), false);
    Enter(0);
    Pose();
}

void Animator::Update() {
    if (_played.empty()) {
        return;
    }
    // A switch set since the last frame shows in this one's pose.
    const Played& played = _played[_state];
    const auto holds = [&](const Way& way) {
        // The time runs on past the length in a looping state too, so `AtEnd` holds from the first
        // end onwards and not just at the moment of wrapping. A transition without conditions
        // passes the second test at once.
        return (!way.AtEnd || _time >= played.Length) &&
               std::ranges::all_of(way.When, [&](Condition c) { return _values[c.Parameter] == c.Value; });
    };
    if (const auto way = std::ranges::find_if(played.Ways, holds); way != played.Ways.end()) {
        Enter(way->To);
    }
    // Added after a transition has set the time to 0, so a new state is first posed one frame's
    // time into its clip.
    _time += Time::DeltaTime();
    Pose();
}

// The index serves `_values` as well, which OnEnable sizes to match `_parameters`.
std::size_t Animator::ParameterIndex(std::string_view parameter) const {
    const auto found = std::ranges::find(_parameters, parameter);
    if (found == _parameters.end()) {
        throw Error("The animator of '{}' has no parameter '{}'", gameObject().Path(), parameter);
    }
    return std::size_t(found - _parameters.begin());
}

Animator::Played Animator::Prepare(const AnimatorState& state) const {
    const auto fail = [&](std::string_view problem, std::string_view name) {
        throw Error("The animator of '{}', state '{}': {} '{}'", gameObject().Path(), state.Name, problem,
                    name);
    };
    Played played;
    for (const Track& track : state.Tracks) {
        GameObject* const target = track.Target == "." ? &gameObject() : gameObject().Find(track.Target);
        if (!target) {
            fail("there is no object", track.Target);
        }
        // One target is added per track, in track order; Pose relies on this when it pairs the two
        // by position.
        played.Targets.emplace_back(target->transform());
        played.Length = std::max(played.Length, track.EndTime());
    }
    for (const Transition& transition : state.Transitions) {
        const auto to = std::ranges::find(_states, transition.To, &AnimatorState::Name);
        if (to == _states.end()) {
            fail("there is no state", transition.To);
        }
        Way way{.To = std::size_t(to - _states.begin()), .When = {}, .AtEnd = transition.AtEnd};
        for (std::string_view condition : transition.When) {
            const bool isNegated = condition.starts_with('!');
            // With the parameters "open" and "fast", the condition "!fast" is stored as {1,
            // false}, and Update then compares no names.
            const std::string_view name = condition.substr(isNegated ? 1 : 0);
            const auto parameter = std::ranges::find(_parameters, name);
            if (parameter == _parameters.end()) {
                fail("there is no parameter", name);
            }
            way.When.push_back({std::size_t(parameter - _parameters.begin()), !isNegated});
        }
        played.Ways.push_back(std::move(way));
    }
    return played;
}

void Animator::Enter(std::size_t state) {
    _state = state;
    _time = 0;
}

void Animator::Pose() const {
    const Played& played = _played[_state];
    // A looping clip of 2 seconds is posed at 1 when the time is 5. The test for a length above 0
    // keeps std::fmod from giving NaN for a clip whose only keys are at 0. Without a loop the time
    // passes the last key, where the tracks hold their last value.
    const float time = State().Loop && played.Length > 0 ? std::fmod(_time, played.Length) : _time;
    for (std::size_t i = 0; i < played.Targets.size(); ++i) {
        // An object destroyed since the animator woke is passed over, and the other tracks play
        // on.
        if (Transform* const target = played.Targets[i].Get()) {
            State().Tracks[i].Pose(*target, time);
        }
    }
}

} // namespace engine
