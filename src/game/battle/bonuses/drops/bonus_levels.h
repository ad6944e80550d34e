#pragma once

#include "game/game.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Shardvane::Bonuses {

class BaseBonusInGameComponent;

/// How a level hands out falling bonuses. Each battle counts its drops afresh.
class BaseBonusLevel {
public:
    virtual ~BaseBonusLevel() = default;

    /// Drops made in this battle.
    std::int32_t Counter = 0;

    /// A new, inactive item, or null.
    virtual BaseBonusInGameComponent* Get() = 0;
    /// The most drops in a battle; -1 for no limit.
    virtual int Max() const = 0;

protected:
    /// From about 0 as the level begins to 1 as its last crystal goes.
    static float Percentage();
    /// Whether the level is far enough along to drop one more, which it logs.
    bool Passes();
};

/// The first level teaches shooting alone.
class BonusLevel1 final : public BaseBonusLevel {
public:
    BaseBonusInGameComponent* Get() override { return nullptr; }
    int Max() const override { return 0; }
};

/// Two good ones, more likely as the level goes on.
class BonusLevel2 final : public BaseBonusLevel {
public:
    BaseBonusInGameComponent* Get() override;
    int Max() const override { return 2; }
};

/// Good, bad and good again; over the whole run at most one bad and two good ones.
class BonusLevel3 final : public BaseBonusLevel {
public:
    static constexpr int RED_MAX = 1;
    static constexpr int GREEN_MAX = 2;

    BaseBonusInGameComponent* Get() override;
    int Max() const override { return 3; }

private:
    std::int32_t _redCounter = 0;
    std::int32_t _greenCounter = 0;
    bool _swap = false;
};

/// A carrier in five drops one, good or bad.
class BonusOther final : public BaseBonusLevel {
public:
    static constexpr float CHANCE = 0.2f;

    BaseBonusInGameComponent* Get() override;
    int Max() const override { return -1; }
};

/// The rule of each early level, and `OTHER_LEVEL` for all the others. They keep their counters for the run.
struct BonusLevels {
    static constexpr int OTHER_LEVEL = -1;

    static std::map<int, std::unique_ptr<BaseBonusLevel>>& Levels();
    /// The largest level with a rule of its own.
    static int MaxLevel();
    /// The rule of the present level.
    static BaseBonusLevel& Current();
};

} // namespace Shardvane::Bonuses
