/*
 * Plays keyframed states on the local poses of objects. Once a frame, Advance adds up the time and
 * loops or changes the state, Sample blends the keyframes around that time, and Show writes the
 * result on top of the resting pose. Show also compares the pose with what it wrote last, which is
 * how changes by other code are noticed.
 */
#include "engine/animation/state_animator.h"

#include "engine/animation/animation_time.h"
#include "engine/core/live_list.h"

namespace Engine {
namespace {

LiveList<StateAnimator>& Animators() { return RunState<LiveList<StateAnimator>>(); }

Keyframe Sample(const std::vector<Keyframe>& keys, float time) {
    Keyframe from;
    for (const Keyframe& to : keys) {
        if (time < to.time) {
            // The divisor is above 0, since from.time <= time < to.time. With keys at 1 and 3
            // seconds, time 1.5 gives a fraction of 0.25.
            const float progress = Eased(to.ease, (time - from.time) / (to.time - from.time));
            return {.scale = Lerp(from.scale, to.scale, progress),
                    .stretch = Lerp(from.stretch, to.stretch, progress),
                    .offset = Lerp(from.offset, to.offset, progress),
                    .rotation = Lerp(from.rotation, to.rotation, progress)};
        }
        from = to;
    }
    return from;
}

} // namespace

AnimationSet::AnimationSet(std::vector<AnimationState> states, std::string defaultState)
    : _contents(std::make_shared<Contents>(Contents{std::move(states), std::move(defaultState)})) {}

const AnimationState* AnimationSet::Find(std::string_view name) const {
    if (!_contents) return nullptr;
    const auto found = std::ranges::find(_contents->states, name, &AnimationState::name);
    return found == _contents->states.end() ? nullptr : &*found;
}

const AnimationState* AnimationSet::Default() const { return _contents ? Find(_contents->defaultState) : nullptr; }

void StateAnimator::Play(std::string_view name) {
    // Not `IsLive`: a neighbour that is enabled just before this animator may already ask for a state.
    if (!IsEnabled() || !Owner().IsActive()) return;
    const AnimationState* state = _states.Find(name);
    if (state && !(state == _state && state->loop)) Begin(state);
}

void StateAnimator::SetStates(AnimationSet states) {
    if (states == _states) return;
    _states = std::move(states);
    // _state still points into the old set, so it has to be replaced at once.
    Begin(IsLive() ? _states.Default() : nullptr);
}

void StateAnimator::AdvanceAll() {
    Animators().ForEach([](StateAnimator& animator) { animator.Advance(); });
}

void StateAnimator::OnEnable() {
    Animators().Add(*this, _place);
    // A neighbour may have called Play before this ran; the state it began is kept.
    if (!_state) Begin(_states.Default());
}

void StateAnimator::OnDisable() {
    Animators().Remove(_place);
    Begin(nullptr);
}

void StateAnimator::Begin(const AnimationState* state) {
    if (_state && !state) Show({});
    _state = state;
    _time = 0;
}

void StateAnimator::Advance() {
    if (!_state) return;
    _time += AnimationDelta(unscaled);
    const float length = _state->keys.empty() ? 0 : _state->keys.back().time;
    if (_state->loop) {
        // Keeps what runs past the end: 2.1 seconds into a loop of 2 becomes 0.1. With a length of
        // 0, fmod would give NaN.
        if (length > 0) _time = std::fmod(_time, length);
    } else if (_time >= length - kAnimationTolerance) {
        // A default state that has finished is not started again; the object rests.
        Begin(_state == _states.Default() ? nullptr : _states.Default());
    }
    if (_state) Show(Sample(_state->keys, _time));
}

void StateAnimator::Show(const Keyframe& key) {
    Pose& pose = Owner().local;
    // With a rest of 10 and an offset of 5, 15 is shown. Finding 15 the next time leaves the rest
    // alone; finding 40, set by other code, makes 40 the rest, and 45 is shown.
    const auto adopt = [](float& rest, float shown, float found) {
        if (found != shown) rest = found;
    };
    for (int axis = 0; axis < 3; ++axis) {
        adopt(_rest.position[axis], _shown.position[axis], pose.position[axis]);
        adopt(_rest.scale[axis], _shown.scale[axis], pose.scale[axis]);
    }
    adopt(_rest.rotation, _shown.rotation, pose.rotation);

    pose = _shown = {_rest.position + Vec3(key.offset, 0), _rest.rotation + key.rotation,
                     _rest.scale * Vec3(key.stretch * key.scale, 1)};
}

} // namespace Engine
