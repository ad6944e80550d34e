#pragma once

#include "framework/data/with_properties.h"
#include "game/data/base_game_object.h"
#include "game/data/constants.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace Shardvane::Data {

enum class TypeGameplayStatus { NEW, WIN, DEFEAT };

/// A collection that also hands its crystals out, in the order in which they were built.
class CrystalsCollection : public BaseGameObjectCollection {
public:
    /// Appends it to the queue as well.
    void Add(BaseGameObject& crystal);
    /// The object of the oldest crystal not yet handed out, or null.
    Object* Next();
    void Clear();
    void Dispose();

private:
    std::deque<Handle<BaseGameObject>> _queue;
};

/// The battle being played. Nothing here is saved. An accessor that gives a reference is also how to write the value.
class BattleProperties final : public BaseProperties {
public:
    static constexpr std::string_view NAME = "BATTLE";

    static BattleProperties& Instance() { return WithProperties::Internal<BattleProperties>(); }

    /// Milliseconds that each boss's entrance is expected to take.
    const std::map<std::string, int, std::less<>> BossCreationTimes{
        {"TEST_BOSS_1", 2500}, {"TEST_BOSS_2", 2900}, {"TEST_BOSS_3", 3000}, {"TEST_BOSS_4", 5500},
        {"TEST_BOSS_5", 5800}, {"TEST_BOSS_6", 3000}, {"TEST_BOSS_7", 1500},
    };

    // Begun afresh with every level

    static TypeGameplayStatus& Status() { return Get().level.status; }
    static int& TotalHP() { return Get().level.totalHp; }
    /// The hit points of the living crystals and of those still waiting.
    static int& LeftHP() { return Get().level.leftHp; }
    static std::uint64_t EarnedCoins() { return Get().level.earnedCoins; }
    /// Announces "CHANGED_EARNED_COINS".
    static void SetEarnedCoins(std::uint64_t coins);
    /// What the hit-to-coins bonus has paid.
    static int& RichOutCoins() { return Get().level.richOutCoins; }
    static int& DeathsCount() { return Get().level.deathsCount; }
    static int& CrystalsKilledOnLevel() { return Get().level.crystalsKilled; }
    static int& BombBonuses() { return Get().level.bombBonuses; }
    static bool& IsPlayerPerkDone() { return Get().level.isPlayerPerkDone; }
    static bool& VictoryX2Done() { return Get().level.victoryX2Done; }
    /// The win is playing out: the finger neither steers nor slows time.
    static bool& DisableFinger() { return Get().level.disableFinger; }
    /// Crystals are gathering speed again, and the ship leaves the time scale alone meanwhile.
    static bool& SlowMontionEnabled() { return Get().level.slowMotionEnabled; }

    // Kept from level to level

    /// Set, it drops time to its slowest at the next physics step.
    static bool& TimeScalerEnabled() { return Get().timeScalerEnabled; }
    static float& PlayerSpeedX() { return Get().playerSpeedX; }
    static float& TIME_FREEZING() { return Get().timeFreezing; }
    static float& COINS_LIFE_TIME() { return Get().coinsLifeTime; }
    static float& COINS_MASS() { return Get().coinsMass; }
    /// Deaths by level.
    static std::map<int, int>& Retries() { return Get().retries; }
    static int RetriesGet();
    static void RetriesInc();
    static float FloorImpulse();

    // The field

    /// Root crystals and bosses.
    static CrystalsCollection& CrystalsPrimary() { return Get().crystalsPrimary; }
    /// All other crystals, satellites and stones.
    static CrystalsCollection& CrystalsChildren() { return Get().crystalsChildren; }
    /// A new collection of both, the primary ones first.
    static CrystalsCollection AllCrystals();
    static BaseGameObjectCollection& Coins() { return Get().coins; }
    /// Falling bonus items.
    static BaseGameObjectCollection& Bonuses() { return Get().bonuses; }

    /// Pays coins into the balance and counts them as earned in this battle.
    static void Earn(std::uint64_t coins);
    /// Counts a crystal, a stone or a boss as killed, in this battle and for good.
    static void CountKill();

    /// A level begins.
    static void New();
    /// The battle's scene begins: nothing of an earlier one is left.
    static void Reset();
    /// A level ends.
    static void Dispose();
    static void Stop();
    static void Continue();

    PropertyMap ToProperties() const override { return {}; }

private:
    struct Level {
        TypeGameplayStatus status = TypeGameplayStatus::NEW;
        int totalHp = 0;
        int leftHp = 0;
        std::uint64_t earnedCoins = 0;
        int richOutCoins = 0;
        int deathsCount = 0;
        int crystalsKilled = 0;
        int bombBonuses = 0;
        bool isPlayerPerkDone = false;
        bool victoryX2Done = false;
        bool disableFinger = false;
        bool slowMotionEnabled = false;
    };

    struct State {
        Level level;
        bool timeScalerEnabled = false;
        float playerSpeedX = Constants::SPEED_PLAYER_X;
        float timeFreezing = Constants::TIME_FREEZING;
        float coinsLifeTime = Constants::COINS_LIFE_TIME;
        float coinsMass = Constants::COINS_MASS;
        std::map<int, int> retries;
        CrystalsCollection crystalsPrimary;
        CrystalsCollection crystalsChildren;
        BaseGameObjectCollection coins;
        BaseGameObjectCollection bonuses;
    };

    static State& Get() { return RunState<State>(); }
};

} // namespace Shardvane::Data
