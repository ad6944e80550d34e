/*
 * Gives the game's events their names as compile-time text, so that the code that emits an event
 * and the code that listens for it share one spelling. What an event carries is not checked here:
 * it is stated only in the comments, and both sides have to keep to it. Most names are constants,
 * while those that depend on a gun or an upgrade are built at run time by the functions ending in
 * BY. The bonus names are also gathered in a table, from which code holding a TypeBonus and a
 * phase index can take the right name without a switch.
 */
#pragma once

#include "game/data/enum_table.h"
#include "game/data/vocabulary.h"

#include <string>
#include <string_view>

namespace Shardvane::Scenes {

/// The names of the game's events. They carry nothing unless a comment says so.
/// The flow of screens and levels is in `GameSceneEventType`.
struct GameEventType {
    using Name = std::string_view;

    // The battle

    static constexpr Name BATTLE_START_CRYSTAL_LEVEL = "BATTLE_START_CRYSTAL_LEVEL";
    // This name and the one above mirror the two values of TypeBattle.
    static constexpr Name BATTLE_START_BOSS_LEVEL = "BATTLE_START_BOSS_LEVEL";
    static constexpr Name REDRAW_SLIDER_PROGRESS = "REDRAW_SLIDER_PROGRESS";
    /// With the hit points added to the level, an `int`.
    static constexpr Name SPAWN_OR_ADD_LIFE_CRYSTAL = "REGEN_CRYSTAL";
    /// With the `TypeBonus`.
    static constexpr Name CATCH_BONUS = "CATCH_BONUS";
    // Carries nothing, unlike the two names above it, so their notes on the payload do not reach
    // down to here.
    static constexpr Name BATTLE_FLY = "BATTLE_FLY";
    static constexpr Name COINS_MAGNET = "COINS_MAGNET";
    static constexpr Name CHANGED_EARNED_COINS = "CHANGED_EARNED_COINS";
    // Emitted by GameProperties::SetCoins after the new balance is stored, so a listener that
    // reads Coins() gets the new amount. It is emitted on every call, even when the balance comes
    // out the same.
    static constexpr Name CHANGED_GAME_COINS = "CHANGED_GAME_COINS";
    static constexpr Name GAME_VERIFY_BONUSES_DONE = "GAME_VERIFY_BONUSES_DONE";
    static constexpr Name CRYSTAL_ON_SCREEN = "CRYSTAL_ON_SCREEN";
    static constexpr Name CRYSTAL_PARTICLES_ENABLE = "CRYSTAL_PARTICLES_ENABLE";
    static constexpr Name CRYSTAL_PARTICLES_DISABLE = "CRYSTAL_PARTICLES_DISABLE";
    /// With a `DataExplosive`.
    static constexpr Name EXPLOSIVE_CRYSTAL = "EXPLOSIVE_CRYSTAL";
    static constexpr Name SET_ONE_HIT_ALL_STONE = "SET_ONE_HIT_ALL_STONE";
    static constexpr Name START_BATTLE = "START_BATTLE";

    // Bosses

    /// With the milliseconds that the entrance is expected to take, an `int`.
    static constexpr Name BEGIN_CREATE_BOSS = "BEGIN_CREATE_BOSS";
    // Carries nothing. The expected duration goes out with BEGIN_CREATE_BOSS as an int and the
    // measured one with BATTLE_BOSS_CREATED_IN_MS as a double, so the two need listeners with
    // different parameter types.
    static constexpr Name END_CREATE_BOSS = "END_CREATE_BOSS";
    static constexpr Name END_BOSS_TIMER = "END_BOSS_TIMER";
    /// With the milliseconds that it took, a `double`.
    static constexpr Name BATTLE_BOSS_CREATED_IN_MS = "BATTLE_BOSS_CREATED_IN_MS";
    static constexpr Name DESTROY_BOSS = "DESTROY_BOSS";
    static constexpr Name DESTROY_SATELLITE = "DESTROY_SATELLITE";

    // The tutorial. The first three carry a step's screen name.

    static constexpr Name GUIDE_ENABLED = "GUIDE_ENABLED";
    static constexpr Name GUIDE_DISABLED = "GUIDE_DISABLED";
    static constexpr Name GUIDE_NEXT = "GUIDE_NEXT";
    // From here to the end of the group nothing is carried, so a listener cannot tell from the
    // event which step it concerns.
    static constexpr Name GUIDE_CLOSE = "GUIDE_CLOSE";
    static constexpr Name GUIDE_CHOOSE_NEXT = "GUIDE_CHOOSE_NEXT";
    static constexpr Name GUIDE_SLOW_MOTION_ON_CLOSE = "GUIDE_SLOW_MOTION_ON_CLOSE";

    // The garage and the rewards

    static constexpr Name GARAGE_BUY_UPGRADE = "BUY_UPGRADE";
    // The text matches the identifier here, but not for GARAGE_BUY_UPGRADE above, whose text is
    // "BUY_UPGRADE". Refer to the constants, since a literal guessed from the identifier would
    // miss that event.
    static constexpr Name GARAGE_BUY_CONTAINER_UPGRADE = "GARAGE_BUY_CONTAINER_UPGRADE";
    // The text has a double underscore before CLOSE. This is a different event from
    // GARAGE_CLOSE_NOTIFICATION below, which belongs to the carousel and carries a gun.
    static constexpr Name GARAGE_NEW_WEAPON_CLOSE_NOTIFICATION = "GARAGE_NEW_WEAPON__CLOSE_NOTIFICATION";
    static constexpr Name VICTORY_X2_BUTTON_SUCCESS = "VICTORY_X2_BUTTON_SUCCESS";
    static constexpr Name IAP_SUCCESS_BUY_COINS = "IAP_SUCCESS_BUY_COINS";
    static constexpr Name IAP_AD_WAITING = "IAP_AD_WAITING";
    static constexpr Name IAP_AD_WAITING_DONE = "IAP_AD_WAITING_DONE";
    // Returns an owning string, not a Name: keep the result alive for as long as a view of it is
    // used, because a Name made from the temporary would dangle.
    static std::string GARAGE_BUY_UPGRADE_BY(TypeGun typeGun, TypeUpgrade typeUpgrade);
    // A gun is asked for whatever the upgrade, even for COINS and OFF_COINS, which improve the
    // ship and not a weapon.
    static std::string GARAGE_CLICK_BUY_UPGRADE_BY(TypeGun typeGun, TypeUpgrade typeUpgrade);

    // The garage's carousel. Each carries a `TypeGun`.

    static constexpr Name GARAGE_WEAPON_NEW = "GARAGE_WEAPON_NEW";
    static constexpr Name GARAGE_WEAPON_CHOOSE = "GARAGE_WEAPON_CHOOSE";
    static constexpr Name GARAGE_WEAPON_BEFORE_CHANGED = "GARAGE_WEAPON_BEFORE_CHANGED";
    static constexpr Name GARAGE_WEAPON_CHANGED = "GARAGE_WEAPON_CHANGED";
    static constexpr Name GARAGE_WEAPON_AFTER_CHANGED = "GARAGE_WEAPON_AFTER_CHANGED";
    static constexpr Name GARAGE_WEAPON_GUIDE_BEGIN = "GARAGE_WEAPON_GUIDE_BEGIN";
    static constexpr Name GARAGE_WEAPON_GUIDE_END = "GARAGE_WEAPON_GUIDE_END";
    static constexpr Name GARAGE_CLOSE_NOTIFICATION = "GARAGE_CLOSE_NOTIFICATION";
    // Takes the gun as a part of the name, where the constants above send it as the payload: a
    // listener to one of those hears of every gun, a listener to this name of the one it asked
    // for.
    static std::string GARAGE_GUIDE_BUTTON_BY(TypeGun typeGun);

    // The phases of the bonus effects. Progress carries the share of the time that is left, a `float`.

    static constexpr Name BONUS_BEGIN_AMAGNET = "BONUS_BEGIN_AMAGNET";
    // The begin, end and progress groups each hold one name for each TypeBonus value, in the order
    // of the enum. A new bonus needs a name in all three groups and a row in BONUSES.
    static constexpr Name BONUS_BEGIN_MAGNET = "BONUS_BEGIN_MAGNET";
    static constexpr Name BONUS_BEGIN_HIT_TO_COINS = "BONUS_BEGIN_HIT_TO_COINS";
    static constexpr Name BONUS_BEGIN_ONE_HIT_STONE = "BONUS_BEGIN_ONE_HIT_STONE";
    static constexpr Name BONUS_BEGIN_SHIELD = "BONUS_BEGIN_SHIELD";
    static constexpr Name BONUS_BEGIN_BULLET_SPRAY = "BONUS_BEGIN_BULLET_SPRAY";
    static constexpr Name BONUS_BEGIN_FAST_SPEED_RATE = "BONUS_BEGIN_FAST_SPEED_RATE";
    static constexpr Name BONUS_BEGIN_SUPPORT = "BONUS_BEGIN_SUPPORT";
    static constexpr Name BONUS_BEGIN_LIGHTING = "BONUS_BEGIN_LIGHTING";
    static constexpr Name BONUS_BEGIN_BOMB = "BONUS_BEGIN_BOMB";
    static constexpr Name BONUS_BEGIN_SLOW_SPEED = "BONUS_BEGIN_SLOW_SPEED";
    static constexpr Name BONUS_BEGIN_SLOW_SPEED_RATE = "BONUS_BEGIN_SLOW_SPEED_RATE";
    static constexpr Name BONUS_BEGIN_BIG_MODELS = "BONUS_BEGIN_BIG_MODELS";
    static constexpr Name BONUS_BEGIN_FREEZING = "BONUS_BEGIN_FREEZING";
    static constexpr Name BONUS_BEGIN_DOUBLE_SUPPORT = "BONUS_BEGIN_DOUBLE_SUPPORT";

    // The enumerator is A_MAGNET but the events say AMAGNET, so joining a prefix to the
    // enumerator's name would not give this text. Take the name from BONUSES instead.
    static constexpr Name BONUS_END_AMAGNET = "BONUS_END_AMAGNET";
    static constexpr Name BONUS_END_MAGNET = "BONUS_END_MAGNET";
    static constexpr Name BONUS_END_HIT_TO_COINS = "BONUS_END_HIT_TO_COINS";
    static constexpr Name BONUS_END_ONE_HIT_STONE = "BONUS_END_ONE_HIT_STONE";
    static constexpr Name BONUS_END_SHIELD = "BONUS_END_SHIELD";
    static constexpr Name BONUS_END_BULLET_SPRAY = "BONUS_END_BULLET_SPRAY";
    static constexpr Name BONUS_END_FAST_SPEED_RATE = "BONUS_END_FAST_SPEED_RATE";
    static constexpr Name BONUS_END_SUPPORT = "BONUS_END_SUPPORT";
    static constexpr Name BONUS_END_LIGHTING = "BONUS_END_LIGHTING";
    static constexpr Name BONUS_END_BOMB = "BONUS_END_BOMB";
    static constexpr Name BONUS_END_SLOW_SPEED = "BONUS_END_SLOW_SPEED";
    static constexpr Name BONUS_END_SLOW_SPEED_RATE = "BONUS_END_SLOW_SPEED_RATE";
    static constexpr Name BONUS_END_BIG_MODELS = "BONUS_END_BIG_MODELS";
    static constexpr Name BONUS_END_FREEZING = "BONUS_END_FREEZING";
    static constexpr Name BONUS_END_DOUBLE_SUPPORT = "BONUS_END_DOUBLE_SUPPORT";

    // Unlike the begin and end names, these come with a float, so one listener function without a
    // parameter cannot serve all three phases.
    static constexpr Name BONUS_PROGRESS_AMAGNET = "BONUS_PROGRESS_AMAGNET";
    static constexpr Name BONUS_PROGRESS_MAGNET = "BONUS_PROGRESS_MAGNET";
    static constexpr Name BONUS_PROGRESS_HIT_TO_COINS = "BONUS_PROGRESS_HIT_TO_COINS";
    static constexpr Name BONUS_PROGRESS_ONE_HIT_STONE = "BONUS_PROGRESS_ONE_HIT_STONE";
    static constexpr Name BONUS_PROGRESS_SHIELD = "BONUS_PROGRESS_SHIELD";
    static constexpr Name BONUS_PROGRESS_BULLET_SPRAY = "BONUS_PROGRESS_BULLET_SPRAY";
    static constexpr Name BONUS_PROGRESS_FAST_SPEED_RATE = "BONUS_PROGRESS_FAST_SPEED_RATE";
    static constexpr Name BONUS_PROGRESS_SUPPORT = "BONUS_PROGRESS_SUPPORT";
    static constexpr Name BONUS_PROGRESS_LIGHTING = "BONUS_PROGRESS_LIGHTING";
    static constexpr Name BONUS_PROGRESS_BOMB = "BONUS_PROGRESS_BOMB";
    static constexpr Name BONUS_PROGRESS_SLOW_SPEED = "BONUS_PROGRESS_SLOW_SPEED";
    static constexpr Name BONUS_PROGRESS_SLOW_SPEED_RATE = "BONUS_PROGRESS_SLOW_SPEED_RATE";
    static constexpr Name BONUS_PROGRESS_BIG_MODELS = "BONUS_PROGRESS_BIG_MODELS";
    static constexpr Name BONUS_PROGRESS_FREEZING = "BONUS_PROGRESS_FREEZING";
    static constexpr Name BONUS_PROGRESS_DOUBLE_SUPPORT = "BONUS_PROGRESS_DOUBLE_SUPPORT";

    // These three indexes are the columns of BONUSES. They have to change together with the order
    // of the names inside its rows, or a begin would be announced as another phase.
    static constexpr int BONUS_BEGIN_INDEX = 0;
    static constexpr int BONUS_END_INDEX = 1;
    static constexpr int BONUS_PROGRESS_INDEX = 2;
    // The rows carry no key, so their position alone ties them to a bonus, and they must stay in
    // the order of TypeBonus. For example SHIELD has the value 4 and takes the fifth row, where
    // BONUS_PROGRESS_INDEX, 2, picks "BONUS_PROGRESS_SHIELD". Two swapped rows would still compile
    // and would announce the wrong bonus.
    static constexpr EnumTable<TypeBonus, std::array<Name, 3>> BONUSES{{{
        {BONUS_BEGIN_AMAGNET, BONUS_END_AMAGNET, BONUS_PROGRESS_AMAGNET},
        {BONUS_BEGIN_MAGNET, BONUS_END_MAGNET, BONUS_PROGRESS_MAGNET},
        {BONUS_BEGIN_HIT_TO_COINS, BONUS_END_HIT_TO_COINS, BONUS_PROGRESS_HIT_TO_COINS},
        {BONUS_BEGIN_ONE_HIT_STONE, BONUS_END_ONE_HIT_STONE, BONUS_PROGRESS_ONE_HIT_STONE},
        {BONUS_BEGIN_SHIELD, BONUS_END_SHIELD, BONUS_PROGRESS_SHIELD},
        {BONUS_BEGIN_BULLET_SPRAY, BONUS_END_BULLET_SPRAY, BONUS_PROGRESS_BULLET_SPRAY},
        {BONUS_BEGIN_FAST_SPEED_RATE, BONUS_END_FAST_SPEED_RATE, BONUS_PROGRESS_FAST_SPEED_RATE},
        {BONUS_BEGIN_SUPPORT, BONUS_END_SUPPORT, BONUS_PROGRESS_SUPPORT},
        {BONUS_BEGIN_LIGHTING, BONUS_END_LIGHTING, BONUS_PROGRESS_LIGHTING},
        {BONUS_BEGIN_BOMB, BONUS_END_BOMB, BONUS_PROGRESS_BOMB},
        {BONUS_BEGIN_SLOW_SPEED, BONUS_END_SLOW_SPEED, BONUS_PROGRESS_SLOW_SPEED},
        {BONUS_BEGIN_SLOW_SPEED_RATE, BONUS_END_SLOW_SPEED_RATE, BONUS_PROGRESS_SLOW_SPEED_RATE},
        {BONUS_BEGIN_BIG_MODELS, BONUS_END_BIG_MODELS, BONUS_PROGRESS_BIG_MODELS},
        {BONUS_BEGIN_FREEZING, BONUS_END_FREEZING, BONUS_PROGRESS_FREEZING},
        {BONUS_BEGIN_DOUBLE_SUPPORT, BONUS_END_DOUBLE_SUPPORT, BONUS_PROGRESS_DOUBLE_SUPPORT},
    }}};
};

} // namespace Shardvane::Scenes
