#pragma once

#include "engine/core/handle.h"
#include "engine/core/run_state.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Something that the device supplies. The platform installs one implementation of each kind before the first scene.
class AnyService : public Tracked {
public:
    virtual ~AnyService() = default;

    /// At the start of every frame, also while the game is held: the moment to hand over what has arrived.
    virtual void Poll() {}

    /// In the order of installation.
    static void PollAll();

protected:
    static void Enlist(AnyService& service);
};

template <class Interface>
class Service : public AnyService {
public:
    /// Replaces the one installed before. It lives until the engine shuts down.
    template <class Implementation, class... Arguments>
    static Implementation& Install(Arguments&&... arguments) {
        auto service = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
        Implementation& installed = *service;
        RunState<std::unique_ptr<Interface>>() = std::move(service);
        Enlist(installed);
        return installed;
    }

    /// Null on a platform without it.
    static Interface* Find() { return RunState<std::unique_ptr<Interface>>().get(); }

    static Interface& Get() {
        if (!Find()) throw std::logic_error(std::string("the platform has no ") + typeid(Interface).name());
        return *Find();
    }
};

} // namespace Engine
