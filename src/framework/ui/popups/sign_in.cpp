/*
 * Pays the sign-in reward once. The saved `RewardSignIn` flag links the two components: the popup
 * sets it and emits the "done" event, on which the container hides itself.
 */
#include "framework/ui/popups/sign_in.h"

#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_manager.h"

namespace Extensions::Ostrovane::UI::SignIn {

void SignInButton::OnClick() { EventManager::EmitEvent(GameSceneManager::OPEN_EVENT_NAME, SignInMenu::NAME); }

void SignInRewardPopup::OnEnable() {
    BasePopup::OnEnable();
    ListenWhileEnabled(EVENT_NAME, &SignInRewardPopup::Reward);
}

void SignInRewardPopup::Reward() {
    CloudBool& rewarded = WithProperties::Common().RewardSignIn;
    if (rewarded) return;
    Show();
    // Set before the event goes out, so that listeners already find the reward marked as paid.
    rewarded = true;
    EventManager::EmitEvent(SignInRewardContainer::DONE_EVENT_NAME,
                            Popups::CoinsMap{{Popups::kCoinsKey, SIGN_IN_COINS}});
    Cloud::Storage().RequestSave();
}

void SignInRewardContainer::OnEnable() {
    ListenWhileEnabled(DONE_EVENT_NAME, &SignInRewardContainer::Hide);
    // Once the reward is paid, `Reward` returns early and emits nothing, so the container must
    // look at the flag itself.
    if (WithProperties::Common().RewardSignIn) Hide();
}

} // namespace Extensions::Ostrovane::UI::SignIn
