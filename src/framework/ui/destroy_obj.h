#pragma once

#include "framework/framework.h"

namespace Extensions::Ostrovane::UI {

/// Destroys its object some seconds after its first frame.
class DestroyObj final : public Component {
public:
    explicit DestroyObj(float seconds = 5) : timeDelayDestroy(seconds) {}

    float timeDelayDestroy;

private:
    void OnStart() override {
        Invoke(timeDelayDestroy, [this] { DestroyThis(); });
    }
    void DestroyThis() { Owner().Destroy(); }
};

} // namespace Extensions::Ostrovane::UI
