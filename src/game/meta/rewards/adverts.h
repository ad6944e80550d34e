#pragma once

#include "channel/sdk_manager.h"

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
    /// The reward of a new request. It runs at the first report of it alone, and never once a later one is made.
    std::function<void()> Request(std::function<void()> pay);

private:
    int _requests = 0;
    /// The request whose reward has not been paid yet, or 0.
    int _unpaid = 0;
};

} // namespace Shardvane::Scenes::GameScene
