#pragma once

#include "framework/framework.h"

#include <functional>

namespace Extensions::Ostrovane::Data {

/// The platform's own sign-in, and the player's choice to use it.
class CloudAuth {
public:
    /// Remembers that the player chose the platform, whatever comes of it. `callback` hears whether it worked.
    static void SignIn(std::function<void(bool success)> callback);
    static void SignOut();
};

} // namespace Extensions::Ostrovane::Data
