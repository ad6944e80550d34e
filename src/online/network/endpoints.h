#pragma once

#include "framework/data/cloud_variable.h"
#include "online/network/api.h"

#include <span>

namespace Extensions::Ostrovane::Network {

/// The app record, which tells of a newer version.
class AppAPI final : public API {
public:
    static constexpr std::string_view SHOW_PATH = "/primary/v1/games/{{game_id}}/apps/{{app_id}}";

    /// Asks without a token.
    static Routine GetApp(Completion<AppResponse> done);
};

/// Sign-in as a guest, by the device, and through a platform network.
class AuthenticationAPI final : public API {
public:
    static constexpr std::string_view GUEST_PATH = "/auth/v1/games/{{game_id}}/apps/{{app_id}}/anonymous/sync";
    static constexpr std::string_view REAL_PATH = "/auth/v1/games/{{game_id}}/apps/{{app_id}}/users/sync";

    static Routine Guest(const Auth& auth, std::vector<std::string> sections, Completion<GuestAuthResponse> done);
    static Routine Real(const Auth& auth, std::vector<std::string> sections, std::string networkName,
                        std::string networkID, Completion<RealAuthResponse> done);
};

/// The scores of the leaderboards.
class LeaderboardAPI final : public API {
public:
    static constexpr std::string_view SET_PATH = "/leaderboard/v1/scores";
    static constexpr std::string_view LIST_PATH = "/leaderboard/v1/scores/list";

    static Routine Set(const Auth& auth, std::vector<ScoreResource> scores, Completion<OkResponse> done);
    /// The boards come in the order of `ids`.
    static Routine List(const Auth& auth, std::vector<std::string> ids, Completion<LeaderboardCollectionResponse> done);
    static Routine Get(const Auth& auth, std::string id, Completion<LeaderboardCollectionResponse> done);
};

/// The player's persisted variables as the web service keeps them.
class PropertiesAPI final : public API {
public:
    static constexpr std::string_view SET_PATH = "/auth/v1/properties";
    static constexpr std::string_view LIST_PATH = "/auth/v1/properties/list";

    /// Each section of the persisted variables once, in the order in which it first appears.
    static std::vector<std::string> Sections();

    static Routine LoadVariables(const Auth& auth, std::vector<std::string> sections,
                                 Completion<PropertiesLoadVariablesResponse> done);
    /// One section record for each section, in the order in which each first appears. Two variables of one name in
    /// one section send nothing and report an error.
    static Routine SetVariables(const Auth& auth, std::span<Data::CloudBaseVariable* const> variables,
                                Completion<OkResponse> done);
};

} // namespace Extensions::Ostrovane::Network
