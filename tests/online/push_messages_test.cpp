/*
 * Sends push messages through the event manager and checks what the registered handlers emit, open
 * and store. The fixture loads the properties, registers the handlers and only then initialises
 * the manager. Each test sends its messages with Deliver, which returns the events that followed,
 * while opened addresses are taken from the journal and paid coins gather in the recorder.
 */
#include "engine/services/preferences.h"
#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"
#include "online/notifications/notifications.h"
#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using Extensions::Ostrovane::Notifications::Notification;
using Extensions::Ostrovane::Notifications::NotificationsManager;
namespace Notifications = Extensions::Ostrovane::Notifications;
using namespace testing;

struct PushMessages : Testing::FrameworkTest {
    PushMessages() {
        GlobalProperties::Load();
        WithProperties::Initialize<>();
        manager.Add<Notifications::RewardNotification>();
        manager.Add<Notifications::ReviewNotification>();
        manager.Add<Notifications::UpgradeNotification>();
        // A second handler of the same kind, so one reward message is handled twice: a value of
        // 500 gives two coin events and two entries in the recorder.
        manager.Add<Notifications::RewardNotification>();
        manager.Add<Notifications::BanNotification>(); // which the game itself never registers
        manager.Initialize();
        EventManager::StartListening("POPUP_NOTIFICATION_REWARD", recorder, &Recorder::Coins);
    }

    std::vector<std::string> Deliver(std::vector<std::pair<std::string, std::string>> properties) {
        EventManager::EmitEvent(Notification::PUSH_EVENT_NAME, Notifications::Message(std::move(properties)));
        auto names = events.Take();
        // The push event is recorded like any other; dropping it leaves the callers with only what
        // the handlers emitted.
        std::erase(names, std::string(Notification::PUSH_EVENT_NAME));
        return names;
    }

    struct Recorder : Tracked {
        void Coins(std::uint64_t amount) { coins.push_back(amount); }
        std::vector<std::uint64_t> coins;
    };

    NotificationsManager& manager = Make<NotificationsManager>();
    Recorder recorder;
};

TEST_F(PushMessages, EachHandlerOfTheKindActsAndBadAmountsEmitNothing) {
    EXPECT_THAT(Deliver({{"msg-type", "reward"}, {"value", "500"}}),
                ElementsAre("POPUP_NOTIFICATION_REWARD", "NOTIFICATION_REWARD", "POPUP_NOTIFICATION_REWARD",
                            "NOTIFICATION_REWARD"));
    EXPECT_THAT(recorder.coins, ElementsAre(500, 500));
    EXPECT_THAT(Deliver({{"msg-type", "REWARD"}, {"value", "abc"}}), IsEmpty());
    // Listeners get the amount as an unsigned 64-bit number, so -5 has to be refused rather than
    // wrapped into a huge one.
    EXPECT_THAT(Deliver({{"msg-type", "reward"}, {"value", "-5"}}), IsEmpty());
    EXPECT_THAT(Deliver({{"value", "500"}}), IsEmpty());

    // This kind emits no event at all; its effects are the opened store page and the stored flag.
    EXPECT_THAT(Deliver({{"msg-type", "review"}}), IsEmpty());
    EXPECT_THAT(journal.urls.Take(), ElementsAre(GlobalProperties::GooglePlayApp()));
    EXPECT_TRUE(WithProperties::Common().Review.Finished.Value);
}

TEST_F(PushMessages, AnUpgradeOpensOnlyAWebOrStoreAddress) {
    // An empty value falls back to the game's own upgrade address, and nullopt means that nothing
    // may open. The last value has an accepted scheme but holds a line break, which is enough to
    // refuse it.
    const struct {
        std::string value;
        std::optional<std::string> opened;
    } cases[] = {
        {"", GlobalProperties::UpgradeApp()},
        {"https://store.example.com/new", "https://store.example.com/new"},
        {"market://details?id=shardvane", "market://details?id=shardvane"},
        {"file:///etc/passwd", std::nullopt},
        {"intent://x#Intent;end", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"https://a.example.com/\nx", std::nullopt},
    };
    // The coins do not depend on the address: a refused one opens nothing, yet the reward of 100
    // is still paid.
    for (const auto& [value, opened] : cases) {
        EXPECT_THAT(Deliver({{"msg-type", "upgrade"}, {"value", value}, {"coins", "100"}}),
                    ElementsAre("NOTIFICATION_UPGRADE", "POPUP_NOTIFICATION_REWARD"));
        const std::vector<std::string> expected = opened ? std::vector{*opened} : std::vector<std::string>();
        EXPECT_EQ(journal.urls.Take(), expected) << value;
    }
    EXPECT_THAT(recorder.coins, Each(100));
}

TEST_F(PushMessages, ABanMarksTheInstallationInTheSealedPreferencesOnly) {
    EXPECT_THAT(Deliver({{"msg-type", "ban"}}), IsEmpty());
    // The mark is found by GetEncrypted alone; the plain name must not show up as a key.
    EXPECT_EQ(Preferences::Get().GetEncrypted("BAN"), "BAN");
    EXPECT_FALSE(Preferences::Get().HasKey("BAN"));
}

} // namespace
