#pragma once

#include "engine/core/component.h"

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Runs posted actions on the main thread, in order, in its next frame callback.
class MainThreadQueue final : public Component, public Singleton<MainThreadQueue> {
public:
    /// From any thread. What a running action posts waits for the next frame.
    void Post(std::function<void()> action);

    /// From the main thread: the action, a member function of the owner or any callable, is dropped with its owner.
    template <class T, class Action>
    static void Post(T& owner, Action action) {
        Instance()->Post(BindTo(owner, std::move(action)));
    }

private:
    void OnCreate() override { BecomeInstanceIfFirst(); }
    void OnFrame() override;

    std::mutex _mutex;
    std::vector<std::function<void()>> _actions;
};

} // namespace Engine
