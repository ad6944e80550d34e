#pragma once

#include "game/bosses/actions/base_component.h"

#include <functional>

namespace Shardvane::Scenes::GameScene::Boss {

using Components::BaseBossBehaviour;
using Components::Result;

/// The base of the actions that throw a stone: half the thrower's size, upward at 4 units a second, a little aside.
class BaseGenerateCrystalsComponent : public Components::BossAction {
public:
    static constexpr std::string_view CREATE_STONE_HP = "createStone";
    static constexpr std::string_view prefStone = "Prefabs/Boss/StoneBoss";

    explicit BaseGenerateCrystalsComponent(BaseBossBehaviour& root);

    /// Throws one stone from the boss or satellite that acts.
    virtual void CreateCrystal(int hp, float scaleDiviade, float velocityMinX, float velocityMaxX, float velocityY);

protected:
    /// One stone of so many hit points.
    void Throw(int hp);
    /// The base itself throws nothing.
    Result Tick() override { return Result::Success; }

private:
    Template _stone;
};

} // namespace Shardvane::Scenes::GameScene::Boss

namespace Shardvane::Scenes::GameScene::Boss::Components {

/// A stone whose hit points the boss's blackboard decides.
class GenerateCrystalsComponent final : public BaseGenerateCrystalsComponent {
public:
    using HpFunction = std::function<int(const Engine::Trees::Blackboard&)>;

    GenerateCrystalsComponent(BaseBossBehaviour& root, HpFunction hpFunc)
        : BaseGenerateCrystalsComponent(root), _hpFunc(std::move(hpFunc)) {}

private:
    Result Tick() override;

    const HpFunction _hpFunc;
};

/// A stone that one shot breaks.
class GenerateCrystalsOneHitComponent final : public BaseGenerateCrystalsComponent {
public:
    using BaseGenerateCrystalsComponent::BaseGenerateCrystalsComponent;

private:
    Result Tick() override;
};

/// A stone of a twentieth of the boss's hit points, when "createStone" has run out.
class GenerateTimeCrystalComponent final : public BaseGenerateCrystalsComponent {
public:
    static constexpr std::string_view HP = "HP";
    static constexpr std::string_view CREATE_STONE = "createStone";

    explicit GenerateTimeCrystalComponent(BaseBossBehaviour& root);

private:
    Result Tick() override;
};

} // namespace Shardvane::Scenes::GameScene::Boss::Components
