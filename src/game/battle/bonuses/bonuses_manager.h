#pragma once

#include "game/battle/bonuses/base_bonus_component.h"
#include "game/battle/bonuses/drops/bonus_in_game_component.h"
#include "game/data/enum_table.h"

#include <algorithm>
#include <array>

namespace Shardvane::Bonuses {

/// Knows the fifteen effects, which are on its own object, and makes the falling items.
class BonusesManager final : public Component, public Singleton<BonusesManager> {
    using enum TypeBonus;

public:
    static constexpr std::array GOOD_BONUSES{A_MAGNET, MAGNET,         HIT_TO_COINS,    ONE_HIT_STONE,
                                             SHIELD,   BULLET_SPRAY,   FAST_SPEED_RATE, SUPPORT,
                                             FREEZING, DOUBLE_SUPPORT, LIGHTING,        BOMB};
    /// Freezing comes only from crystals of its own.
    static constexpr std::array RANDOM_GOOD_BONUSES{
        A_MAGNET,        MAGNET,  HIT_TO_COINS,   ONE_HIT_STONE, SHIELD, BULLET_SPRAY,
        FAST_SPEED_RATE, SUPPORT, DOUBLE_SUPPORT, LIGHTING,      BOMB};
    static constexpr std::array BAD_BONUSES{SLOW_SPEED, SLOW_SPEED_RATE, BIG_MODELS};
    static constexpr std::array RANDOM_BAD_BONUSES = BAD_BONUSES;
    /// How often a refused random choice is drawn again.
    static constexpr int MAX_RECURSIVE_ENTRY = 5;

    static constexpr Engine::Color GOOD_COLOR{0, 1, 0, 1};
    static constexpr Engine::Color BAD_COLOR{1, 0, 0, 1};

    static bool IsGood(TypeBonus type) { return std::ranges::count(GOOD_BONUSES, type) > 0; }
    /// What an item of that bonus looks like.
    static TypeBonusData DataOf(TypeBonus type);

    EnumTable<TypeBonus, Sprite> Sprites;

    // The effects. Asking for one that is not registered throws.

    static BaseBonusComponent& Get(TypeBonus type);
    /// Ends it if it runs and marks it activated. The caller then runs it.
    static BaseBonusComponent& Activate(TypeBonus type);

    template <class Effect>
    static Effect& Get() {
        return static_cast<Effect&>(Get(Effect::kType));
    }

    template <class Effect>
    static Effect& Activate() {
        return static_cast<Effect&>(Activate(Effect::kType));
    }

    /// False in a scene without bonuses.
    template <class Effect>
    static bool IsActive() {
        return Instance() && Get(Effect::kType).IsActivated();
    }

    // The falling items. Those that may be null are inactive, and their taker shows or destroys them.

    /// A level begins.
    static void New();
    /// Whatever the level's drop rule gives.
    static BaseBonusInGameComponent* Create();
    static BaseBonusInGameComponent* CreateGreenRandomInGame();
    static BaseBonusInGameComponent* CreateRedRandomInGame();
    static BaseBonusInGameComponent* CreateRandomInGame();
    /// An active one, at the origin.
    static BaseBonusInGameComponent& CreateInGame(TypeBonus typeBonus);

    // The random choices, which give up after `attempts` + 1 refused draws.

    static std::optional<TypeBonusData> GetGreenRandomInGame(int attempts);
    static std::optional<TypeBonusData> GetRedRandomInGame(int attempts);
    static std::optional<TypeBonusData> GetRandomInGame(int attempts);

private:
    void OnCreate() override;

    template <class... Effects>
    void Register();
    static BaseBonusInGameComponent* CreateHidden(std::optional<TypeBonusData> data);

    EnumTable<TypeBonus, Handle<BaseBonusComponent>> _effects;
    Template _item;
};

} // namespace Shardvane::Bonuses
