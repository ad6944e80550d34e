/*
 * Tries single cloud variables without any storage: text goes in through SetStringValue or
 * TryAssign and comes out through StringValue. Offered text is first parsed and then weighed
 * against the variable's rule, whereas a plain assignment skips both steps. Text that fails to
 * parse leaves the value alone and logs one error.
 */
#include "framework/data/cloud_variable.h"

#include "support/engine_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;
using namespace std::chrono_literals;

using enum PersistenceType;
using Variables = Testing::EngineTest;

TEST_F(Variables, OfferedTextFollowsTheRuleButAssignmentDoesNot) {
    // Each variable starts at 5, so 3 loses under Highest and 7 loses under Lowest. Blanks around
    // the number and a leading plus are accepted.
    const struct {
        PersistenceType rule;
        const char* offered;
        int expected;
    } cases[] = {{Latest, "3", 3}, {Highest, "3", 5}, {Highest, " +7 ", 7}, {Lowest, "7", 5}, {Lowest, "-3", -3}};
    for (const auto& [rule, offered, expected] : cases) {
        CloudInt number("GAME", "N", rule, 5);
        number.SetStringValue(offered);
        EXPECT_EQ(number.Value, expected) << NameOf(rule) << offered;
        number = 1;
        EXPECT_EQ(number.Value, 1);
    }

    CloudBool flag("GAME", "F", Highest);
    // Under Highest true outranks false, so the second text is parsed but changes nothing.
    flag.SetStringValue(" TRUE");
    flag.SetStringValue("false");
    EXPECT_TRUE(flag.Value);
}

TEST_F(Variables, TextThatDoesNotParseIsLoggedAndChangesNothing) {
    // The rule is Latest for all four, so a refusal can only come from the parsing. The number
    // 2147483648 is one more than a 32-bit int holds.
    CloudBool flag("GAME", "F", Latest, true);
    CloudInt number("GAME", "N", Latest, 5);
    CloudULong coins("GAME", "C", Latest, 5);
    CloudFloat share("GAME", "S", Latest, 0.5f);
    const std::string notWhole = "[cloud-int-var] can't parse int by string value ";
    const struct {
        CloudBaseVariable& variable;
        std::string text;
        std::string complaint;
    } cases[] = {{flag, "1", "[cloud-bool-var] can't parse boolean by string value "},
                 {number, "12abc", notWhole},
                 {number, "", notWhole},
                 {number, "2147483648", notWhole},
                 {coins, "-1", notWhole},
                 {share, "1,5", "[cloud-float-var] can't parse float by string value "}};
    for (const auto& [variable, text, complaint] : cases) {
        const NullableText before = variable.StringValue();
        variable.SetStringValue(text);
        EXPECT_EQ(variable.StringValue(), before);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(complaint + text));
    }
}

TEST_F(Variables, EveryKindReadsBackItsOwnText) {
    CloudBool flag("GAME", "F", Latest, true);
    CloudLong debt("GAME", "D", Latest, std::numeric_limits<std::int64_t>::min());
    CloudULong coins("GAME", "C", Latest, std::numeric_limits<std::uint64_t>::max());
    CloudFloat share("GAME", "S", Latest, 1.1f);
    CloudString name("GAME", "N", Latest);
    CloudDateTime date("GAME", "T", Latest, DateTime(59'900ms));
    // The whole-number kinds are tried at their extremes. The date of 59.9 seconds is written as
    // 59, because its text holds whole seconds.
    const std::pair<CloudBaseVariable&, NullableText> cases[] = {
        {flag, "True"}, {debt, "-9223372036854775808"}, {coins, "18446744073709551615"},
        {share, "1.1"}, {name, std::nullopt},           {date, "59"}};
    for (const auto& [variable, text] : cases) {
        EXPECT_EQ(variable.StringValue(), text);
        // Moves the value away first, so that reading the text back has something to restore. The
        // boolean refuses "0" and takes "false" instead.
        EXPECT_TRUE(variable.TryAssign("0") || variable.TryAssign("false"));
        variable.SetStringValue(text);
        EXPECT_EQ(variable.StringValue(), text);
    }
    date = DateTime(-1500ms);
    // The fraction is cut towards zero: -1.5 seconds gives -1, where rounding down would give -2.
    EXPECT_EQ(date.Timestamp(), -1);
}

/// The decimal comma of many a player's language.
struct CommaCulture : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(Variables, AFloatIsWrittenAndReadWithAPointInEveryCulture) {
    // The locale takes ownership of the facet and deletes it, hence the release.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), std::make_unique<CommaCulture>().release()));
    CloudFloat share("GAME", "S", Latest, 2.5f);
    const NullableText written = share.StringValue();
    share.SetStringValue("0.75");
    const float read = share.Value;
    share.SetStringValue("1,5");
    // The global locale is put back before the checks, so that neither their messages nor later
    // tests run with the comma.
    std::locale::global(before);

    EXPECT_EQ(written, "2.5");
    EXPECT_EQ(read, 0.75f);
    EXPECT_EQ(share.Value, 0.75f);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[cloud-float-var] can't parse float by string value 1,5"));
}

} // namespace
