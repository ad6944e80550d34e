/*
 * Passes advert requests to the channel, if there is one, and lets a rewarded advert pay once.
 * PaidOnce numbers its requests and remembers the unpaid one, and a reward runs only while its own
 * number is still remembered.
 */
#include "game/meta/rewards/adverts.h"

namespace Shardvane::Scenes::GameScene {

void ShowAdvert(SdkManager::VideoType type, int videoId) {
    if (const auto sdk = SdkManager::Instance()) sdk->ShowAd(type, {}, "", videoId);
}

void ShowPictureAdvert() {
    constexpr int kHideBanner = 304;
    constexpr int kPicture = 404;
    ShowAdvert(SdkManager::VideoType::BannerHide, kHideBanner);
    ShowAdvert(SdkManager::VideoType::nativePic, kPicture);
    if (const auto sdk = SdkManager::Instance()) sdk->isShowNativePic = true;
}

void HidePictureAdvert(std::initializer_list<std::pair<SdkManager::VideoType, int>> hidden) {
    for (const auto& [type, videoId] : hidden) ShowAdvert(type, videoId);
    if (const auto sdk = SdkManager::Instance()) sdk->isShowNativePic = false;
}

std::function<void()> PaidOnce::Request(std::function<void()> pay) {
    // After requests 1 and 2, only 2 is remembered, so a report of 1 pays nothing.
    const int request = _unpaid = ++_requests;
    return [this, request, pay = std::move(pay)] {
        if (_unpaid != request) return;
        // Cleared before paying, so that a new request made inside `pay` is not wiped.
        _unpaid = 0;
        pay();
    };
}

} // namespace Shardvane::Scenes::GameScene
