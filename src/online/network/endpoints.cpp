/*
 * Gives each web service call a function that builds its request and returns a routine, which
 * sends nothing until the caller starts it. The endpoints share one shape: WrapCallback makes the
 * callback callable, Building runs the lambda that fills the record and address, and Complete
 * turns the finished transfer into the callback's arguments. The callback can therefore run in two
 * places: inside the endpoint call when building throws, or frames later when the transfer ends.
 */
#include "online/network/endpoints.h"

#include "engine/services/device.h"
#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"

#include <set>

namespace Extensions::Ostrovane::Network {
namespace {

// Without properties the path is used unchanged, which suits the leaderboard and properties paths,
// as they hold no placeholders.
std::string Address(std::string_view path, const PathProperties* properties = nullptr) {
    return API::HOST() + API::GetPath(path, properties);
}

// A missing id becomes empty text, so its placeholder still disappears from the path.
PathProperties Ids(const Scope& scope) {
    return {{"game_id", scope.GameID.value_or("")}, {"app_id", scope.AppID.value_or("")}};
}

/// Runs `build`, which gives the routine; when it throws, the error reaches `done` at once and nothing is sent.
template <class Response, class Build>
Routine Building(const Completion<Response>& done, Build build) {
    // The lambda runs to its end within this call, so the endpoints may capture their parameters
    // by reference. Nothing of those references may be kept in the routine, which outlives them.
    try {
        return build();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        // Needs a callable callback, hence WrapCallback before Building in each endpoint. It also
        // needs one that is still whole, which is why the lambdas copy it into Complete instead of
        // moving it.
        done(std::nullopt, failure.what());
        return {};
    }
}

/// Lines around the transfer, before the completion rule.
template <class Response>
API::Done Logged(std::string_view doneLine, Completion<Response> done) {
    // The closure owns a copy of the line because it runs frames later. The line is written
    // whether the transfer succeeded or failed, and before the callback can log anything of its
    // own.
    return [doneLine = std::string(doneLine), complete = API::Complete(std::move(done))](const HttpTransfer& request) {
        Log::Info("{}", doneLine);
        complete(request);
    };
}

} // namespace

Routine AppAPI::GetApp(Completion<AppResponse> done) {
    done = WrapCallback(std::move(done));
    return Building(done, [&] {
        // The ids come from the global properties, not from a Scope, so this call works before any
        // sign-in.
        const PathProperties ids{{"game_id", GlobalProperties::GameId()}, {"app_id", GlobalProperties::AppId()}};
        return API::Get(Address(SHOW_PATH, &ids), Complete(done));
    });
}

Routine AuthenticationAPI::Guest(const Auth& auth, std::vector<std::string> sections,
                                 Completion<GuestAuthResponse> done) {
    done = WrapCallback(std::move(done));
    return Building(done, [&] {
        // Post turns the record into JSON before the lambda returns, so the record and the ids can
        // be locals.
        const GuestAuthRequest request{.DeviceID = Device::Get().UniqueIdentifier(),
                                       .PropertiesSections = std::move(sections)};
        const PathProperties ids = Ids(auth.Scope);
        return Post(auth, Address(GUEST_PATH, &ids), request, Complete(done));
    });
}

Routine AuthenticationAPI::Real(const Auth& auth, std::vector<std::string> sections, std::string networkName,
                                std::string networkID, Completion<RealAuthResponse> done) {
    done = WrapCallback(std::move(done));
    return Building(done, [&] {
        const CloudProperties& cloud = WithProperties::Cloud();
        // The user id held in the scope so far travels as GuestID, next to the identity from the
        // platform network.
        const RealAuthRequest request{.GuestID = auth.Scope.UserID,
                                      .DeviceID = Device::Get().UniqueIdentifier(),
                                      .NetworkID = std::move(networkID),
                                      .Network = std::move(networkName),
                                      .Email = cloud.Email(),
                                      .Name = cloud.UserName(),
                                      .PropertiesSections = std::move(sections)};
        const PathProperties ids = Ids(auth.Scope);
        return Post(auth, Address(REAL_PATH, &ids), request, Complete(done));
    });
}

Routine LeaderboardAPI::Set(const Auth& auth, std::vector<ScoreResource> scores, Completion<OkResponse> done) {
    done = WrapCallback(std::move(done));
    return Building(done, [&] {
        // Logged while the routine is being built, so it appears even if the routine is never
        // started.
        Log::Info("[leaderboard] begin set scores request");
        return Post(auth, Address(SET_PATH), LeaderboardSetScoresRequest{std::move(scores)},
                    Logged("[leaderboard] done set scores request", done));
    });
}

Routine LeaderboardAPI::List(const Auth& auth, std::vector<std::string> ids,
                             Completion<LeaderboardCollectionResponse> done) {
    done = WrapCallback(std::move(done));
    return Building(done, [&] {
        Log::Info("[leaderboard] begin list request");
        return Post(auth, Address(LIST_PATH), LeaderboardCollectionRequest{std::move(ids)},
                    Logged("[leaderboard] done list request", done));
    });
}

Routine LeaderboardAPI::Get(const Auth& auth, std::string id, Completion<LeaderboardCollectionResponse> done) {
    // A list of one id; the callback still receives a collection, not a single board.
    return List(auth, {std::move(id)}, std::move(done));
}

std::vector<std::string> PropertiesAPI::Sections() {
    std::vector<std::string> sections;
    for (const Data::CloudBaseVariable* variable : Data::Cloud::Variables()) {
        // A linear search instead of a set keeps the order of first appearance: variables in
        // sections a, b, a give a, b.
        if (std::ranges::find(sections, variable->Section()) == sections.end()) sections.push_back(variable->Section());
    }
    return sections;
}

Routine PropertiesAPI::LoadVariables(const Auth& auth, std::vector<std::string> sections,
                                     Completion<PropertiesLoadVariablesResponse> done) {
    done = WrapCallback(std::move(done));
    return Building(done, [&] {
        const std::string address = Address(LIST_PATH);
        Log::Info("path: {}", address);
        return Post(auth, address, PropertiesLoadVariablesRequest{std::move(sections)}, Complete(done));
    });
}

// The variables are read during this call, not when the routine starts. Later changes to them are
// not sent, and the span need only stay valid until the call returns. An empty span still gives a
// request, with no sections in it.
Routine PropertiesAPI::SetVariables(const Auth& auth, std::span<Data::CloudBaseVariable* const> variables,
                                    Completion<OkResponse> done) {
    done = WrapCallback(std::move(done));
    return Building(done, [&] {
        PropertiesSetVariablesRequest request;
        std::set<std::pair<std::string, std::string>> names;
        for (const Data::CloudBaseVariable* variable : variables) {
            // The key is the pair, so one name may occur in two sections. A repeated pair throws,
            // and Building passes the text to the callback and returns an empty routine, so not
            // even the variables already gathered are sent.
            if (!names.emplace(variable->Section(), variable->Name()).second) {
                throw std::invalid_argument(
                    fmt::format("the section {} has two variables named {}", variable->Section(), variable->Name()));
            }
            auto section = std::ranges::find(request.Sections, variable->Section(), &PropertyResource::Section);
            if (section == request.Sections.end()) {
                // Inserting at the end keeps the order of first appearance, and the returned
                // iterator points to the new record for the line after the block. Variables a/x,
                // b/y, a/z thus give section a with x and z, then section b with y.
                section = request.Sections.insert(section, {.UserID = auth.Scope.UserID,
                                                            .GameID = auth.Scope.GameID,
                                                            .AppID = auth.Scope.AppID,
                                                            .Section = variable->Section()});
            }
            section->Data.emplace_back(variable->Name(), variable->StringValue());
        }
        const std::string address = Address(SET_PATH);
        Log::Info("path: {}", address);
        return Put(auth, address, request, Complete(done));
    });
}

} // namespace Extensions::Ostrovane::Network
