/*
 * Passes the platform's answer on to the caller and keeps the player's choice as a flag in the
 * cloud properties. `AuthManager::SignIn` reads that flag to decide whether to go through the
 * platform sign-in again.
 */
#include "online/auth/cloud_auth.h"

#include "engine/services/social.h"
#include "framework/data/with_properties.h"

namespace Extensions::Ostrovane::Data {

void CloudAuth::SignIn(std::function<void(bool success)> callback) {
    Log::Info("[auth-manager] begin cloud sdk sign in");
    WithProperties::Cloud().IsSDKSignedIn = true;
    Log::Info("[auth-manager] begin platform authentication");
    Social& social = Social::Get();
    // The callback runs first and on both outcomes; a failure is logged after it.
    social.Authenticate([callback = std::move(callback)](bool success, const std::string& error) {
        if (callback) callback(success);
        if (!success) {
            Log::Error("{}", error);
            return;
        }
        const Social& user = Social::Get();
        Log::Info("[loading] authentication user: {0}, name: {1}", user.UserId(), user.UserName());
        Log::Info("[loading][authentication] user id: {0}, name: {1}", user.UserId(), user.UserName());
    });
    Log::Info("[loading][authentication] user id: {0}, name: {1}", social.UserId(), social.UserName());
    Log::Info("[auth-manager] done platform authentication request");
    Log::Info("[auth-manager] done cloud sdk sign in");
}

// Clears the choice alone: it makes no call to `Social`, and the next `AuthManager::SignIn` skips
// the platform part.
void CloudAuth::SignOut() {
    Log::Info("[auth] begin sign out");
    WithProperties::Cloud().IsSDKSignedIn = false;
    Log::Info("[auth] done sign out");
}

} // namespace Extensions::Ostrovane::Data
