#pragma once

#include "engine/core/component.h"

/// Hands the splash over to the game scene after a moment.
class SplashManager final : public Engine::Component {
public:
    void GoToGameScene();

private:
    void OnCreate() override;
};

/// A diagnostic: says in the log when its object is switched off.
class test final : public Engine::Component {
    void OnDisable() override;
};
