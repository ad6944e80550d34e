/*
 * Sends events through the tracker and checks the names and properties that come out. Two
 * providers supply shared properties, a spy keeps the latest set it accepted, and the journal
 * records the final names.
 */
#include "framework/analytics/tracker.h"

#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;

struct Provider : IProperties {
    explicit Provider(PropertyMap own) : properties(std::move(own)) {}
    PropertyMap ToProperties() const override { return properties; }
    PropertyMap properties;
};

struct Spy : IAnalyticsTracker {
    void TrackEvent(std::string_view name, const PropertyMap& properties) override {
        // Throws before storing anything, and tests only the end of the name because a prefix may
        // have been put in front.
        if (name.ends_with("refused")) throw std::runtime_error("no room");
        latest = properties;
    }
    void AdEvent(AdAction /*action*/, AdType /*type*/, std::string_view /*sdkName*/, std::string_view /*id*/) override {
    }
    PropertyMap latest;
};

struct Tracking : Testing::FrameworkTest {
    // The tracker gets plain pointers to the fixture's own providers, whereas the spy below is
    // handed over to it and only referred to here.
    Tracking() { Tracker::Properties() = {&first, &second}; }

    Provider first{{{"level", "5"}, {"user", "first"}}};
    Provider second{{{"user", "second"}, {"coins", "9"}}};
    Spy& spy = static_cast<Spy&>(*Tracker::Trackers().emplace_back(std::make_unique<Spy>()));
};

TEST_F(Tracking, NamesGetThePrefixUnlessTheyAreReserved) {
    for (const char* name : {"pressed-sign-out", "LB_CLICKED", "level-up"}) Tracker::TrackEvent(name);
    // Dashes become underscores in each name, but level-up gets no prefix.
    EXPECT_THAT(journal.analytics.Take(), ElementsAre("qx_pressed_sign_out", "qx_LB_CLICKED", "level_up"));
}

TEST_F(Tracking, TheCallersPropertiesWinAndThenTheEarlierProviders) {
    Tracker::TrackEvent("win", {{"level", "3"}});
    EXPECT_EQ(spy.latest, (PropertyMap{{"level", "3"}, {"user", "first"}, {"coins", "9"}}));
    // Passing false leaves out the providers' properties altogether.
    Tracker::TrackEvent("win", false);
    EXPECT_THAT(spy.latest, IsEmpty());
}

TEST_F(Tracking, TroubleIsOnlyLogged) {
    Tracker::Properties().clear();
    Tracker::TrackEvent("refused");
    EXPECT_THAT(journal.analytics.Take(), ElementsAre("qx_refused"));
    // The missing providers and the spy's exception each leave an error, and neither stops the
    // event from reaching the journal.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Properties should be initialized before to use the tracker", "no room"));
}

} // namespace
