#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Component;

/// Resumes waiting routines and makes timed invocations, each in the order in which they were started.
/// Game code reaches it through `Component`.
class Scheduler {
public:
    static Scheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    void Resume(Wait::For phase);
    std::size_t RoutineCount() const;

    void Schedule(Component& owner, std::function<void()> action, float delay, std::optional<float> period);
    void InvokeDue();

    static bool IsRunning(const Detail::Task& task);

private:
    struct Invocation {
        Handle<Component> owner;
        std::function<void()> action;
        double due;
        std::optional<float> period;
    };

    static void Advance(Detail::Task& task);

    std::vector<std::shared_ptr<Detail::Task>> _tasks;
    std::vector<Invocation> _invocations;
};

} // namespace Engine
