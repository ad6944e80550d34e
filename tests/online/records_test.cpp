/*
 * Checks three separate rules without a server: the timestamp of a new score, the texts that a
 * leaderboard row shows, and the point from which an achievement counts as done.
 */
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/data/with_properties.h"
#include "online/achievements/achievements.h"
#include "online/leaderboards/menu_leaderboard.h"
#include "online/network/records.h"
#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;
using namespace std::chrono_literals;

struct Records : Testing::FrameworkTest {};

TEST_F(Records, AScoreIsStampedWithTheLocalClockWhateverTheZone) {
    for (const auto offset : {0h, 9h, -5h}) {
        platform.calendar->utcOffset = offset;
        // Move takes a distance, not a target, so the present time is subtracted. For an offset of
        // 9 hours UTC lands on 15:00 of 1 January 1970, where the local clock reads midnight of
        // the 2nd, which is 86400 seconds.
        platform.calendar->Move(std::chrono::sys_days(std::chrono::year(1970) / 1 / 2) - offset - Calendar::UtcNow());
        EXPECT_EQ(Network::ScoreResource().Timestamp, 86400) << offset.count();
    }
}

TEST_F(Records, ARowShowsTenCharactersOfANameAndTheValueTruncated) {
    using UI::Leaderboards::LeaderboardLine;
    Object& row = Object::Create("Row");
    auto& line = row.Add<LeaderboardLine>();
    line._name = row.AddChild("Name").Add<Label>();
    line._value = row.AddChild("Value").Add<Label>();
    line._position = row.AddChild("Position").Add<Label>();
    Object& flag = row.AddChild("Flag");
    flag.Add<UiImage>();
    line._country = flag.Add<UI::Leaderboards::LeaderboardCountry>();

    // Names are counted in characters, not bytes: ten Han characters take 30 bytes and still fit,
    // and the eleventh brings the dots. Values lose their fraction toward zero, so -3.7 shows as
    // -3, and 1e12 is held at the largest int, 2147483647, shown as 2.147B.
    const struct {
        std::string name;
        float value;
        std::string shownName, shownValue;
    } cases[] = {
        {"Abcdefghij", 1500.9f, "Abcdefghij", "1.5K"},
        {"Abcdefghijk", -3.7f, "Abcdefghij...", "-3"},
        {"水晶水晶水晶水晶水晶水", 1e12f, "水晶水晶水晶水晶水晶...", "2.147B"},
    };
    for (const auto& [name, value, shownName, shownValue] : cases) {
        line.SetScore({.Value = value, .Name = name, .Country = "JP", .Position = 1200});
        EXPECT_EQ(line._name->text, shownName);
        EXPECT_EQ(line._value->text, shownValue) << value;
        EXPECT_EQ(line._position->text, "1.2K");
        // The country code arrives in capitals, while the sprite is named in small letters.
        EXPECT_EQ(flag.Require<UiImage>().sprite.Name(), "jp");
    }
}

TEST_F(Records, AnAchievementCompletesOnceAtItsGoalAndStaysDone) {
    using Components::Achievements::IntAchievement;
    int completions = 0;
    IntAchievement wins(
        "WINS", 10, [] { return "wins"; }, [&] { return ++completions; });
    // A goal of 0 is never met: 99 wins still give a progress of 0.
    IntAchievement never(
        "NEVER", 0, [] { return "wins"; }, [] { return 0; });

    EXPECT_EQ(wins.Progress({{"wins", 5}}), 50);
    EXPECT_FALSE(wins.IsDone());
    EXPECT_EQ(wins.Progress({{"wins", 10}}), 100);
    // Falling back to 0 wins after completion keeps the progress at 100 and does not run the
    // callback again.
    EXPECT_EQ(wins.Progress({{"wins", 0}}), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(never.Progress({{"wins", 99}}), 0);

    Cloud::Find("WINS_Achievement_done")->SetStringValue("False");
    EXPECT_TRUE(wins.IsDone()) << "the greater value stands";
}

} // namespace
