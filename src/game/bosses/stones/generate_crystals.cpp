/*
 * Throws a boss's stones. The actions differ in how many hit points a stone gets and when one is
 * thrown; all go through Throw, which fixes size and speed, and CreateCrystal, which makes the
 * stone from the template looked up once in the constructor.
 */
#include "game/bosses/stones/generate_crystals.h"

#include "engine/core/random.h"
#include "game/bosses/stones/stone_boss.h"

namespace Shardvane::Scenes::GameScene::Boss {

BaseGenerateCrystalsComponent::BaseGenerateCrystalsComponent(BaseBossBehaviour& root)
    : BaseComponent(root), _stone(Template::Require(prefStone)) {
    constexpr float kDefault = 5;
    BlackboardEnsureKey(CREATE_STONE_HP, kDefault);
}

void BaseGenerateCrystalsComponent::CreateCrystal(int hp, float scaleDiviade, float velocityMinX, float velocityMaxX,
                                                  float velocityY) {
    const Object& thrower = Transform();
    const Vec3 from{thrower.Position().x, thrower.Position().y, Random::Float(0, 1)};
    constexpr int kGeneration = 2;
    const Vec2 velocity{Random::Float(velocityMinX, velocityMaxX), velocityY};
    // The size follows the thrower's scale at this moment: a boss of scale 1 with a divisor of 2
    // throws a stone of scale 0.5.
    Instantiate(_stone, from)
        .Require<StoneBoss>()
        .SetHpScaleVelocity(hp, thrower.local.scale.x / scaleDiviade, velocity, kGeneration);
}

void BaseGenerateCrystalsComponent::Throw(int hp) {
    constexpr float kHalf = 2;
    constexpr float kAside = 2;
    constexpr float kUp = 4;
    // Sideways speed is drawn between -2 and 2, upward speed is fixed at 4.
    CreateCrystal(hp, kHalf, -kAside, kAside, kUp);
}

} // namespace Shardvane::Scenes::GameScene::Boss

namespace Shardvane::Scenes::GameScene::Boss::Components {

Result GenerateCrystalsComponent::Tick() {
    Throw(_hpFunc(Board()));
    return Result::Success;
}

Result GenerateCrystalsOneHitComponent::Tick() {
    Throw(1);
    return Result::Success;
}

GenerateTimeCrystalComponent::GenerateTimeCrystalComponent(BaseBossBehaviour& root)
    : BaseGenerateCrystalsComponent(root) {
    BlackboardEnsureKey(CREATE_STONE, 1.0f);
}

Result GenerateTimeCrystalComponent::Tick() {
    constexpr int kShare = 20;
    // No throw still counts as success, so the sequence goes on to its wait.
    if (Board().Get<float>(CREATE_STONE) > 0) return Result::Success;
    // Whole-number division: 75 hit points give a stone of 3.
    Throw(Board().Get<int>(HP) / kShare);
    return Result::Success;
}

} // namespace Shardvane::Scenes::GameScene::Boss::Components
