#pragma once

#include "framework/framework.h"

namespace Extensions::Ostrovane::Data {

/// Loads the store at start-up.
class Properties final : public Component, public Singleton<Properties> {
    void OnCreate() override;
};

/// Starts the store for a scene that runs without the game's own properties sets.
class DummyPropertiesInitializer final : public Component, public Singleton<DummyPropertiesInitializer> {
    void OnCreate() override;
};

} // namespace Extensions::Ostrovane::Data
