/*
 * Runs the firing loop that the guns share, from the weapon's levels to timed volleys. Init copies
 * rate, lines and damage into fields that bonuses may change, and GenerateShot reads rate and
 * lines anew for each volley. Pausing and resuming the battle switch that routine off and on.
 */
#include "game/battle/guns/base_gun.h"

#include "framework/ui/game_scene_event_type.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Guns {
namespace {

Object& AddEmpty(Object& parent, std::string name) {
    Object& empty = Instantiate(Template::Require("Prefabs/Empty"), parent);
    empty.name = std::move(name);
    return empty;
}

} // namespace

BaseGun::Row::Row(Object& holder, std::string_view prefix, int count, float spacing, float height) : _spacing(spacing) {
    for (int index = 0; index < count; ++index) {
        _points.emplace_back(AddEmpty(holder, fmt::format("{}{}", prefix, index)))->local.position.y = height;
    }
    Centre(count);
}

void BaseGun::Row::Centre(int count) const {
    // Three points 2 apart begin at (1 - 3) * 2 / 2 = -2 and stand at -2, 0 and 2; a fourth beyond
    // the count goes to 4.
    float x = static_cast<float>(1 - count) * _spacing / 2;
    for (const auto& point : _points) point->local.position.x = std::exchange(x, x + _spacing);
}

void BaseGun::Init(Template bp, Sprite sprite) {
    Animator = Owner().GetInChildren<StateAnimator>();
    // The sprite is looked for under the first child, so the gun's object needs one.
    Renderer = Owner().Children().front()->GetInChildren<SpriteRenderer>();
    Renderer->sprite = sprite;
    RateFire = Weapon().RateFire();
    Lines = Weapon().Line;
    Damage = Weapon().Damage;
    BulletPrefab = bp;
}

void BaseGun::ToggleShooting(bool state) {
    // The old routine is stopped even when switching on, so repeated calls never leave two volleys
    // running side by side.
    _shooting.Stop();
    if (state) _shooting = StartRoutine(GenerateShot());
}

Object& BaseGun::AddHolder(std::string name) const { return AddEmpty(Owner(), std::move(name)); }

void BaseGun::PlaySound() const { SoundsManager::Instance()->PlayWeapon(CurrentTypeGun()); }

void BaseGun::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_CONTINUE, &BaseGun::Resume);
    ListenWhileEnabled(GameEventType::END_CREATE_BOSS, &BaseGun::Resume);
    ListenWhileEnabled(GameSceneEventType::BATTLE_STOP, &BaseGun::Pause);
}

Routine BaseGun::GenerateShot() {
    co_await EndOfFrame();
    while (true) {
        for (int line = 0; line < Lines; ++line) Fire(line);
        PlaySound();
        Animator->Play("DownShot");
        // A rate of 10 gives 2 seconds between volleys, 40 gives half a second. Slowing a rate of
        // 1 halves it to 0, which the lower bound turns into 20 seconds instead of a division by
        // zero.
        co_await Seconds(CLOCK_NUMERATOR / static_cast<float>(std::max(RateFire, 1)));
    }
}

// Once the win has begun, neither a continued battle nor a finished boss entrance starts the guns
// again.
void BaseGun::Resume() { ToggleShooting(BattleProperties::Status() != TypeGameplayStatus::WIN); }

} // namespace Shardvane::Scenes::GameScene::Guns
