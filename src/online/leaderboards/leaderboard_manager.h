#pragma once

#include "framework/framework.h"
#include "online/leaderboards/leaderboard_values_provider.h"
#include "online/network/records.h"

#include <map>

namespace Extensions::Ostrovane::UI::Leaderboards {

using Scores = std::vector<Network::ScoreResource>;

/// Runs the leaderboards' requests, under the player's present identity.
class LeaderboardAPI final : public Component {
public:
    void SetScores(const Scores& scores, std::function<void()> callback);
    void GetScores(const std::vector<std::string>& ids,
                   std::function<void(const std::string& id, const Scores& scores)> callback);
};

/// Sends the player's level and lifetime coins to the web service, and fetches both boards. Until the player has given
/// consent it does nothing at all, and calls nobody back.
class LeaderboardManager final : public Component, public Singleton<LeaderboardManager> {
public:
    static constexpr std::string_view STOP_SOUND_EVENT_NAME = "STOP_SOUND_EVENT_NAME";

    static const ILeaderboardValuesProvider& ValuesProvider();
    static void SetValuesProvider(std::unique_ptr<ILeaderboardValuesProvider> provider);

    /// Each board under its id on the web service, in the order in which they are sent: coins, then levels.
    static std::vector<std::pair<std::string, LeaderboardType>> Types();
    static std::map<LeaderboardType, std::string> IDs();

    /// `callback` runs after a successful reply.
    void SetScores(std::function<void()> callback = {});
    /// `callback` runs once for each board of the reply.
    void GetScores(std::function<void(LeaderboardType type, const Scores& scores)> callback);

    Handle<LeaderboardAPI> API;

private:
    void OnCreate() override;
};

} // namespace Extensions::Ostrovane::UI::Leaderboards
