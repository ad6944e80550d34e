/*
 * Signs the player in to the web service with a pair of routines for each attempt: a request, and
 * a watch on its time. Whichever ends first stops the other and emits the notice, so listeners go
 * on after a slow, failed or unusable reply too. A good reply passes through `AcceptIdentity` into
 * both the run's identity, which the requests carry, and the stored properties. `InitializeWith`
 * must come before a sign-in, and a load of the store renews the identity from it.
 */
#include "online/auth/auth_manager.h"

#include "engine/services/social.h"
#include "framework/data/with_properties.h"
#include "framework/utilities/date_utilities.h"
#include "online/auth/cloud_auth.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/network/endpoints.h"
#include "online/network/json_text.h"
#include "online/storage_manager.h"

#include <fmt/chrono.h>

namespace Extensions::Ostrovane::Components::Auth {
namespace {

/// The reply, or none with the reason logged. One that names no account would leave the player signed in as nobody.
template <class Response>
std::optional<Response> Checked(std::optional<Response> response, const std::optional<std::string>& error) {
    // An unusable reply counts as none: both completions then skip `AcceptIdentity`, keep the
    // former identity and still emit their notice.
    if (response && (Network::IsEmpty(response->JWT) || Network::IsEmpty(response->UserID))) {
        Log::Error("[auth] the sign-in reply lacks its token or its user id");
        return std::nullopt;
    }
    if (!response && error) Log::Error("{}", *error);
    return response;
}

} // namespace

const std::optional<Network::Auth>& AuthManager::Auth() { return RunState<State>().auth; }

void AuthManager::InitializeWith(std::string gameID, std::string appID) {
    auto& auth = RunState<State>().auth;
    // A second call changes nothing, so the first ids stay for the run.
    if (auth) return;
    // This must come before `TakeStoredIdentity`, which returns at once while there is no identity
    // to fill in.
    auth = Network::Auth{.Scope = {.GameID = std::move(gameID), .AppID = std::move(appID)}};
    TakeStoredIdentity();
    Log::Info("[auth] initialized with game id: {0}, app id: {1}, user id: {2}", auth->Scope.GameID.value_or(""),
              auth->Scope.AppID.value_or(""), auth->Scope.UserID.value_or(""));
}

void AuthManager::TakeStoredIdentity() {
    auto& auth = RunState<State>().auth;
    if (!auth) return;
    const CloudProperties& cloud = WithProperties::Cloud();
    auth->Scope.UserID = cloud.UserID.Value;
    auth->JWT = cloud.JWT.Text();
    Network::JsonText::RememberSecret(auth->JWT);
}

void AuthManager::RequireInitialized() {
    if (!Auth()) throw std::logic_error("please initialize by using database url");
}

void AuthManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) return;
    Owner().KeepAcrossScenes();
    // The store is loaded once more after the boot, when every set exists; only then does it hold the identity.
    Cloud::Storage().loaded.Connect(*this, &AuthManager::TakeStoredIdentity);
}

void AuthManager::OnEnable() { OnLoginReal().Connect(*this, &AuthManager::LoginRealCallback); }

void AuthManager::OnDisable() { OnLoginReal().Disconnect(*this); }

// Runs on the notice, not on success, so a refused or timed-out sign-in also sends the scores and
// loads the store, under the identity held before.
void AuthManager::LoginRealCallback() {
    if (const auto leaderboards = UI::Leaderboards::LeaderboardManager::Instance()) leaderboards->SetScores();
    if (const auto storage = StorageManager::Instance()) storage->Load();
}

void AuthManager::SignInGuest() {
    RequireInitialized();
    Log::Info("[auth] begin sign in as guest user using device id");
    // The earlier attempt is dropped whole. Were its watch left running, a second attempt made 0.6
    // seconds after the first would be cut off after 0.4 seconds, since `Watch` stops whatever
    // request the handle holds by then.
    _waitingGuestCrt.Stop();
    _guestRequest.Stop();
    _waitingGuestCrt = StartRoutine(Watch(false));
    _guestRequest = StartRoutine(Network::AuthenticationAPI::Guest(*Auth(), Network::PropertiesAPI::Sections(),
                                                                   BindTo(*this, &AuthManager::GuestCompletion)));
}

void AuthManager::SignInReal(std::string networkName, std::string networkID) {
    RequireInitialized();
    _waitingRealCrt.Stop();
    _realRequest.Stop();
    // The watch starts before the request, so that a completion that came at once would find it
    // and stop it.
    _waitingRealCrt = StartRoutine(Watch(true));
    _realRequest = StartRoutine(Network::AuthenticationAPI::Real(*Auth(), Network::PropertiesAPI::Sections(),
                                                                 std::move(networkName), std::move(networkID),
                                                                 BindTo(*this, &AuthManager::RealCompletion)));
}

void AuthManager::GuestCompletion(std::optional<Network::GuestAuthResponse> response,
                                  const std::optional<std::string>& error) {
    // Stopped before the notice at the end, or the watch could emit a second one for the same
    // attempt.
    _waitingGuestCrt.Stop();
    Log::Info("[auth] received response from authentication server");
    if (const auto reply = Checked(std::move(response), error)) {
        WithProperties::Cloud().GuestName = reply->UserName;
        AcceptIdentity(reply->UserID, reply->JWT, std::nullopt, reply->Timestamp);
    }
    OnLoginGuest().Emit();
}

void AuthManager::RealCompletion(std::optional<Network::RealAuthResponse> response,
                                 const std::optional<std::string>& error) {
    Log::Info("[auth] received response from authentication server");
    _waitingRealCrt.Stop();
    if (const auto reply = Checked(std::move(response), error)) {
        AcceptIdentity(reply->UserID, reply->JWT, std::pair(reply->Network, reply->NetworkID), reply->Timestamp);
    }
    OnLoginReal().Emit();
}

void AuthManager::AcceptIdentity(const Network::NullableText& userID, const Network::NullableText& jwt,
                                 const std::optional<NetworkAccount>& account, std::int64_t timestamp) {
    // A guest gives no account, so both parts are null here and become empty text in the run's
    // identity, while the stored network name and id stay as they were.
    const auto& [network, networkID] = account.value_or(NetworkAccount());
    Network::JsonText::RememberSecret(jwt.value_or(""));
    auto& auth = *RunState<State>().auth;
    auth.Scope.UserID = userID;
    auth.JWT = jwt.value_or("");
    auth.Network = network.value_or("");
    auth.NetworkID = networkID.value_or("");

    CloudProperties& cloud = WithProperties::Cloud();
    cloud.UserID = userID;
    cloud.JWT = jwt;
    if (account) {
        cloud.NetworkName = network;
        cloud.NetworkID = networkID;
    }
    cloud.ServerTime = DateUtilities::ToTime(timestamp);
    Log::Info("[authentication] user id: {0}, user name: {1}, server time: {2}", cloud.UserID.Text(), cloud.UserName(),
              fmt::format("{:%F %T}", std::chrono::floor<std::chrono::seconds>(*cloud.ServerTime)));
}

// Gets past its wait only when no completion has stopped it. The request is stopped before the
// notice, so a reply that arrives later can neither change the identity nor emit again.
Routine AuthManager::Watch(bool real) {
    co_await Seconds(WAITING_TIME);
    (real ? _realRequest : _guestRequest).Stop();
    (real ? OnLoginReal() : OnLoginGuest()).Emit();
}

// The two parts do not wait for each other: the platform sign-in starts while the guest request
// may still be under way. With a stored token no guest request is made, and the guest notice goes
// out at once.
void AuthManager::SignIn() {
    if (WithProperties::Cloud().JWT.IsEmpty()) {
        Log::Info("[auth_manager][guest] begin sign in");
        // `SignInGuest` throws before `InitializeWith`; the handler turns that into the guest
        // notice, so listeners are not left waiting.
        try {
            SignInGuest();
            Log::Info("[auth_manager][guest] done sign in");
        } catch (const std::exception& failure) {
            Log::Error("[authentication] message: {0}", failure.what());
            Log::Info("[auth_manager][guest] begin invoke guest sign in load because of exception {0}", failure.what());
            if (OnLoginGuest().Count() == 0) Log::Info("[auth_manager][guest] no callback to call after guest sign in");
            OnLoginGuest().Emit();
            Log::Info("[auth_manager][guest] done invoke guest sign in load because of exception");
        }
    } else {
        Log::Info("[auth_manager][guest] begin sign loading");
        OnLoginGuest().Emit();
        Log::Info("[auth_manager][guest] done sign loading");
    }
    if (!WithProperties::Cloud().IsSDKSignedIn) return;

    Log::Info("[auth_manager][real] begin sign in using sdk");
    try {
        CloudAuth::SignIn(BindTo(*this, [this](bool success) {
            if (success) {
                SignInReal("GOOGLE_PLAY_GAMES", Social::Get().UserId());
                WithProperties::Cloud().IsSDKSignedIn = true;
            } else {
                // Without a platform account no request starts, so no watch runs either and the
                // notice has to be emitted here.
                OnLoginReal().Emit();
            }
        }));
        Log::Info("[auth_manager][real] done sign in using sdk");
    } catch (const std::exception& failure) {
        Log::Error("[authentication] message: {0}", failure.what());
        Log::Info("[auth_manager][real] begin invoke guest sign in load because of exception");
        OnLoginReal().Emit();
        Log::Info("[auth_manager][real] done invoke guest sign in load because of exception");
    }
}

} // namespace Extensions::Ostrovane::Components::Auth
