/*
 * Credits coins once a requested advert reports its reward, then closes the panel. A press passes
 * an advert number and the method that pays; that method works out the sum and leaves the rest to
 * Pay.
 */
#include "game/meta/coins/get_coin_manager.h"

#include "channel/sdk_manager.h"
#include "game/data/game_properties.h"
#include "game/data/saturating.h"

using namespace Shardvane;

namespace {

constexpr int kOneAdvert = 1001;
constexpr int kTenAdvert = 1002;
constexpr std::uint64_t kTen = 10;

} // namespace

void GetCoinManager::GetCoinOne() {
    Log::Info("看视频领取");
    Request(kOneAdvert, &GetCoinManager::WatchVideoSuccess);
}

void GetCoinManager::GetCoinTen() {
    Log::Info("看视频10倍领取");
    Request(kTenAdvert, &GetCoinManager::WatchVideoSuccessTen);
}

void GetCoinManager::CloseGetCoin() {
    Log::Info("关闭领取金币界面");
    Owner().SetActive(false);
}

void GetCoinManager::WatchVideoSuccess() { Pay(countCount); }

// With countCount at its default of 1000 this pays 10000.
void GetCoinManager::WatchVideoSuccessTen() { Pay(Saturating::Multiply(countCount, kTen)); }

void GetCoinManager::Request(int videoId, void (GetCoinManager::*pay)()) {
    _adverts.Show(*this, videoId, [this, pay] { (this->*pay)(); });
}

void GetCoinManager::Pay(std::uint64_t coins) {
    GameProperties::Instance().Reward(coins);
    Owner().SetActive(false);
}
