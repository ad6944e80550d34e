#include "game/bosses/base_boss_behaviour.h"

#include "framework/ui/game_scene_event_type.h"
#include "game/battle/ship/player.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/bosses/actions/death_actions.h"
#include "game/bosses/boss_has_hit_component.h"
#include "game/bosses/bosses.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Bosses {

using namespace Boss::Components;
using namespace Trees;

// The blackboard hears of its changes on the shared clock, so that they reach the conditions at the next frame even
// while the boss's own clock stands still.
BaseBossBehaviour::BaseBossBehaviour() : _blackboard(std::make_unique<Trees::Blackboard>()) {}

// The tree goes first: its nodes watch the blackboard.
BaseBossBehaviour::~BaseBossBehaviour() { _behaviour = {}; }

BaseGameObjectCollection& BaseBossBehaviour::Storage() const { return BattleProperties::CrystalsPrimary(); }

void BaseBossBehaviour::SetDamage(int damage) {
    if (auto* hit = Owner().Get<BossHasHitComponent>()) hit->SetDamage(damage);
}

void BaseBossBehaviour::Die() {
    if (SoundsManager::Instance()) SoundsManager::Play(&SoundsManager::crystalExplotion);
    TypeGameplayStatus& status = BattleProperties::Status();
    if (status == TypeGameplayStatus::DEFEAT) {
        // The lost battle leaves it as it is. Only one whose hit points have run out, which has lost its trigger with
        // them, dies once the player goes on: else nothing could ever kill it, and the level could not be won.
        const auto* hits = Owner().Get<BossHasHitComponent>();
        if (hits && hits->IsKilled()) _isDeathPending = true;
        return;
    }
    _isDeathPending = false;
    if (Blackboard().Get<bool>(IS_DEATH)) return;
    // The level is won from here on: a stone left over can no longer kill the ship.
    if (EndsTheLevel() && status == TypeGameplayStatus::NEW) status = TypeGameplayStatus::WIN;
    Blackboard().Set(IS_DEATH, true);
}

void BaseBossBehaviour::StopBehaviorTree() {
    if (_behaviour.IsActive()) _behaviour.Stop();
}

void BaseBossBehaviour::StartBehaviorTree() {
    if (!_behaviour.IsActive()) _behaviour.Start();
}

int BaseBossBehaviour::Level() { return WithProperties::Common().Level; }

NodePtr BaseBossBehaviour::Emit(std::string_view event) {
    return Action([event = std::string(event)] { EventManager::EmitEvent(event); });
}

NodePtr BaseBossBehaviour::PlaceAt(Vec3 position) {
    return Action([this, position] { Owner().SetPosition(position); });
}

NodePtr BaseBossBehaviour::DisposeBoss() {
    return Action([this] { Dispose(); });
}

NodePtr BaseBossBehaviour::Nothing() {
    return Action([] {});
}

namespace {

/// "BATTLE_COINS_COLLECTED", unless the ship is flying off already.
NodePtr SendShipOff() {
    return Action([] {
        const Handle<Player> player = Player::Instance();
        if (!player || !player->HasBody()) return;
        const PlayerBodyData& ship = player->Body();
        if (!ship.flying && !ship.flied) EventManager::EmitEvent(GameSceneEventType::BATTLE_COINS_COLLECTED);
    });
}

} // namespace

NodePtr BaseBossBehaviour::DeathTail(Tail tail) {
    if (!tail.burst) tail.burst = Do<DestroyExplodeComponent>(TypeCrystalExplode::BLUE, 10);
    // The battle's win sequence sends the ship off once the coins are in, and the tail a second later only when it
    // has not, so that the ship flies once.
    return Sequence(Set(IS_CREATE, false), Emit(GameEventType::DESTROY_BOSS), std::move(tail.swell), Do<CreateCoins>(),
                    std::move(tail.burst), Do<HideBossBodyComponent>(), Emit(GameSceneEventType::BATTLE_BEGIN_WIN),
                    Do<MagnetBossComponent>(), WaitFor(1), SendShipOff(), Set(IS_COINS_COLLECTED, true),
                    When(IS_COINS_COLLECTED, true, Stops::Both, Do<PlayerFlyBossComponent>()),
                    When(IS_FLIED, true, Stops::Both,
                         Sequence(Emit(GameSceneEventType::BATTLE_WIN_COINS), std::move(tail.lastSteps), DisposeBoss(),
                                  WaitUntilStopped())));
}

NodePtr BaseBossBehaviour::EndSatellites(const std::vector<std::string_view>& keys) {
    const auto each = [this, keys](auto action) {
        return Action([this, keys, action] {
            for (const std::string_view key : keys) {
                if (const auto satellite = Blackboard().Get<Handle<BossSatellite>>(key)) action(*satellite);
            }
        });
    };
    return Sequence(each([](BossSatellite& satellite) {
                        satellite.Blackboard().Set(IS_CREATE, false);
                        satellite.Blackboard().Set(IS_DEATH, true);
                    }),
                    WaitFor(0.2f), each([](BossSatellite& satellite) { satellite.Dispose(); }));
}

void BaseBossBehaviour::OnStart() {
    // Every boss begins alive and not yet created; each adds what its own tree reads.
    Blackboard().Set(IS_DEATH, false);
    Blackboard().Set(IS_CREATE, false);
    ConfigureBlackboard();
    _behaviour = Root(Blackboard(), _clock,
                      WithService(
                          TIMER_UPDATE_BLACKBOARDS, [this] { UpdateBlackboards(); }, Build()));
    _behaviour.Start();
}

void BaseBossBehaviour::OnFrame() {
    if (!_isRunning) return;
    if (_isDeathPending && BattleProperties::Status() != TypeGameplayStatus::DEFEAT) Die();
    _clock.Advance(Time::Delta());
}

} // namespace Shardvane::Scenes::GameScene::Bosses
