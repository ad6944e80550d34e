#pragma once

#include "engine/animation/ease.h"
#include "engine/core/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// How an object differs from its resting pose at one moment of a state.
struct Keyframe {
    /// Seconds from the start of the state.
    float time = 0;
    float scale = 1;
    /// Multiplies the scale along each axis.
    Vec2 stretch{1};
    /// In the parent's space.
    Vec2 offset;
    float rotation = 0;
    /// Of the way here from the keyframe before.
    Ease ease = Ease::InOutSine;
};

struct AnimationState {
    std::string name;
    bool loop = false;
    /// In the order of their times. Unless the first is at time 0, the state sets out from the resting pose.
    std::vector<Keyframe> keys;
};

/// The states that an animator can play. Cheap to copy; copies are equal.
class AnimationSet {
public:
    AnimationSet() = default;
    /// The default state plays whenever no other does; without one the object rests.
    explicit AnimationSet(std::vector<AnimationState> states, std::string defaultState = {});

    bool operator==(const AnimationSet&) const = default;

    /// Null when there is none.
    const AnimationState* Find(std::string_view name) const;
    const AnimationState* Default() const;

private:
    struct Contents {
        std::vector<AnimationState> states;
        std::string defaultState;
    };

    std::shared_ptr<const Contents> _contents;
};

/// Plays named states on its object's local pose. A position, rotation or scale that other code sets meanwhile becomes
/// the new resting one. Disabling it puts the object back at rest.
class StateAnimator final : public Component {
public:
    static constexpr bool kCopyable = true;

    explicit StateAnimator(AnimationSet states = {}) : _states(std::move(states)) {}

    /// For screens: it runs in real time, whatever the time scale, and also while the game is held.
    bool unscaled = false;

    /// From its start, except that a looping state which is playing just goes on. One that does not loop is followed by
    /// the default state. Does nothing while disabled, or for a name that the set lacks.
    void Play(std::string_view name);
    /// "" at rest.
    std::string_view CurrentState() const { return _state ? std::string_view(_state->name) : std::string_view(); }

    /// Starts the default state of the new set, unless the set is the same.
    void SetStates(AnimationSet states);

    /// The runtime's call, once a frame.
    static void AdvanceAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin(const AnimationState* state);
    void Advance();
    void Show(const Keyframe& key);

    AnimationSet _states;
    const AnimationState* _state = nullptr; // one of `_states`
    float _time = 0;
    Pose _rest;
    Pose _shown;
    std::size_t _place = 0; // among the live animators
};

} // namespace Engine
