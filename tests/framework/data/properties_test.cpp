/*
 * Checks the sets of saved properties that WithProperties hands out, and the rules built on them:
 * reviews, upgrades, names, trusted dates and the daily bonus. The sets are shared, so what a test
 * writes through one accessor is seen by later calls and by components such as the bonus tile.
 * Time comes from the test's calendar, which moves only when a test moves it.
 */
#include "framework/data/with_properties.h"

#include "framework/data/daily_bonus_data.h"
#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;
using namespace std::chrono_literals;

using Sets = Testing::FrameworkTest;

// A separate type for each letter, and so a separate set, whose single variable has that letter as
// its name.
template <char Letter>
struct OwnSet : BaseProperties {
    CloudInt number{"OWN", std::string(1, Letter), PersistenceType::Latest};
    PropertyMap ToProperties() const override { return {}; }
};

TEST_F(Sets, AreMadeOnceTheGamesOwnFirst) {
    WithProperties::Initialize<OwnSet<'B'>, OwnSet<'A'>>();
    WithProperties::Initialize<OwnSet<'C'>>();

    std::vector<std::string> names;
    for (const CloudBaseVariable* variable : Cloud::Variables()) names.push_back(variable->Name());
    // Variables are listed in the order in which they were made: B and A as Initialize names them,
    // then the framework's. C appears at neither end, as the second call makes nothing.
    EXPECT_THAT(std::span(names).first(3), ElementsAre("B", "A", "GAME_REVIEW_LEVELS"));
    EXPECT_THAT(std::span(names).last(3), ElementsAre("CLOUD_SDK_SIGNED_IN", "TS", "PD"));
    EXPECT_EQ(Cloud::Find("A"), &WithProperties::Internal<OwnSet<'A'>>().number);
}

TEST_F(Sets, TheReviewListTellsWholeLevelsApart) {
    ReviewProperties& review = WithProperties::Common().Review;
    review.Set(6);
    review.Set(11);
    // Each level is stored with a comma before it. A plain search for 1 would find it inside 11,
    // so whole entries have to be compared.
    EXPECT_EQ(Cloud::Find("GAME_REVIEW_LEVELS")->StringValue(), ",6,11");
    EXPECT_TRUE(review.IsShowed(11));
    EXPECT_FALSE(review.IsShowed(1));
}

TEST_F(Sets, OnlyANewerKnownVersionRequiresAnUpgrade) {
    CommonProperties& common = WithProperties::Common();
    EXPECT_FALSE(common.RequiresUpgrade());
    EXPECT_FALSE(common.Version.IsEmpty());

    // The texts are put together before the loop overwrites Version. An added .0 counts as the
    // same version and .1 as a newer one, while "soon" cannot be read as a version and so requires
    // nothing.
    const std::pair<std::string, bool> cases[] = {
        {common.Version.Text() + ".0", false}, {common.Version.Text() + ".1", true}, {"0.99", false}, {"soon", false}};
    for (const auto& [version, required] : cases) {
        common.Version = version;
        EXPECT_EQ(common.RequiresUpgrade(), required) << version;
    }
}

TEST_F(Sets, ANetworksNameComesBeforeTheGuests) {
    CloudProperties& cloud = WithProperties::Cloud();
    cloud.FacebookName = "";
    cloud.GuestName = "Guest";
    EXPECT_EQ(cloud.UserName(), "Guest");
    cloud.GoogleName = "Ada";
    EXPECT_EQ(cloud.UserName(), "Ada");
}

TEST_F(Sets, TheServerConfirmsTheDateInEveryTimeZone) {
    CloudProperties& cloud = WithProperties::Cloud();
    EXPECT_FALSE(cloud.NoDateTimeTricks());
    // With 13 hours of offset the local date can differ from the one in UTC, so the check has to
    // compare local time with local time.
    platform.calendar->utcOffset = 13h;
    cloud.ServerTime = Calendar::LocalNow();
    EXPECT_TRUE(cloud.NoDateTimeTricks());
    platform.calendar->Move(24h);
    EXPECT_FALSE(cloud.NoDateTimeTricks());
}

TEST_F(Sets, TheDailyStreakGoesOnAfterOneDayAndStartsAgainAfterMore) {
    WithProperties::Cloud().ServerTime = Calendar::LocalNow();
    DailyBonusProperties& streak = WithProperties::DailyBonus();
    const struct {
        const char* previous;
        std::chrono::hours ago;
        bool enabled;
        const char* day;
        bool enabledAfterwards;
    } cases[] = {{"NONE", 0h, true, "DAY_1", true},    {"DAY_3", 47h, true, "DAY_4", true},
                 {"DAY_7", 24h, true, "DAY_1", true},  {"DAY_3", 23h, false, "DAY_1", false},
                 {"DAY_2", 72h, false, "DAY_1", true}, {"2147483647", 24h, true, "DAY_1", true}};
    for (const auto& [previous, ago, enabled, day, enabledAfterwards] : cases) {
        SCOPED_TRACE(previous);
        // SetPreviousDay stamps the visit with the present time, so LastSeen has to be set after
        // it or the hours would be lost.
        streak.SetPreviousDay(previous);
        streak.LastSeen = Calendar::LocalNow() - ago;
        // Day changes the state, which is why IsEnabled is asked before and after it. After 72
        // hours the streak is broken and not enabled; Day starts it again at DAY_1, and then it is
        // enabled. After 47 hours only one whole day has passed, so DAY_4 follows DAY_3.
        EXPECT_EQ(streak.IsEnabled(), enabled);
        EXPECT_EQ(streak.Day(), day);
        EXPECT_EQ(streak.IsEnabled(), enabledAfterwards);
    }
}

TEST_F(Sets, MarkingTheDayStampsTheVisitSoTheStreakGoesOnTheNextDay) {
    DailyBonusProperties& streak = WithProperties::DailyBonus();
    streak.LastSeen = Calendar::LocalNow() - 72h;
    streak.SetPreviousDay("DAY_3");
    EXPECT_EQ(streak.DaysAgo(), 0);

    platform.calendar->Move(24h);
    // The calendar has moved by a day, so the server's time must be renewed for the date to count
    // as confirmed.
    WithProperties::Cloud().ServerTime = Calendar::LocalNow();
    EXPECT_TRUE(streak.IsEnabled());
    EXPECT_EQ(streak.Day(), "DAY_4");
}

TEST_F(Sets, ADaysTileKnowsItsStateAndPaysBeyond32Bits) {
    WithProperties::Cloud().ServerTime = Calendar::LocalNow();
    WithProperties::DailyBonus().SetPreviousDay("DAY_1");
    WithProperties::DailyBonus().LastSeen = Calendar::LocalNow() - 24h;
    WithProperties::Common().Level = 1'000'000;
    using enum TypeDailyBonusDay;
    using enum TypeDailyBonusState;
    // The bonus is day * 5000 * level: 1 * 5000 * 1000000 = 5000000000 for the first day, already
    // more than the 4294967295 that 32 bits hold.
    const std::tuple<TypeDailyBonusDay, TypeDailyBonusState, std::uint64_t, const char*> cases[] = {
        {DAY_1, DONE, 5'000'000'000, "Day 1"},
        {DAY_2, ACTIVE, 10'000'000'000, "Day 2"},
        {DAY_7, NORMAL, 35'000'000'000, "Day 7"}};
    auto& tile = Make<DailyBonusData>();
    for (const auto& [day, state, bonus, text] : cases) {
        tile.day = day;
        EXPECT_EQ(tile.State(), state);
        EXPECT_EQ(tile.Bonus(), bonus);
        EXPECT_EQ(tile.DayText(), text);
    }
}

TEST_F(Sets, TheLargeAmountsTryOutPutsTheTilesAtLevel100) {
    Make<MockDailyBonusMenu>();
    auto& tile = Make<DailyBonusData>();
    tile.day = TypeDailyBonusDay::DAY_7;
    // At level 100 the seventh day pays 7 * 5000 * 100 = 3500000.
    EXPECT_EQ(tile.BonusText(), "3.5M");
}

} // namespace
