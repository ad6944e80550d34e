/*
 * Loads the game's settings and reads them through static getters, first from the shipped copy,
 * then from the fallback when the shipped one is unusable. Load has to come before the getters,
 * and a failure of both copies makes it throw.
 */
#include "framework/data/global_properties.h"

#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;

using Configuration = Testing::FrameworkTest;

const std::string kFallback = "StreamingAssets/settings/game.properties";
const std::string kLeast = R"({"storage":{"password":"p","salt":"s"},"prod":{"game_id":"fallback"},"ads":null})";

TEST_F(Configuration, TheShippedOneServesDevicesAndDevelopment) {
    GlobalProperties::Load();
    EXPECT_EQ(GlobalProperties::AppId(), "shardvane-store");
    EXPECT_EQ(GlobalProperties::Admob().AppID(), "shardvane-adverts");
    EXPECT_EQ(GlobalProperties::UpgradeApp(), GlobalProperties::GooglePlayApp());
    EXPECT_NE(GlobalProperties::LeaderboardCoinsId(), GlobalProperties::LeaderboardLevelsId());

    // Set after Load and without loading again: the getters ask the device at each call whether to
    // answer with the development values.
    platform.device->editor = true;
    EXPECT_EQ(GlobalProperties::GameId(), "shardvane");
    EXPECT_EQ(GlobalProperties::AppId(), "shardvane-dev-editor");
    EXPECT_EQ(GlobalProperties::Admob().AppID(), "shardvane-dev-adverts");
    EXPECT_EQ(GlobalProperties::UpgradeApp(), GlobalProperties::InstallApp());
}

TEST_F(Configuration, AnUnusableOneIsExplainedWithoutItsSecretsAndTheFallbackServes) {
    // The same password stands in each text, so that one check can prove that no error message
    // repeats it, wherever the reading stopped.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"storage":{"password":"hunter2)", "not valid JSON"},
        {R"({"storage":{"password":"hunter2"}})", "password or salt"},
        {R"({"storage":["hunter2"]})", "wrong type"},
        {R"({"storage":{"password":"hunter2","salt":)" + Testing::NestedTooDeep() + "}}", "nests too deep"}};
    for (const auto& [text, reason] : cases) {
        ShipOnly({{"game.properties", text}, {kFallback, kLeast}});
        GlobalProperties::Load();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(reason), Not(HasSubstr("hunter2")))));
        EXPECT_EQ(GlobalProperties::GameId(), "fallback");
    }
    // The fallback is still loaded from the last turn and holds little more than the game's id.
    // What it lacks shows in three ways: an empty address, an out_of_range for a leaderboard, and
    // a runtime_error for adverts that are null.
    EXPECT_EQ(GlobalProperties::PrivacyUrl(), "");
    EXPECT_THROW(GlobalProperties::LeaderboardCoinsId(), std::out_of_range);
    EXPECT_THAT([] { GlobalProperties::Admob().AppID(); },
                ThrowsMessage<std::runtime_error>("missing values in settings"));
}

TEST_F(Configuration, WithNeitherCopyLoadingFails) {
    ShipOnly({});
    EXPECT_THAT(GlobalProperties::Load, ThrowsMessage<std::runtime_error>("Failed to load AssetBundle `settings`!"));
    EXPECT_THAT(log.TakeErrors(), Contains("missing Resources/game.properties.txt"));
}

} // namespace
