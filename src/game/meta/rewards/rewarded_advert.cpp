#include "game/meta/rewards/rewarded_advert.h"

#include "channel/sdk_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_button.h"
#include "framework/localization/strings.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/sound/sounds_manager.h"

namespace Shardvane::Scenes::GameScene {

void RewardedAdvert::Show(int videoId, std::function<void()> reward) {
    const Handle<SdkManager> sdk = SdkManager::Instance();
    if (_waiting || !sdk) return;

    SoundsManager::Instance()->StopBackground();
    _waiting = true;
    Owner().Require<UiButton>().interactable = false;
    if (Label* label = Owner().GetInChildren<Label>()) {
        _originalText = label->text;
        label->text = Strings::T("ui.buttons.waiting");
    }

    const int request = ++_request;
    const auto paid = [this, request, reward = std::move(reward)] {
        if (request != _request || !_waiting) return;
        GiveBack();
        if (reward) reward();
    };
    // The advert holds the game, so the routine goes on only once it has closed.
    StartRoutine(GiveBackWhenOver());
    sdk->ShowAd(SdkManager::VideoType::RewardAd, BindTo(*this, paid), "", videoId);
}

void RewardedAdvert::OnDisable() {
    if (_waiting) GiveBack();
}

Routine RewardedAdvert::GiveBackWhenOver() {
    co_await NextFrame();
    if (_waiting) GiveBack();
}

void RewardedAdvert::GiveBack() {
    _waiting = false;
    Owner().Require<UiButton>().interactable = true;
    if (Label* label = Owner().GetInChildren<Label>()) label->text = _originalText;
    // The advert stopped the music; the screen that it came back to has its own again, if it has any.
    if (const auto sounds = SoundsManager::Instance()) sounds->PlayBackground(MenusManager::Instance()->ActiveType());
}

} // namespace Shardvane::Scenes::GameScene
