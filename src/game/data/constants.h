#pragma once

#include "game/data/enum_table.h"
#include "game/data/vocabulary.h"

#include <string_view>

namespace Shardvane::Scenes::Loading {

/// The game's tuning. Lengths are world units and times are seconds.
struct Constants {
    static constexpr float PLAYER_Y = -3.5f;
    /// In one physics step.
    static constexpr float SPEED_PLAYER_X = 0.22f;
    /// How much the time scale falls in one physics step while the finger is lifted.
    static constexpr float DELTA_TIME_FADE_FINGER_CHECK = 0.02f;

    static constexpr float SPEED_BULLET = 16;
    static constexpr float SPEED_ROCKET = 10;
    static constexpr float COEFF_DAMAGE_BULLET = 1;
    static constexpr float COEFF_DAMAGE_ROCKET = 5;
    static constexpr float COEFF_DAMAGE_MORTIRA = 3;
    static constexpr float COEFF_DAMAGE_TESLA = 2;
    static constexpr float COEFF_DAMAGE_RAIL = 10;
    /// A weapon fires this many times more slowly than its rate level says.
    static constexpr EnumTable<TypeGun, float> COEFF_DAMAGE{
        {COEFF_DAMAGE_BULLET, COEFF_DAMAGE_BULLET, COEFF_DAMAGE_ROCKET, COEFF_DAMAGE_MORTIRA, COEFF_DAMAGE_TESLA,
         COEFF_DAMAGE_TESLA, COEFF_DAMAGE_TESLA, COEFF_DAMAGE_RAIL}};
    static constexpr float RADIUS_DAMAGE_MORTIRA = 2;
    static constexpr float FORCE_PUSH_BOMB = 500;
    static constexpr float RAND_FORCE_PUSH = 100;

    static constexpr float COINS_LIFE_TIME = 3.5f;
    static constexpr float COINS_MASS = 0.0002f;

    static constexpr float BONUS_LIFE_TIME = 7;
    static constexpr float CHANCE_CREATE_GOOD_BONUS = 0.67f;
    static constexpr int ACTION_BONUS_LIFE_TIME = 5;
    static constexpr float TIME_FREEZING = 4;

    static constexpr float IMPULCE_NORMAL = 8;
    static constexpr float IMPULCE_EASY = 7;
    static constexpr float CRYSTAL_GRAVITY_SCALE_NORMAL = 0.4f;
    static constexpr float CRYSTAL_GRAVITY_SCALE_EASY = 0.3f;
    static constexpr float WAITING_SPAWN_CRYSTALS_TIME = 0.3f;
    static constexpr int BOSS_HAPPENED_EACH_LEVEL = 5;

    /// Degrees in a radian.
    static constexpr float COEFF_RADIANCE = 57.2958f;

    // Each purchase raises a price by the price divided by its coefficient.
    static constexpr float COEFF_NEXT_COST_COINS = 7;
    static constexpr float COEFF_NEXT_COST_OFF_COINS = 7;
    static constexpr float COEFF_NEXT_COST_RATE_FIRE = 10;
    static constexpr float COEFF_NEXT_COST_DAMAGE = 4;
    static constexpr float COEFF_NEXT_COST_SHOT_LINE = 0.11111111f;
    static constexpr float COEFF_NEXT_COST_ACID_DAMAGE = 4;
    static constexpr float COEFF_OFFLINE_COINS = 2.5f;

    /// The sorting layer of hit-point texts.
    static constexpr std::string_view LAYER_GAMEPLAY = "Gameplay";
    static constexpr std::string_view RECOVERY_ACTION_AD = "recovery_action";
};

struct SortingLayers {
    /// Above the dimmed screen of a tutorial step.
    static constexpr std::string_view GUIDE_SORTING_LAYER = "Guide";
    static constexpr std::string_view DEFAULT_SORTING_LAYER = "Default";
};

} // namespace Shardvane::Scenes::Loading
