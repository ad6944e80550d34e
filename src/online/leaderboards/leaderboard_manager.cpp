/*
 * Turns the player's standing into score rows for the web service, and sorts the fetched boards
 * back to the game's own types. `LeaderboardManager` checks consent, takes the values from the
 * provider and names the boards; `LeaderboardAPI` adds the identity and runs the request as a
 * routine of its own. `Types` is the one table that both directions use. Callbacks run on a usable
 * reply; a failed request leaves at most a line in the log.
 */
#include "online/leaderboards/leaderboard_manager.h"

#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"
#include "online/auth/auth_manager.h"
#include "online/network/endpoints.h"
#include "online/network/json_text.h"

namespace Extensions::Ostrovane::UI::Leaderboards {
namespace {

using Components::Auth::AuthManager;

// Fills an empty slot with the dummy on use, so a caller never meets null: after
// `SetValuesProvider` with an empty pointer the next call gives the dummy, which answers 0.
std::unique_ptr<ILeaderboardValuesProvider>& Provider() {
    auto& provider = RunState<std::unique_ptr<ILeaderboardValuesProvider>>();
    if (!provider) provider = std::make_unique<DummyLeaderboardValuesProvider>();
    return provider;
}

bool HasConsent() { return WithProperties::Cloud().GDPRConsent; }

/// The identity of the requests; its absence is logged.
const Network::Auth* Identity() {
    if (!AuthManager::Auth()) Log::Error("[leaderboard] the web service's identity has not been initialised");
    return AuthManager::Auth() ? &*AuthManager::Auth() : nullptr;
}

} // namespace

void LeaderboardAPI::SetScores(const Scores& scores, std::function<void()> callback) {
    const Network::Auth* auth = Identity();
    if (!auth) return;
    StartRoutine(Network::LeaderboardAPI::Set(
        *auth, scores,
        BindTo(*this, [callback = std::move(callback)](const std::optional<Network::OkResponse>& response,
                                                       const std::optional<std::string>& error) {
            // A missing callback is allowed; `LeaderboardManager::SetScores` passes an empty one
            // by default.
            if (response && callback) callback();
            if (!response && error) Log::Error("{}", *error);
        })));
}

void LeaderboardAPI::GetScores(const std::vector<std::string>& ids,
                               std::function<void(const std::string& id, const Scores& scores)> callback) {
    const Network::Auth* auth = Identity();
    if (!auth) return;
    StartRoutine(Network::LeaderboardAPI::List(
        *auth, ids,
        BindTo(*this, [callback = std::move(callback)](std::optional<Network::LeaderboardCollectionResponse> response,
                                                       std::optional<std::string> error) {
            if (!response) {
                if (error) Log::Error("{}", *error);
                return;
            }
            // A reply without a list counts as a failure, while one with an empty list passes and
            // simply calls nobody.
            if (!response->Leaderboards) {
                Log::Error("there is no leaderboard accessible for this game and app");
                return;
            }
            for (const Network::LeaderboardResource& board : *response->Leaderboards) {
                callback(board.ID.value_or(""), board.Scores);
            }
        })));
}

const ILeaderboardValuesProvider& LeaderboardManager::ValuesProvider() { return *Provider(); }

// Destroys the former provider, so a reference kept from `ValuesProvider` must not be used after
// this call.
void LeaderboardManager::SetValuesProvider(std::unique_ptr<ILeaderboardValuesProvider> provider) {
    Provider() = std::move(provider);
}

std::vector<std::pair<std::string, LeaderboardType>> LeaderboardManager::Types() {
    return {{GlobalProperties::LeaderboardCoinsId(), LeaderboardType::Coins},
            {GlobalProperties::LeaderboardLevelsId(), LeaderboardType::Levels}};
}

std::map<LeaderboardType, std::string> LeaderboardManager::IDs() {
    std::map<LeaderboardType, std::string> ids;
    for (const auto& [id, type] : Types()) ids.emplace(type, id);
    return ids;
}

void LeaderboardManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) return;
    // Takes an API component already on the owner before it adds one, so that there are not two.
    API = Owner().Get<LeaderboardAPI>();
    if (!API) API = Owner().Add<LeaderboardAPI>();
}

void LeaderboardManager::SetScores(std::function<void()> callback) {
    if (!HasConsent() || !API) return;
    const Network::Auth* auth = Identity();
    if (!auth) return;
    Scores scores;
    const auto ids = IDs();
    for (const LeaderboardType type : {LeaderboardType::Coins, LeaderboardType::Levels}) {
        Network::ScoreResource& score = scores.emplace_back();
        score.Name = WithProperties::Cloud().UserName();
        // A float holds whole numbers exactly up to 16,777,216, so 16,777,217 coins are sent as
        // 16,777,216.
        score.Value = std::visit([](auto value) { return static_cast<float>(value); }, ValuesProvider().Get(type));
        // Throws for a type that `Types` lacks, so a new type must be added there as well as to
        // this loop.
        score.LeaderboardID = ids.at(type);
        score.SetScope(auth->Scope);
    }
    API->SetScores(scores, std::move(callback));
}

void LeaderboardManager::GetScores(std::function<void(LeaderboardType type, const Scores& scores)> callback) {
    if (!HasConsent() || !API) return;
    std::vector<std::string> ids;
    for (const auto& [id, type] : Types()) ids.push_back(id);
    // A reply may hold thousands of boards; those that this game does not know are reported once.
    API->GetScores(
        ids, [callback = std::move(callback), reported = false](const std::string& id, const Scores& scores) mutable {
            const auto types = Types();
            const auto known = std::ranges::find(types, id, &std::pair<std::string, LeaderboardType>::first);
            if (known != types.end()) return callback(known->second, scores);
            // The flag lives in the callback, which is why that is mutable: of three unknown
            // boards in one reply the first is logged, and the next `GetScores` starts afresh.
            if (!std::exchange(reported, true)) {
                Log::Error("[leaderboard] the reply holds a board that this game does not know: {}",
                           Network::JsonText::ForLog(id));
            }
        });
}

} // namespace Extensions::Ostrovane::UI::Leaderboards
