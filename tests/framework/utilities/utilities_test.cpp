/*
 * Pins down the edge cases of small helpers that turn numbers, text, dates and versions from one
 * form into another. The tests share no state and need no fixture; where there are many cases, a
 * table pairs each input with its expected result.
 */
#include "framework/utilities/format_number.h"

#include "framework/data/daily_bonus_properties.h"
#include "framework/utilities/collection_extensions.h"
#include "framework/utilities/date_utilities.h"
#include "framework/utilities/dotted_version.h"
#include "framework/utilities/enum_parser.h"
#include "support/engine_test.h"

#include <fmt/chrono.h>

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;
using namespace std::chrono_literals;

// Thousands keep one decimal, millions two and billions three, with trailing zeros dropped. The
// unit is chosen before rounding, so 999'999 becomes 1000K and not 1M. Exact halves move away from
// zero: 1'045'000 gives 1.05M and -2550 gives -2.6K. The lowest 64-bit value has no positive
// counterpart in its type, so plain negation would overflow.
TEST(CompactNumbers, RoundHalfAwayFromZeroOverThe64BitRange) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1049, "1K"},
        {1050, "1.1K"},
        {999'999, "1000K"},
        {1'000'000, "1M"},
        {1'045'000, "1.05M"},
        {1'234'567, "1.23M"},
        {999'999'999, "1000M"},
        {1'234'567'890, "1.235B"},
        {2'001'000'000, "2.001B"},
        {-999, "-999"},
        {-2550, "-2.6K"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036.855B"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatNumber::ToKMB(number), text);
    EXPECT_EQ(FormatNumber::ToKMB(std::numeric_limits<std::uint64_t>::max()), "18446744073.71B");
    // Fractions below a thousand are kept, but -999.5 already carries over into the next unit.
    EXPECT_EQ(FormatNumber::ToKMB(12.3f), "12.3");
    EXPECT_EQ(FormatNumber::ToKMB(-999.5), "-1K");
}

TEST(Truncation, CountsSixteenBitUnitsAndNeverCutsACharacter) {
    const std::pair<const char*, const char*> cases[] = {
        {"Shardvane", "Shard..."}, {"Shard", "Shard"}, {"一二三四五六", "一二三四五..."}, {"abcd🚀", "abcd..."}};
    for (const auto& [line, cut] : cases) EXPECT_EQ(StringHelpers::Truncate(line, 5, "..."), cut);
}

TEST(EnumNames, AreExactAndAnythingButANumberGivesZero) {
    // Case matters, so "day_4" is unknown and gives 0, while the digits of "7" are taken as the
    // value itself.
    const std::pair<const char*, int> cases[] = {{"DAY_4", 3}, {"NONE", -1}, {"day_4", 0}, {"", 0}, {"7", 7}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(static_cast<int>(EnumParser::Try<TypeDailyBonusDay>(text)), value) << text;
    }
}

TEST(Dates, TruncateTowardZeroButCompareByWholeDays) {
    // Half a second before the epoch truncates to second 0 but still lies on the previous day, so
    // the two dates differ.
    EXPECT_EQ(DateUtilities::GetTotalSeconds(DateTime(-500ms)), 0);
    EXPECT_FALSE(DateUtilities::Equals(DateTime(-500ms), DateTime(0ms)));
    EXPECT_TRUE(DateUtilities::Equals(DateTime(23h), DateTime(0ms)));
}

// Dates are clamped to the range, and the way back is clamped to int. 2^32 seconds is a valid date
// in 2106 but too large for an int, so it returns as the int maximum. One above kMost / 1000 would
// overflow if turned into milliseconds before clamping.
TEST(Dates, HoldAnyCountOfSecondsWithinTheYears1900To2199) {
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
    const struct {
        std::int64_t seconds;
        std::chrono::sys_seconds date;
        int backAgain;
    } cases[] = {
        {kMost, DateUtilities::kLatest, std::numeric_limits<int>::max()},
        {kMost / 1000 + 1, DateUtilities::kLatest, std::numeric_limits<int>::max()},
        {kLeast, DateUtilities::kEarliest, std::numeric_limits<int>::min()},
        {-1, std::chrono::sys_seconds(-1s), -1},
        {1LL << 32, std::chrono::sys_seconds(std::chrono::seconds(1LL << 32)), std::numeric_limits<int>::max()},
        {-(1LL << 33), DateUtilities::kEarliest, std::numeric_limits<int>::min()},
    };
    for (const auto& [seconds, date, backAgain] : cases) {
        EXPECT_EQ(DateUtilities::FromTotalSeconds(seconds), date) << seconds;
        EXPECT_EQ(DateUtilities::GetTotalSeconds(DateUtilities::FromTotalSeconds(seconds)), backAgain) << seconds;
    }
    EXPECT_EQ(fmt::format("{:%F %T}", DateUtilities::kLatest), "2199-12-31 23:59:59");
    EXPECT_EQ(fmt::format("{:%F %T}", DateUtilities::kEarliest), "1900-01-01 00:00:00");
}

TEST(Versions, CompareByNumberAndRejectOtherTexts) {
    // As text "1.10" would sort before "1.9.9"; by number, 10 is above 9.
    EXPECT_TRUE(DottedVersion::Parse("1.10") > DottedVersion::Parse("1.9.9"));
    EXPECT_EQ(DottedVersion::Parse(" 1.02.0").ToString(), "1.2.0");
    // A version has two to four parts, each made of digits alone: empty parts, signs and letters
    // are refused.
    for (const char* text : {"", "1", "1..2", "1.-2", "1.2.3.4.5", "1.2b"}) {
        EXPECT_FALSE(DottedVersion::TryParse(text)) << text;
    }
}

TEST(Collections, LoseNullValuesButNotZeroes) {
    using Nullable = std::map<int, std::optional<int>>;
    // Despite the name, the values decide: key 2 goes because its value is null, while key 1 stays
    // with its 0.
    EXPECT_EQ(CollectionExtensions::WithoutNullKeys(Nullable{{1, 0}, {2, std::nullopt}}), (Nullable{{1, 0}}));
    EXPECT_THAT(CollectionExtensions::WithoutNullKeys(std::map<int, int>{{1, 0}}), SizeIs(1));
}

} // namespace
