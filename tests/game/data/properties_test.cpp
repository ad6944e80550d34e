/*
 * Covers the arithmetic of upgrade prices, the coin balance and its totals, coins gathered while
 * away, and the per-level count of continues. NextCost is tested on its own with a table of rows,
 * while the other tests first run the game to its start button. Amounts are unsigned 64-bit, so
 * several cases sit at the limit or at zero, where plain arithmetic would wrap round.
 */
#include "framework/data/with_properties.h"
#include "game/data/battle_properties.h"
#include "game/data/game_properties.h"
#include "game/data/support_properties.h"
#include "support/game_test.h"

#include <limits>

namespace {

using namespace Shardvane;
using namespace testing;

constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

struct CostRow {
    std::uint64_t cost;
    // The share is the price divided by this, with the fraction dropped: 300 / 7 gives 42, so 342.
    // A coefficient below one more than doubles the price: 80000 / 0.11111111 is about 720000,
    // giving 800000.
    float coefficient;
    std::uint64_t next;
};

class CostRule : public TestWithParam<CostRow> {};

TEST_P(CostRule, RaisesAPriceByItsShareAndStopsAtTheLimit) {
    EXPECT_EQ(NextCost(GetParam().cost, GetParam().coefficient), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Prices, CostRule,
                         Values(CostRow{300, 7, 342}, CostRow{342, 7, 390}, CostRow{300, 10, 330},
                                CostRow{3000, 4, 3750}, CostRow{80000, 0.11111111f, 800000},
                                CostRow{kMost / 2, 0.11111111f, kMost}, CostRow{kMost - 10, 4, kMost},
                                CostRow{kMost, 7, kMost}));

/// The game as far as its start button, where every properties set exists.
class Properties : public Testing::GameTest {
protected:
    Properties() { EXPECT_TRUE(RunUntilButton("GameManager.StartGame")); }
};

TEST_F(Properties, PricesOfEndlessUpgradesOnlyEverGrowAndStayAtTheLimit) {
    SupportProperties::Weapon& weapon = SupportProperties::Of(TypeGun::RAIL);
    std::uint64_t last = weapon.CostShotLine;
    for (int purchase = 0; purchase < 40; ++purchase) {
        weapon.CostShotLine = weapon.NextCostShotLine();
        ASSERT_GE(weapon.CostShotLine.Value, last) << "after " << purchase << " purchases";
        last = weapon.CostShotLine;
    }
    EXPECT_EQ(last, kMost);
    EXPECT_EQ(weapon.NextCostShotLine(), kMost);
}

TEST_F(Properties, CoinsStopAtTheLimitAndNeverGoBelowNothing) {
    GameProperties& game = GameProperties::Instance();
    game.SetCoins(kMost - 5);
    BattleProperties::Earn(100);
    EXPECT_EQ(game.Coins(), kMost);
    EXPECT_EQ(game.TotalCollectedCoins.Value, kMost);
    // 100 is already earned, so an unchecked sum would wrap round to 99.
    BattleProperties::Earn(kMost);
    EXPECT_EQ(BattleProperties::EarnedCoins(), kMost);

    game.SetCoins(10);
    // 10 - 11 in unsigned arithmetic would leave the largest balance there is.
    game.SpendCoins(11);
    EXPECT_EQ(game.Coins(), 0);
}

TEST_F(Properties, TheLifetimeTotalStartsFromTheBalanceAndCountsOnlyGains) {
    GameProperties& game = GameProperties::Instance();
    game.TotalCollectedCoins = 0;
    game.SetCoins(500);
    // Leaves a balance of 500 that the total has not counted. The next gain of 100 must then give
    // 600, balance included, and not 100.
    game.TotalCollectedCoins = 0;
    game.SetCoins(600);
    EXPECT_EQ(game.TotalCollectedCoins.Value, 600);
    game.SetCoins(200);
    EXPECT_EQ(game.TotalCollectedCoins.Value, 600);
}

TEST_F(Properties, ContinuesAreCountedForEachLevelApart) {
    CommonProperties& common = Extensions::Ostrovane::Data::WithProperties::Common();
    common.Level = 7;
    EXPECT_EQ(BattleProperties::RetriesGet(), 0);
    BattleProperties::RetriesInc();
    BattleProperties::RetriesInc();
    common.Level = 8;
    EXPECT_EQ(BattleProperties::RetriesGet(), 0);
    BattleProperties::RetriesInc();
    // A counter shared by both levels would give 3 below, and one cleared on a change of level 0.
    common.Level = 7;
    EXPECT_EQ(BattleProperties::RetriesGet(), 2);
}

TEST_F(Properties, OfflineCoinsGrowHourByHourToTheTwentyThirdAndStayThere) {
    // With the ship's first offline level (100): nothing for the first hour, then 250 an hour.
    constexpr std::pair<int, std::uint64_t> kAway[] = {{-3, 0},   {0, 0},     {1, 0},     {2, 250},
                                                       {5, 1000}, {23, 5500}, {24, 5500}, {49, 5500}};
    GameProperties& game = GameProperties::Instance();
    // 5 hours pay (5 - 1) * 250 = 1000 and 23 pay 22 * 250 = 5500. The rows of 24 and 49 would
    // fall to nothing if just the hours left over from whole days were counted. The negative row
    // puts the last visit in the future.
    for (const auto& [hours, coins] : kAway) {
        game.LastCoinsTime = Calendar::UtcNow() - std::chrono::hours(hours);
        EXPECT_EQ(game.OfflineCoins(), coins) << hours << " hours away";
    }
}

} // namespace
