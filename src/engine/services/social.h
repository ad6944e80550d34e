#pragma once

#include "engine/services/service.h"

#include <functional>
#include <string>

namespace Engine {

/// The platform's own player account, with its leaderboard and achievement screens.
class Social : public Service<Social> {
public:
    using Completion = std::function<void(bool success, const std::string& error)>;

    /// `done` runs on the main thread, in a later frame.
    virtual void Authenticate(Completion done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;

    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace Engine
