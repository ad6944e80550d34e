/*
 * Sets up the game's data at the start of a run and then turns reward events into coins. The
 * surviving instance makes the properties sets, has the store loaded, and while enabled passes
 * each announced reward to GameProperties::Reward, which adds it and requests a save. The
 * leaderboards read their values from the same sets.
 */
#include "game/data/properties_initializer.h"

#include "game/data/battle_properties.h"
#include "game/data/game_properties.h"
#include "game/data/ship_properties.h"
#include "online/leaderboards/leaderboard_manager.h"

namespace Shardvane::Data {

LeaderboardValuesProvider::Value LeaderboardValuesProvider::Get(Leaderboards::LeaderboardType type) const {
    switch (type) {
    case Leaderboards::LeaderboardType::Levels: return WithProperties::Common().Level.Value;
    // The lifetime total, not the balance, so spending coins does not lower the score.
    case Leaderboards::LeaderboardType::Coins: return GameProperties::Instance().TotalCollectedCoins.Value;
    }
    // The switch has no default, so a type without a case ends up here.
    throw std::invalid_argument("missing implementation for leaderboard type");
}

void PropertiesInitializer::OnCreate() {
    // The copy that each reload of the scene brings must not listen too, or every reward would be paid twice.
    if (!BecomeInstanceIfFirst()) return Disable();
    Owner().KeepAcrossScenes();
    Leaderboards::LeaderboardManager::SetValuesProvider(std::make_unique<LeaderboardValuesProvider>());
    // The sets are made before the store is loaded.
    WithProperties::Initialize<GameProperties, ShipProperties, SupportProperties, BattleProperties>();
    Cloud::Storage().Load();
}

void PropertiesInitializer::OnEnable() {
    // Both popups bring their coins in the same kind of map, so one handler serves them.
    ListenWhileEnabled("POPUP_NOTIFICATION_REWARD_DONE", &PropertiesInitializer::OnPopupReward);
    ListenWhileEnabled("POPUP_REWARD_SIGN_IN_DONE", &PropertiesInitializer::OnPopupReward);
    ListenWhileEnabled("EVENT_NAME_DAILY_BONUS_REWARD", &PropertiesInitializer::OnDailyBonus);
}

void PropertiesInitializer::OnPopupReward(const Popups::CoinsMap& reward) {
    GameProperties::Instance().Reward(reward.at(Popups::kCoinsKey));
}

void PropertiesInitializer::OnDailyBonus(const Handle<DailyBonusData>& day) {
    GameProperties::Instance().Reward(day->Bonus());
}

} // namespace Shardvane::Data
