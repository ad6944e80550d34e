#pragma once

#include "channel/sdk_manager.h"
#include "engine/core/handle.h"

#include <functional>

namespace Shardvane::Scenes::GameScene {

/// Asks the channel, if there is one, for an advert that pays nothing.
void ShowAdvert(SdkManager::VideoType type, int videoId);

/// The banner makes way for a picture advert while a screen that ends a level is open; `hidden` are the requests that
/// take the picture away again.
void ShowPictureAdvert();
void HidePictureAdvert(std::initializer_list<std::pair<SdkManager::VideoType, int>> hidden);

/// Lets each rewarded advert that a button asks for pay once: the channel may tell of one advert more than once, and
/// of an earlier one after a later one was asked for.
class PaidOnce {
public:
    /// Asks the channel, if there is one, for the rewarded advert `videoId`, whose reward `pay` runs as `Request` says
    /// and only while `owner` lives.
    template <class Owner>
    void Show(Owner& owner, int videoId, std::function<void()> pay) {
        if (const auto sdk = SdkManager::Instance()) {
            sdk->ShowAd(SdkManager::VideoType::RewardAd, Engine::BindTo(owner, Request(std::move(pay))), "", videoId);
        }
    }

private:
    /// The reward of a new request. It runs at the first report of it alone, and never once a later one is made.
    std::function<void()> Request(std::function<void()> pay);

    int _requests = 0;
    /// The request whose reward has not been paid yet, or 0.
    int _unpaid = 0;
};

} // namespace Shardvane::Scenes::GameScene
