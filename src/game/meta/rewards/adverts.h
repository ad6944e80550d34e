#pragma once

#include "channel/sdk_manager.h"

namespace Shardvane::Scenes::GameScene {

/// Asks the channel, if there is one, for an advert that pays nothing.
void ShowAdvert(SdkManager::VideoType type, int videoId);

/// The banner makes way for a picture advert while a screen that ends a level is open; `hidden` are the requests that
/// take the picture away again.
void ShowPictureAdvert();
void HidePictureAdvert(std::initializer_list<std::pair<SdkManager::VideoType, int>> hidden);

} // namespace Shardvane::Scenes::GameScene
