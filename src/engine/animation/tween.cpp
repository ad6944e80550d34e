/*
 * Runs tweens, which call a function with their eased progress once a frame. Start puts a Run in
 * the shared list, which owns it, while a Tween has only a weak link to it. An empty owner marks a
 * run as ended, whether it finished, was killed or failed, and AdvanceAll removes such runs at the
 * end of its pass.
 */
#include "engine/animation/tween.h"

#include "engine/animation/animation_time.h"

#include <optional>
#include <vector>

namespace Engine {
namespace {

/// Unlike `Lerp`, lands exactly on the target.
template <class T>
T Towards(T from, T to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

/// Leads a vector to its target from what `read` gives at the first call.
template <class Read, class Write>
auto Leading(Vec3 target, Read read, Write write) {
    return [=, start = std::optional<Vec3>()](float progress) mutable {
        // Read at the first call, which comes after the delay, so the tween sets out from where
        // the object is by then and not from where it was when started.
        if (!start) start = read();
        write(Towards(*start, target, progress));
    };
}

// Holds a reference, so the vector must live as long as the tween's owner; the callers pass fields
// of the owner itself.
auto Leading(Vec3 target, Vec3& vector) {
    return Leading(
        target, [&vector] { return vector; }, [&vector](Vec3 value) { vector = value; });
}

} // namespace

struct Tween::Run {
    Handle<const Tracked> owner; // empty once the tween has ended
    TweenSettings settings;
    std::function<void(float)> apply;
    float elapsed = 0;

    static std::vector<std::shared_ptr<Run>>& All() { return RunState<std::vector<std::shared_ptr<Run>>>(); }

    void Advance() {
        const float delta = AnimationDelta(settings.unscaled);
        if (!owner || delta == 0) return;
        elapsed += delta;
        const float moving = elapsed - settings.delay;
        if (moving < 0) return;

        // With 0 seconds this is true at once, so the division below is not reached.
        const bool over = moving >= settings.seconds - kAnimationTolerance;
        apply(over ? 1 : Eased(settings.ease, moving / settings.seconds));
        // apply may have killed the tween, and then onComplete is not called.
        if (!over || !owner) return;
        // Cleared first, so that the tween no longer counts as running inside its own onComplete.
        owner = nullptr;
        if (settings.onComplete) settings.onComplete();
    }
};

Tween Tween::Move(Object& object, Vec3 position, TweenSettings settings) {
    const auto read = [&object] { return object.Position(); };
    const auto write = [&object](Vec3 value) { object.SetPosition(value); };
    return Start(object, std::move(settings), Leading(position, read, write));
}

Tween Tween::MoveLocal(Object& object, Vec3 position, TweenSettings settings) {
    return Start(object, std::move(settings), Leading(position, object.local.position));
}

Tween Tween::Scale(Object& object, Vec3 scale, TweenSettings settings) {
    return Start(object, std::move(settings), Leading(scale, object.local.scale));
}

Tween Tween::Value(const Tracked& owner, float from, float to, std::function<void(float)> apply,
                   TweenSettings settings) {
    return Start(owner, std::move(settings),
                 [from, to, apply = std::move(apply)](float progress) { apply(Towards(from, to, progress)); });
}

bool Tween::IsRunning() const {
    const auto run = _run.lock();
    return run && run->owner;
}

void Tween::Kill() const {
    // Stops the change where it is, without onComplete; the run itself stays in the list until the
    // next AdvanceAll.
    if (const auto run = _run.lock()) run->owner = nullptr;
}

void Tween::KillAll(const Tracked& owner) {
    for (const auto& run : Run::All()) {
        if (run->owner.Get() == &owner) run->owner = nullptr;
    }
}

void Tween::AdvanceAll() {
    auto& runs = Run::All();
    // Those that callbacks start wait for the next frame.
    for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
        // Refers to the Run and not to its slot in the list: a callback may start a tween, and a
        // growing vector moves its slots.
        Run& run = *runs[index];
        bool failed = true;
        Guarded([&] {
            run.Advance();
            failed = false;
        });
        // The flag is still set if Advance did not get to its end. Such a tween is ended, so it
        // does not fail again in the next frame.
        if (failed) run.owner = nullptr;
    }
    std::erase_if(runs, [](const auto& run) { return !run->owner; });
}

Tween Tween::Start(const Tracked& owner, TweenSettings settings, std::function<void(float)> apply) {
    Tween tween;
    tween._run = Run::All().emplace_back(std::make_shared<Run>(Run{owner, std::move(settings), std::move(apply)}));
    return tween;
}

Routine Tween::WaitFor(Tween tween) {
    while (tween.IsRunning()) co_await NextFrame();
}

} // namespace Engine
