/*
 * Runs routines and timed calls in the order in which they were started. Start runs a routine to
 * its first wait, where Waiting records in the task what it waits for and which frame to continue;
 * Resume then has Advance continue the due tasks of one phase. Stopped and ended tasks are only
 * marked, and are dropped at the end of a frame.
 */
#include "engine/core/scheduler.h"

#include "engine/core/object.h"

#include <algorithm>

namespace Engine {

/// A started routine.
struct Detail::Task {
    Routine routine;
    Handle<Component> owner;
    std::uint32_t epoch = 0;  // the owner's when it started
    Routine::Frame innermost; // the routine itself, or the one that it awaits
    Wait::For phase = Wait::For::Frame;
    std::int64_t waitingSince = 0; // the step or the frame, whichever the phase counts
    // Below any frame number, so a routine just started can still be due at the end of that same
    // frame.
    std::int64_t resumedInFrame = -1;
    double due = 0;
    bool stopped = false;
};

namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double kTimeTolerance = 1e-5;

// With a due time of 2, a clock at 1.999995 passes, since the sum is 2.000005.
bool HasCome(double time) { return Time::Now() + kTimeTolerance >= time; }

bool IsDue(const Detail::Task& task) {
    switch (task.phase) {
    case Wait::For::Step: return Time::Step() > task.waitingSince;
    // Both tests are needed: a wait of 0 seconds is due at once by the clock, yet must hold until
    // the next frame.
    case Wait::For::Frame: return Time::Frame() > task.waitingSince && HasCome(task.due);
    case Wait::For::EndOfFrame: return Time::Frame() > task.resumedInFrame;
    }
    return false;
}

} // namespace

void Routine::promise_type::Waiting::await_suspend(Frame frame) const {
    Detail::Task& task = *frame.promise().task;
    task.innermost = frame;
    task.phase = wait.phase;
    task.waitingSince = wait.phase == Wait::For::Step ? Time::Step() : Time::Frame();
    task.due = Time::Now() + wait.seconds;
}

// Returning the callee resumes it at once, without a turn of the scheduler. It shares the caller's
// task, so its waits are recorded there, and when it ends, Returning continues the caller within
// the same resume.
Routine::Frame Routine::promise_type::Calling::await_suspend(Frame frame) const {
    callee.promise().task = frame.promise().task;
    callee.promise().caller = frame;
    return callee;
}

void Routine::promise_type::Calling::await_resume() const {
    if (callee && callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && Scheduler::IsRunning(*task);
}

void RoutineHandle::Stop() const {
    // Only marks the task, so a routine may stop itself: it runs on to its next wait, and its
    // frame is freed later.
    if (const auto task = _task.lock()) task->stopped = true;
}

Scheduler& Scheduler::Get() { return RunState<Scheduler>(); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RoutineHandle handle;
    if (!routine || !owner.Owner().IsActive()) return handle;

    const auto task = std::make_shared<Detail::Task>();
    // Taken before the move below, which empties the routine's own handle.
    task->innermost = routine._frame;
    task->innermost.promise().task = task.get();
    task->routine = std::move(routine);
    task->owner = owner;
    task->epoch = owner._routineEpoch;
    _tasks.push_back(task);
    Advance(*task);
    handle._task = task;
    return handle;
}

void Scheduler::Resume(Wait::For phase) {
    // By index and up to the present count: routines start others.
    for (std::size_t index = 0, count = _tasks.size(); index < count; ++index) {
        // Refers to the task, not to its slot, because a routine that starts another may make the
        // list reallocate.
        Detail::Task& task = *_tasks[index];
        if (task.phase != phase || !IsDue(task) || !IsRunning(task)) continue;
        if (phase != Wait::For::Step) task.resumedInFrame = Time::Frame();
        Advance(task);
    }
    // Only here is every routine suspended, so only here are their frames freed.
    if (phase == Wait::For::EndOfFrame) std::erase_if(_tasks, [](const auto& task) { return !IsRunning(*task); });
}

std::size_t Scheduler::RoutineCount() const {
    return std::ranges::count_if(_tasks, [](const auto& task) { return IsRunning(*task); });
}

bool Scheduler::IsRunning(const Detail::Task& task) {
    const Component* owner = task.owner.Get();
    // A change of the owner's epoch ends all routines it started before, without a visit to each.
    return !task.stopped && owner && owner->_routineEpoch == task.epoch;
}

void Scheduler::Advance(Detail::Task& task) {
    task.innermost.resume();
    // The resumed frame may have returned into its callers, so the end is judged by the outermost
    // one.
    const Routine::Frame outermost = task.routine._frame;
    if (!outermost.done()) return;
    task.stopped = true;
    if (outermost.promise().failure) Guarded([&] { std::rethrow_exception(outermost.promise().failure); });
}

void Scheduler::Schedule(Component& owner, std::function<void()> action, float delay, std::optional<float> period) {
    _invocations.push_back({owner, std::move(action), Time::Now() + delay, period});
}

void Scheduler::InvokeDue() {
    for (std::size_t index = 0, count = _invocations.size(); index < count; ++index) {
        Invocation& invocation = _invocations[index];
        if (!invocation.owner || !HasCome(invocation.due)) continue;
        if (invocation.period) {
            // Counted from the last due time, not from now, so lateness does not add up: due at
            // 1.0 with a period of 0.5 and called at 1.01, it is next due at 1.5.
            invocation.due += *invocation.period;
        } else {
            invocation.owner = nullptr;
        }
        Guarded(std::function(invocation.action)); // a copy: the action may schedule another and move the list
    }
    std::erase_if(_invocations, [](const Invocation& invocation) { return !invocation.owner; });
}

} // namespace Engine
