#pragma once

#include "engine/animation/ease.h"
#include "engine/core/object.h"

#include <functional>
#include <memory>

namespace Engine {

struct TweenSettings {
    float seconds = 0.3f;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    /// For screens: it runs in real time, whatever the time scale, and also while the game is held.
    bool unscaled = false;
    /// Not called for a tween that is killed or dropped.
    std::function<void()> onComplete;
};

/// A value on its way to a target. It runs whether or not this reference to it is kept, and also on an inactive
/// object. It is dropped with its owner, so its callbacks may capture that.
class Tween {
public:
    /// Refers to none.
    Tween() = default;

    // These are owned by the object, and start from wherever it is when the delay is over.
    static Tween Move(Object& object, Vec3 position, TweenSettings settings);
    static Tween MoveLocal(Object& object, Vec3 position, TweenSettings settings);
    static Tween Scale(Object& object, Vec3 scale, TweenSettings settings);

    /// Any number, such as an opacity: `apply` is given it every frame, and exactly `to` at the end.
    static Tween Value(const Tracked& owner, float from, float to, std::function<void(float)> apply,
                       TweenSettings settings);

    bool IsRunning() const;
    /// Leaves the value where it is.
    void Kill() const;
    static void KillAll(const Tracked& owner);

    /// For a routine to await; over once the tween has ended in any way.
    Routine Finished() const { return WaitFor(*this); }

    /// The runtime's call, once a frame.
    static void AdvanceAll();

private:
    struct Run;

    static Tween Start(const Tracked& owner, TweenSettings settings, std::function<void(float)> apply);
    static Routine WaitFor(Tween tween);

    std::weak_ptr<Run> _run;
};

} // namespace Engine
