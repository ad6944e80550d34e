#pragma once

#include "engine/core/object.h"

#include <cstdint>

namespace Shardvane::Scenes::GameScene {
class RewardedAdvert;
}

/// A panel that pays coins for watching a rewarded advert: a sum, or ten times as much for a longer one.
class GetCoinManager final : public Engine::Component {
public:
    std::uint64_t countCount = 1000;

    Engine::Handle<Shardvane::Scenes::GameScene::RewardedAdvert> one;
    Engine::Handle<Shardvane::Scenes::GameScene::RewardedAdvert> ten;

    void OpenGetCoin();
    void GetCoinOne();
    void GetCoinTen();
    void CloseGetCoin();
    void WatchVideoSuccess();
    void WatchVideoSuccessTen();

private:
    void Pay(std::uint64_t coins);
};
