#include "game/data/game_properties.h"

#include "framework/analytics/tracker.h"
#include "framework/common/event_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/screen_names.h"
#include "game/data/ship_properties.h"
#include "online/storage_manager.h"

#include <algorithm>

namespace Shardvane::Data {
namespace {

CloudBool BonusGuideFlag(TypeBonus bonus) {
    return {"BONUS_GUIDE", fmt::format("BONUS_GUIDE_{}_FINISHED", NameOf(bonus)), PersistenceType::Highest, false};
}

TypeBattle TypeOfLevel(int level) {
    return level > 0 && level % Constants::BOSS_HAPPENED_EACH_LEVEL == 0 ? TypeBattle::BOSS : TypeBattle::CRYSTAL;
}

} // namespace

GameProperties::GameProperties() : BonusesGuides(decltype(BonusesGuides)::Generate(BonusGuideFlag)) {
    Tracker::Properties().push_back(this);
}

void GameProperties::SetCoins(std::uint64_t coins) {
    // A save from before the total was kept starts it from its balance.
    if (TotalCollectedCoins.Value == 0) TotalCollectedCoins = Coins();
    TotalCollectedCoins = Saturating::Add(TotalCollectedCoins, Saturating::Subtract(coins, Coins()));
    _coins = coins;
    EventManager::EmitEvent(GameEventType::CHANGED_GAME_COINS);
}

void GameProperties::Reward(std::uint64_t coins) {
    AddCoins(coins);
    StorageManager::RequestSave();
}

std::uint64_t GameProperties::OfflineCoins() const {
    // Earnings grow by the hour up to the 23rd and stay there: a player away for a day or more is paid as for 23
    // hours, never less than one who came back sooner.
    constexpr std::int64_t kMostHours = 23;
    const auto away = std::chrono::duration_cast<std::chrono::hours>(Calendar::UtcNow() - LastCoinsTime.Value);
    const std::int64_t paidHours = std::min(away.count(), kMostHours) - 1;
    if (paidHours < 0) return 0;
    const auto base = static_cast<float>(paidHours * ShipProperties::Instance().OffCoins.Value);
    return Saturating::Truncate<std::uint64_t>(base * Constants::COEFF_OFFLINE_COINS);
}

std::string_view GameProperties::OpeningScreen() const {
    const bool coinsWait = !WithProperties::Common().IsFirstSession() && OfflineCoins() != 0;
    return coinsWait ? ScreenNames::kOffline : ScreenNames::kBattle;
}

TypeBattle GameProperties::LevelType() { return TypeOfLevel(WithProperties::Common().LevelSelected); }

TypeBattle GameProperties::PreviousLevelType() { return TypeOfLevel(WithProperties::Common().PreviousLevel()); }

bool GameProperties::IsEasyLevel() {
    constexpr int kFirstNormalLevel = 5;
    return WithProperties::Common().Level < kFirstNormalLevel;
}

PropertyMap GameProperties::ToProperties() const {
    return {{_coins.Name(), std::to_string(Coins())}, {CrystalsKilled.Name(), std::to_string(CrystalsKilled.Value)}};
}

} // namespace Shardvane::Data
