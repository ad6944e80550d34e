/*
 * Three parts that work on the hit points kept by `HasHitComponent`, which each of them requires
 * on its own crystal at start. One moves points from a touched crystal to its own, one turns
 * damage into a smaller scale, and one runs a routine that restores lost points.
 */
#include "game/crystals/hits/hit_point_components.h"

#include "game/crystals/galo_color.h"
#include "game/data/battle_properties.h"
#include "game/data/contacts.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {
namespace {

/// Seconds that the funnel plays before the hit points come back.
constexpr float kGathering = 2;

} // namespace

void CannibalComponent::OnStart() {
    // Counts as a theft, so the first real one comes a full interval after the start.
    _timeLastSteel = Calendar::LocalNow();
    _murder = Owner().Require<HasHitComponent>();
}

void CannibalComponent::OnTriggerStay(Collider& other) {
    // Contacts go on behind a screen, but the battle does not.
    if (other.Tag() != Tags::STONE || !_murder || _murder->IsDead() || IsBattleStopped()) return;
    const DateTime now = Calendar::LocalNow();
    if (now - _timeLastSteel < DEFAULT_TIME_BETWEEN_STEAL) return;
    auto* victim = other.Owner().Get<HasHitComponent>();
    if (!victim || victim->IsDead() || victim == _murder.Get()) return;

    victim->SetDamage(_damage);
    _murder->AddHP(_damage);
    // The victim's loss is already off the level's count, so the gain is added here. A victim with
    // 2 points, robbed of 5, takes 2 off and the thief puts 5 on, as the field itself changes.
    BattleProperties::LeftHP() += _damage;
    _timeLastSteel = now;
}

void LoosingSizeComponent::OnStart() {
    SetupGalo(GaloColor::ORANGE);
    auto& hit = Owner().Require<HasHitComponent>();
    const float width = Owner().local.scale.x;
    _minScale = std::max(MIN_SCALE, width / 2);
    // A width of 2 with 10 hit points may shrink to 1, by 0.1 a point, so the least size is
    // reached as the starting points run out.
    _step = (width - _minScale) / static_cast<float>(hit.StartHP());
    hit.OnDamage.Connect(*this, &LoosingSizeComponent::OnDamage);
}

void LoosingSizeComponent::OnDamage(int damage) {
    Vec3& scale = Owner().local.scale;
    const float shrunk = std::max(scale.x - _step * static_cast<float>(std::max(damage, 0)), _minScale);
    // Must come before `scale.x` is overwritten, as the ratio needs the old width.
    scale.y *= shrunk / scale.x;
    scale.x = shrunk;
}

void HasRegenComponent::New() {
    // Without this, a second call would leave two healing loops running.
    _healing.Stop();
    _healing = StartUntilDisposed(Heal());
}

void HasRegenComponent::OnStart() {
    SetupGalo(GaloColor::GREEN);
    _hasHit = Owner().Require<HasHitComponent>();
    if (const Template funnel = Template::Load(prefPart)) {
        Object& effect = Instantiate(funnel, Owner().Position(), &Owner());
        effect.SetScale(0.5f);
        if (auto* particles = effect.Get<ParticleSystem>()) _collapsePS = *particles;
    }
    New();
}

Routine HasRegenComponent::Heal() {
    co_await Seconds(_timer);
    while (_hasHit && !_hasHit->IsDead()) {
        if (_hasHit->HP() >= _hasHit->StartHP()) {
            co_await Seconds(kGathering);
            continue;
        }
        if (_collapsePS) _collapsePS->Play();
        co_await Seconds(kGathering);
        // It may have died, or been hurt again, while the funnel played.
        if (!_hasHit || _hasHit->IsDead()) co_return;
        // Worked out after the wait: from 8 of 10 points, a regen of 5 restores only 2.
        const int restored = std::min(_sizeregen, _hasHit->StartHP() - _hasHit->HP());
        if (restored > 0) {
            _hasHit->AddHP(restored);
            EventManager::EmitEvent(GameEventType::SPAWN_OR_ADD_LIFE_CRYSTAL, restored);
        }
        // The funnel's time is part of the cycle: a timer of 5 waits 2 and then 3 seconds. Below 2
        // the funnel alone sets the pace.
        co_await Seconds(std::max(_timer - kGathering, 0.0f));
    }
}

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
