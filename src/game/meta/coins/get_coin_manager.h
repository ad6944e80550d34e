#pragma once

#include "engine/core/object.h"
#include "game/meta/rewards/adverts.h"

#include <cstdint>

/// A panel that pays coins for watching a rewarded advert: a sum, or ten times as much for a longer one.
class GetCoinManager final : public Engine::Component {
public:
    std::uint64_t countCount = 1000;

    void GetCoinOne();
    void GetCoinTen();
    void CloseGetCoin();
    void WatchVideoSuccess();
    void WatchVideoSuccessTen();

private:
    /// Asks for the advert; its reward pays once, however often the channel reports it, and not at all once a later
    /// request has been made.
    void Request(int videoId, void (GetCoinManager::*pay)());
    void Pay(std::uint64_t coins);

    Shardvane::Scenes::GameScene::PaidOnce _adverts;
};
