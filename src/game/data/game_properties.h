#pragma once

#include "game/data/constants.h"
#include "game/data/cost_rule.h"
#include "game/data/guides_properties.h"

#include <cstdint>

namespace Shardvane::Data {

enum class TypeBattle { CRYSTAL, BOSS };
enum class TypeTheme { DEFAULT };

/// The one-time coin gift at level 2.
struct BonusesRulesProperties {
    CloudBool Rule1Finished{"BONUS_RULES", "BONUSES_RULES_RULE_1_FINISHED", PersistenceType::Highest, false};
    /// Paid in this run, but not yet marked finished.
    bool Rule1Pending = false;
};

/// The player's coins, the prices of the ship's upgrades, and what they have been shown.
/// The variables are declared in the order of their records in the store.
class GameProperties final : public BaseProperties {
    using enum PersistenceType;

public:
    static constexpr std::string_view NAME = "GAME";
    static constexpr std::uint64_t DEFAULT_COST_COINS = 300;
    static constexpr std::uint64_t DEFAULT_COST_OFF_COINS = 300;
    static constexpr std::uint64_t DEFAULT_COINS = 0;

    GameProperties();
    static GameProperties& Instance() { return WithProperties::Internal<GameProperties>(); }

    /// A start button has been pressed in this run.
    static bool& IsUserPlayedOnce() { return Instance()._isUserPlayedOnce; }

    CloudULong CostCoins{NAME, "GAME_COST_COINS", Highest, DEFAULT_COST_COINS};
    CloudULong CostOffCoins{NAME, "GAME_COST_OFF_COINS", Highest, DEFAULT_COST_OFF_COINS};

private:
    CloudULong _coins{NAME, "GAME_COINS", Latest, DEFAULT_COINS};

public:
    CloudULong TotalCollectedCoins{NAME, "GAME_TOTAL_COINS", Latest, 0};
    /// When offline coins were last collected, in UTC.
    CloudDateTime LastCoinsTime{NAME, "GAME_COINS_LAST_TIME", Latest, Calendar::UtcNow()};
    /// When the shop last paid its pack, in UTC.
    CloudDateTime LastWatchTime{NAME, "GAME_LAST_WATCH_TIME", Latest, Calendar::UtcNow()};
    CloudInt WeaponTries{NAME, "GAME_WEAPON_TRIES", Latest, 0};
    CloudInt CrystalsKilled{NAME, "GAME_PLAYER_KILLED_CRYSTALS", Latest, 0};
    CloudULong BuyCoinsLevelWatched{NAME, "GAME_BUY_COINS_LEVEL_WATCHED", Latest, 1};
    GuidesProperties Guides;
    BonusesRulesProperties BonusesRules;
    /// Whether each bonus's guide has been seen.
    EnumTable<TypeBonus, CloudBool> BonusesGuides;

    /// The balance.
    std::uint64_t Coins() const { return _coins; }
    /// Counts a gain towards the lifetime total, and announces "CHANGED_GAME_COINS".
    void SetCoins(std::uint64_t coins);
    void AddCoins(std::uint64_t coins) { SetCoins(Saturating::Add(Coins(), coins)); }
    void SpendCoins(std::uint64_t coins) { SetCoins(Saturating::Subtract(Coins(), coins)); }
    /// Adds a reward and has it saved.
    void Reward(std::uint64_t coins);

    std::uint64_t NextCostCoins() const { return NextCost(CostCoins, Constants::COEFF_NEXT_COST_COINS); }
    std::uint64_t NextCostOffCoins() const { return NextCost(CostOffCoins, Constants::COEFF_NEXT_COST_OFF_COINS); }

    /// What waits to be collected. The first hour away pays nothing, and whole days do not count.
    std::uint64_t OfflineCoins() const;
    /// Where a start button leads: to the offline coins if any wait, and otherwise to the battle.
    std::string_view OpeningScreen() const;

    static TypeBattle LevelType();
    static TypeBattle PreviousLevelType();
    /// On the first levels crystals fall more slowly and bounce less hard.
    static bool IsEasyLevel();
    static TypeTheme Theme() { return TypeTheme::DEFAULT; }

    PropertyMap ToProperties() const override;

private:
    bool _isUserPlayedOnce = false;
};

} // namespace Shardvane::Data
