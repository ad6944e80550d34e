/*
 * Exercises the popups through the events that open and close them and through direct clicks on
 * their buttons. Rewards flow from a popup's "done" event into a purse that adds them up, while
 * store visits and analytics are read from the journal. Offers are also checked on freshly made
 * objects, since a button or container decides whether to show itself when it is created.
 */
#include "framework/ui/popups/base_popup.h"

#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"
#include "framework/ui/menus_manager.h"
#include "framework/ui/popups/install_update.h"
#include "framework/ui/popups/notification_reward_popup.h"
#include "framework/ui/popups/review.h"
#include "framework/ui/popups/sign_in.h"
#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;

struct Purse : Component {
    // Payments add up, so a reward paid twice shows in the total; at() throws if the map has no
    // "coins" entry.
    void Pay(const Popups::CoinsMap& reward) { coins += reward.at("coins"); }
    std::uint64_t coins = 0;
};

struct Overlays : Testing::FrameworkTest {
    Overlays() {
        GlobalProperties::Load();
        WithProperties::Initialize<>();
        Cloud::Storage().Load();
        for (const char* event : {"POPUP_REWARD_SIGN_IN_DONE", "POPUP_NOTIFICATION_REWARD_DONE"}) {
            EventManager::StartListening(event, purse, &Purse::Pay);
        }
    }

    // Gives the popup a container and closes it, so that finding the container active later proves
    // that an event opened it.
    template <class Popup>
    static Popup& MakeHidden() {
        auto& popup = Make<Popup>();
        popup.container = popup.Owner().AddChild("Container");
        popup.Hide();
        return popup;
    }

    Purse& purse = Make<Purse>();
};

TEST_F(Overlays, SigningInPaysOnceAndEndsItsOwnAdvertising) {
    const auto& popup = MakeHidden<SignIn::SignInRewardPopup>();
    const Object& offer = Make<SignIn::SignInRewardContainer>().Owner();
    EventManager::EmitEvent("POPUP_SIGN_IN_REWARD");
    EXPECT_TRUE(popup.container->IsActive());
    EXPECT_TRUE(Cloud::Storage().IsSaveDue());

    EventManager::EmitEvent("SIGIN_REWARD_POPUP_HIDE");
    // The reward was already claimed, so this request neither reopens the popup nor pays: the
    // total stays at 10000.
    EventManager::EmitEvent("POPUP_SIGN_IN_REWARD");
    EXPECT_EQ(purse.coins, 10000U);
    EXPECT_FALSE(popup.container->IsActive());
    EXPECT_FALSE(offer.IsActive());
    // This container never heard the event, so it has to learn of the claim from stored state.
    EXPECT_FALSE(Make<SignIn::SignInRewardContainer>().Owner().IsActive());
}

TEST_F(Overlays, APushRewardIsPaidAsItsPopupOpens) {
    auto& popup = MakeHidden<UI::Notifications::NotificationRewardPopup>();
    popup.coinsText = popup.container->Add<Label>();
    // The amount is typed explicitly because a bare literal would travel as an int. No click
    // follows: opening alone pays it.
    EventManager::EmitEvent("POPUP_NOTIFICATION_REWARD", std::uint64_t{2'500'000});
    EXPECT_TRUE(popup.container->IsActive());
    EXPECT_EQ(popup.coinsText->text, "2.5M");
    EXPECT_EQ(purse.coins, 2'500'000U);
    EXPECT_TRUE(Cloud::Storage().IsSaveDue());
}

TEST_F(Overlays, AReviewIsAskedForAtCertainLevelsUntilThePlayerGoesToTheStore) {
    CommonProperties& common = WithProperties::Common();
    const auto levelsThatAsk = [&common] {
        std::vector<int> levels;
        // The shared level itself is the loop counter, so each pass leaves it at 31.
        for (common.Level = 1; common.Level <= 30; ++common.Level) {
            if (Review::MenuReview::TryShow()) levels.push_back(common.Level);
        }
        return levels;
    };
    EXPECT_THAT(levelsThatAsk(), ElementsAre(6, 11, 21));

    Make<MenusManager>();
    // The pass above moved the level on, and the refusal has to be made at level 11. It silences
    // that level only; 6 and 21 still ask, which also shows that asking does not use a level up.
    common.Level = 11;
    Make<Review::LaterButton>().OnClick();
    EXPECT_THAT(levelsThatAsk(), ElementsAre(6, 21));

    // Going to the store ends the asking at every level, and a review button made afterwards
    // starts hidden.
    Review::ReviewButton::Do(true);
    EXPECT_THAT(levelsThatAsk(), IsEmpty());
    EXPECT_THAT(journal.urls.Take(), ElementsAre(GlobalProperties::GooglePlayApp()));
    EXPECT_THAT(journal.analytics.Take(), ElementsAre("qx_pressed_rate_us"));
    EXPECT_FALSE(Make<Review::ReviewButton>().Owner().IsActive());
}

TEST_F(Overlays, AnUpdateIsOfferedOnlyWhenThereIsOneAndLeadsToTheStore) {
    EXPECT_FALSE(Make<Popups::ApplicationUpgradeButton>().Owner().IsActive());
    // Announces a version above the running one; a new button is made because the check above
    // concerned the old version.
    WithProperties::Common().Version = "99.0";
    EXPECT_TRUE(Make<Popups::ApplicationUpgradeButton>().Owner().IsActive());

    auto& install = Make<Popups::InstallUpdateButton>();
    install.popup = MakeHidden<Popups::InstallUpdatePopup>();
    EventManager::EmitEvent("POPUP_INSTALL_UPDATE");
    EXPECT_TRUE(install.popup->container->IsActive());
    install.OnClick();
    EXPECT_FALSE(install.popup->container->IsActive());
    EXPECT_THAT(journal.urls.Take(), ElementsAre(GlobalProperties::GooglePlayApp()));
}

} // namespace
