#pragma once

#include "engine/core/object.h"

/// For diagnosis: shows the length of a frame in the top left corner of its screen.
class FPS final : public Engine::Component {
public:
    float timeRedrawSeconds = 0.5f;

private:
    void OnCreate() override { StartRoutine(Report()); }

    Engine::Routine Report();
};
