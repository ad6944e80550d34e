#pragma once

#include "engine/core/signal.h"
#include "framework/framework.h"
#include "online/network/api.h"

#include <optional>

namespace Extensions::Ostrovane::Components::Auth {

/// Holds the identity under which the game talks to the web service, and signs the player in there: as a guest, by
/// the device, or through a platform network, which links that account to the present one. Each attempt is followed
/// by exactly one notice of its kind, within a second whatever the server does; a network sign-in's notice sends the
/// leaderboards' values and merges the server's stored properties into the player's.
class AuthManager final : public Component, public Singleton<AuthManager> {
public:
    static constexpr float WAITING_TIME = 1.0f;

    /// Once a run: from then on every request carries these ids and, from the store, the user id and token of the
    /// last successful sign-in.
    static void InitializeWith(std::string gameID, std::string appID);
    /// Empty before `InitializeWith`.
    static const std::optional<Network::Auth>& Auth();

    /// Throws before `InitializeWith`.
    void SignInReal(std::string networkName, std::string networkID);
    /// As a guest unless a token is stored, and then through the platform if the player chose that.
    void SignIn();

    static Signal<>& OnLoginGuest() { return RunState<State>().loginGuest; }
    static Signal<>& OnLoginReal() { return RunState<State>().loginReal; }

private:
    struct State {
        std::optional<Network::Auth> auth;
        Signal<> loginGuest, loginReal;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SignInGuest();
    void GuestCompletion(std::optional<Network::GuestAuthResponse> response, const std::optional<std::string>& error);
    void RealCompletion(std::optional<Network::RealAuthResponse> response, const std::optional<std::string>& error);
    void LoginRealCallback();
    /// Stops the request that has not answered in time, and tells of the attempt.
    Routine Watch(bool real);

    static void RequireInitialized();
    /// Takes the user id and the token that the store holds now.
    static void TakeStoredIdentity();
    /// The network and the player's id there.
    using NetworkAccount = std::pair<Network::NullableText, Network::NullableText>;

    /// A network sign-in gives an `account`, which replaces the stored one even where it is null; a guest's leaves it.
    static void AcceptIdentity(const Network::NullableText& userID, const Network::NullableText& jwt,
                               const std::optional<NetworkAccount>& account, std::int64_t timestamp);

    RoutineHandle _waitingGuestCrt, _waitingRealCrt;
    RoutineHandle _guestRequest, _realRequest;
};

} // namespace Extensions::Ostrovane::Components::Auth
