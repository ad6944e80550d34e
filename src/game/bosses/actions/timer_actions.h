#pragma once

#include "game/bosses/actions/base_component.h"

/// The start and the end of a boss's entrance: the screen counts down the time that it is expected to take, and the
/// guns open fire at its end.
namespace Shardvane::Scenes::GameScene::Boss::Components {

class BeginTimer final : public BossAction {
public:
    static constexpr std::string_view TIMER_START = "TIMER_START";

    using BaseComponent::BaseComponent;

private:
    Result Step(bool cancelled) override;
    Result Tick() override { return Step(false); }
};

class EndTimer final : public BossAction {
public:
    static constexpr std::string_view TIMER_END = "TIMER_END";

    using BaseComponent::BaseComponent;

private:
    Result Step(bool cancelled) override;
    Result Tick() override { return Step(false); }
};

} // namespace Shardvane::Scenes::GameScene::Boss::Components
