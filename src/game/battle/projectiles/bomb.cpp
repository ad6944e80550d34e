#include "game/battle/projectiles/bomb.h"

#include "engine/core/random.h"
#include "game/data/constants.h"

namespace Shardvane::Scenes::GameScene::Bullets {
namespace {

struct Blast {
    Template prefPart;
    float radiusBoom = Constants::RADIUS_DAMAGE_MORTIRA;
};

} // namespace

void Bomb::SetDataForBonus(Template prefExpl, float radiusBoom) { RunState<Blast>() = {prefExpl, radiusBoom}; }

void Bomb::OnLaunch() {
    constexpr float kSidewaysForce = 32;

    Damage = DamageOf(TypeGun::MORTIRA);
    _touched = _oneFrameDetonator = false;
    Owner().tag.clear();
    cc2D->SetRadius(_shellRadius);

    // A push for one physics step. Upward it is what the step gives at full speed, so that slowed time throws a
    // shell just as high; sideways it is the present step's, so that slowed time throws it nearly straight up.
    const Vec2 force{Random::Float(-kSidewaysForce, kSidewaysForce),
                     Constants::FORCE_PUSH_BOMB +
                         Random::Float(-Constants::RAND_FORCE_PUSH, Constants::RAND_FORCE_PUSH)};
    rb2D->SetVelocity({});
    rb2D->AddImpulse({force.x * Time::StepLength(), force.y * Time::kDefaultStepLength});
}

void Bomb::OnStep() {
    if (!rb2D->Simulated()) return;
    if (_oneFrameDetonator) {
        Burst(RunState<Blast>().prefPart);
        Dispose();
    } else if (_touched) {
        Detonate(Constants::RADIUS_DAMAGE_MORTIRA);
    } else if (rb2D->Velocity().y < 0) {
        Detonate(RunState<Blast>().radiusBoom);
    }
}

void Bomb::Detonate(float radius) {
    _oneFrameDetonator = true;
    Owner().tag = BULLET;
    cc2D->SetRadius(radius);
    // Off and on again, so that it also enters the enemy that it is touching already.
    cc2D->Disable();
    cc2D->Enable();
}

} // namespace Shardvane::Scenes::GameScene::Bullets
