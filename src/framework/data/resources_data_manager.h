#pragma once

#include "engine/animation/state_animator.h"
#include "framework/framework.h"

#include <string_view>

namespace Extensions::Ostrovane::Data {

/// How a button moves at rest, and how when it draws the eye.
struct ButtonAnimatorsData {
    static constexpr std::string_view kPath = "Prefabs/DataResources/ButtonAnimatorsData";

    AnimationSet Normal;
    AnimationSet Pulse;
};

/// Loads the framework's data assets.
class ResourcesDataManager final : public Component, public Singleton<ResourcesDataManager> {
public:
    /// Empty sets until a manager has loaded them.
    static const Data::ButtonAnimatorsData& ButtonAnimatorsData() { return RunState<Data::ButtonAnimatorsData>(); }

private:
    void OnCreate() override;
};

} // namespace Extensions::Ostrovane::Data
