/*
 * Plays out a dying boss: coins, explosions, a hidden body, two waits, and two changes of scale.
 * One-shot steps succeed in a single call, while the waits and scale changes return `Running` and
 * are called again. The coins must be scattered before the wait for them, or an empty field would
 * end that wait at once.
 */
#include "game/bosses/actions/death_actions.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/battle/ship/player.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/bosses/pieces.h"
#include "game/crystals/drops/coins_factory.h"
#include "game/data/battle_properties.h"
#include "game/data/damagable.h"

namespace Shardvane::Scenes::GameScene::Boss::Components {

Result CreateCoins::Tick() {
    constexpr int kFewest = 15;
    constexpr int kBound = 19; // never reached
    const int count = Random::Int(kFewest, kBound);
    for (int coin = 0; coin < count; ++coin) CoinsFactory::CreateRandom(Transform());
    return Result::Success;
}

Result DestroyExplodeComponent::Tick() {
    constexpr float kSpread = 2;
    const Template explosion = ParticlesManager::Instance()->Explodes[_explodeType];
    for (int effect = 0; effect < _count; ++effect) {
        // Each effect lands up to 2 units from the boss on x and on y, at the boss's own depth.
        const Vec3 offset{Random::Float(-kSpread, kSpread), Random::Float(-kSpread, kSpread), 0};
        Instantiate(explosion, Transform().Position() + offset);
    }
    BattleProperties::CrystalsChildren().Active().ForEach<IDamagable>(&IDamagable::Die);
    return Result::Success;
}

Result HideBossBodyComponent::Tick() {
    if (SoundsManager::Instance()) SoundsManager::Instance()->BossDie();
    if (auto* trigger = Transform().Get<CircleCollider>()) trigger->Disable();
    // Only the picture is switched off; the boss's object stays, as later steps of the tail still
    // use it.
    if (Object* body = Root().RootImage()) body->SetActive(false);
    return Result::Success;
}

Result MagnetBossComponent::Tick() { return Done(BattleProperties::Coins().Empty()); }

Result PlayerFlyBossComponent::Tick() {
    const Handle<Player> player = Player::Instance();
    // A missing ship or body counts as not flown yet, so the wait goes on.
    if (!player || !player->HasBody() || !player->Body().flied) return Result::Running;
    Board().Set(BaseBossBehaviour::IS_FLIED, true);
    return Result::Success;
}

Result DestroyToScale::Tick() {
    constexpr float kLargest = 3;
    Object& boss = Transform();
    // From scale 1 this takes about 250 frames at 0.004 each; the next call jumps from about 2
    // straight to 3.
    if (boss.local.scale.z < 2) {
        boss.local.scale += v3Grown;
        return Result::Running;
    }
    boss.SetScale(kLargest);
    return Result::Success;
}

DisappearingPieceComponent::DisappearingPieceComponent(BaseBossBehaviour& root)
    : BaseComponent(root), _piece(Template::Require(prefPieceBoss)), _salute(Template::Require(prefDestroySalute)) {}

Result DisappearingPieceComponent::Tick() {
    constexpr float kReach = 10;
    Object& boss = Transform();
    // One piece leaves per frame: from scale 1, at 0.002 a frame, that makes about 500.
    if (boss.local.scale.x > 0) {
        boss.local.scale -= Vec3(GROW_SPEED);
        const Vec3 target{Random::Float(-kReach, kReach), Random::Float(-kReach, kReach), 0};
        Instantiate(_piece, boss.Position()).Add<OnMoveTargetAndDestroy>().SetTarget(target);
        return Result::Running;
    }
    // The last subtraction can leave the scale slightly below zero.
    boss.SetScale(0);
    Instantiate(_salute, boss.Position());
    return Result::Success;
}

} // namespace Shardvane::Scenes::GameScene::Boss::Components
