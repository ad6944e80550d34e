/*
 * Runs a table of continue offers through the static `Quote` and checks the four answers of the
 * `ContinuePrice` it returns. A row names only what differs from the defaults in `Case`, so a
 * field left out of a row is still an input or an expected result.
 */
#include "game/meta/defeat/recovery.h"

#include <gtest/gtest.h>

namespace Shardvane::Scenes::GameScene::Defeat {
namespace {

struct Case {
    RecoverButtonType type = RecoverButtonType::COINS;
    int retries = 0;
    int level = 4;
    std::uint64_t earned = 0;
    std::uint64_t balance = 0;
    std::uint64_t price = 0;
    std::uint64_t shown = 0;
    // The two flags are separate answers: with 20000 earned and 5000 in hand the price of 6000 is
    // out of reach yet chargeable, while a balance of 2000, below the minimum of 3000, clears
    // both.
    bool affordable = true;
    bool chargeable = true;
};

TEST(ContinuePrice, GrowsWithEachContinueAndWithTheCoinsOfTheLevelButNeverBelowItsMinimum) {
    constexpr std::uint64_t kRich = 1'000'000;
    // The largest 64-bit value shows that the share does not wrap round: half of it, rounded up,
    // is expected.
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    // With no retries the share is 30% of the coins earned, cut to a whole number: 12345 gives
    // 3703.5, hence 3703. After two retries it is half, so 20000 gives 10000.
    const Case cases[] = {
        {.earned = 12345, .balance = 20000, .price = 3703, .shown = 3703},
        {.retries = 1, .earned = 5000, .balance = 10000, .price = 3000, .shown = 3000},
        {.retries = 2, .earned = 20000, .balance = kRich, .price = 10000, .shown = 10000},
        {.retries = 2, .balance = kRich, .price = 4500, .shown = 4500},
        {.retries = 3, .balance = kRich, .price = 4800, .shown = 4800},
        {.retries = 4, .balance = kRich, .price = 5099, .shown = 5099},
        {.retries = 6, .balance = kRich, .price = 5699, .shown = 5699},
        {.retries = 1, .level = 0, .balance = kRich, .price = 4200, .shown = 4200},
        {.type = RecoverButtonType::ADS, .retries = 4, .balance = kRich, .price = 3000, .shown = 3000},
        // Short of coins: the minimum is shown and nothing can be charged.
        {.earned = 1000, .balance = 2000, .price = 2000, .shown = 3000, .affordable = false, .chargeable = false},
        {.earned = 20000, .balance = 5000, .price = 6000, .shown = 6000, .affordable = false},
        {.retries = 2, .earned = kMost, .balance = kMost, .price = kMost / 2 + 1, .shown = kMost / 2 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "retries " << c.retries << ", earned " << c.earned);
        const ContinuePrice price = RecoveryButtonComponent::Quote(c.type, c.retries, c.level, c.earned, c.balance);
        EXPECT_EQ(price.price, c.price);
        EXPECT_EQ(price.Renderable(), c.shown);
        EXPECT_EQ(price.IsAffordable(c.balance), c.affordable);
        EXPECT_EQ(price.IsChargable(), c.chargeable);
    }
}

} // namespace
} // namespace Shardvane::Scenes::GameScene::Defeat
