#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

namespace Detail {
struct Task;
}

/// What a routine waits for: `co_await` one of the four below.
struct Wait {
    enum class For { Frame, Step, EndOfFrame };

    For phase = For::Frame;
    float seconds = 0;
};

/// Scaled seconds; always at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::For::Frame, seconds}; }
inline Wait NextFrame() { return {Wait::For::Frame}; }
inline Wait NextStep() { return {Wait::For::Step}; }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }

/// Behaviour over time, written from top to bottom. It does nothing until `Component::StartRoutine` is given it, or
/// another routine awaits it, which runs it to its end in place.
///
/// Write one as a named function with its parameters by value, never as a lambda, and keep capturing lambdas and
/// braced temporaries out of `co_await` expressions.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    // The rest is the language's coroutine protocol.
    struct promise_type {
        struct Waiting : std::suspend_always {
            Wait wait;
            void await_suspend(Frame frame) const;
        };
        struct Calling {
            Frame callee;
            bool await_ready() const { return !callee; }
            Frame await_suspend(Frame frame) const;
            void await_resume() const;
        };
        struct Returning : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Returning final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Waiting await_transform(Wait wait) { return {{}, wait}; }
        Calling await_transform(const Routine& callee) { return {callee._frame}; }

        Detail::Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Refers to a routine that was started. Stopping one that has ended, or was never started, does nothing.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop() const;

private:
    friend class Scheduler;

    std::weak_ptr<Detail::Task> _task;
};

} // namespace Engine
