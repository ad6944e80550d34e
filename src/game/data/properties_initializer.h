#pragma once

#include "framework/common/listening_component.h"
#include "framework/data/daily_bonus_data.h"
#include "framework/ui/popups/base_popup.h"
#include "game/game.h"
#include "online/leaderboards/leaderboard_values_provider.h"

namespace Shardvane::Data {

/// The level reached and the coins collected in all.
class LeaderboardValuesProvider final : public Leaderboards::ILeaderboardValuesProvider {
public:
    Value Get(Leaderboards::LeaderboardType type) const override;
};

/// Makes the game's properties sets and loads them, once in a run, and pays the rewards that the framework announces.
class PropertiesInitializer final : public ListeningComponent, public Singleton<PropertiesInitializer> {
    void OnCreate() override;
    void OnEnable() override;

    void OnPopupReward(const Popups::CoinsMap& reward);
    void OnDailyBonus(const Handle<DailyBonusData>& day);
};

} // namespace Shardvane::Data
