/*
 * Builds, arms and moves what the ships have in common. Rebuild makes the body before the gun,
 * because the gun is added to a container that belongs to the body. The death and the win flight
 * are handed to components on the ship, which get the present body's data to work on.
 */
#include "game/battle/ship/base_player.h"

#include "engine/animation/tween.h"
#include "framework/components/rigidbody_2d_extensions.h"
#include "game/battle/guns/aimed_guns.h"
#include "game/battle/guns/launchers.h"
#include "game/battle/ship/player_effects.h"
#include "game/data/crystal_resources_data_manager.h"

namespace Shardvane::Scenes::GameScene {
namespace {

// Pointers to members let the table be constant, while the projectile and sprite themselves are
// read from the guns data when a gun is made.
struct GunKind {
    BaseGun& (*add)(Object& container);
    Template GunsData::*projectile;
    Sprite GunsData::*sprite;
};

template <class Gun>
BaseGun& AddGun(Object& container) {
    return container.Add<Gun>();
}

// Looked up by weapon, so the rows must keep the order of the enum's values.
constexpr EnumTable<TypeGun, GunKind> kGuns{{{
    {AddGun<GunPrimary>, &GunsData::pref_bullet, &GunsData::sprite_bullet_gun_blue},
    {AddGun<GunBullet>, &GunsData::pref_bullet, &GunsData::sprite_bullet_gun_purple},
    {AddGun<GunRocket>, &GunsData::pref_rocket, &GunsData::sprite_rocket_gun_purple},
    {AddGun<GunMortira>, &GunsData::pref_mortira, &GunsData::sprite_mortira_gun_purple},
    {AddGun<GunTesla>, &GunsData::pref_teslaBullet, &GunsData::sprite_tesla_gun_purple},
    {AddGun<GunTesla_O>, &GunsData::pref_teslaBullet_O, &GunsData::sprite_tesla_gun_orange},
    {AddGun<GunTesla_G>, &GunsData::pref_teslaBullet_G, &GunsData::sprite_tesla_gun_green},
    {AddGun<GunRail>, &GunsData::pref_rail, &GunsData::sprite_rail_gun_purple},
}}};

} // namespace

void BasePlayer::CreateBody() {
    if (_body) _body->Owner().DestroyNow();
    _body = Instantiate(_bodyTemplate, Owner()).Require<PlayerBodyData>();
}

void BasePlayer::CreateGun(Loading::TypeGun gunType) {
    const GunKind& kind = kGuns.At(gunType, "gunType");
    const GunsData& guns = CrystalResourcesDataManager::GunsData();
    // The earlier gun has to go first, or a change of weapon on the same body would leave two in
    // the container.
    if (Gun) Gun->RemoveNow();
    Gun = kind.add(*Body().gunContainer);
    Gun->Init(guns.*kind.projectile, guns.*kind.sprite);
}

void BasePlayer::StopFire() {
    if (Gun) Gun->ToggleShooting(false);
}

void BasePlayer::Rebuild(float x) {
    constexpr float kDepth = -5;

    Tween::KillAll(Owner()); // a win flight cut short
    Rigidbody2DExtensions::UnPause(RB());
    RB().SetType(BodyType::Kinematic); // nothing pushes a ship
    CreateBody();
    // The derived class names the weapon: PRIMARY for Player, the last one set for Bot.
    CreateGun(TypeGun());
    Owner().SetPosition({x, Constants::PLAYER_Y, kDepth});
}

void BasePlayer::SlideTo(float x, bool rightward) {
    // Compared before the move, since afterwards the two would be equal and the lean would not
    // play.
    const bool moves = x != Owner().Position().x;
    Owner().MoveTo({x, Owner().Position().y});
    if (moves) Body().animatorTrack->Play(rightward ? "moveR" : "moveL");
    Body().animatorBody->Play("Move");
}

void BasePlayer::Burst() {
    StopFire();
    Owner().Require<PlayerDieComponent>().Activate(Body());
}

void BasePlayer::FlyAway() { Owner().Require<PlayerWinFlyComponent>().Activate(Body()); }

} // namespace Shardvane::Scenes::GameScene
