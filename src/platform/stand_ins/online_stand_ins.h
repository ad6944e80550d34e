#pragma once

#include "engine/services/consent_dialog.h"
#include "engine/services/social.h"
#include "platform/stand_ins/dialog.h"

#include <vector>

namespace Platform {

/// The platform's player account on a computer: one local player, who is signed in by asking. Its leaderboard and
/// achievement screens say that they are not here.
class SocialStandIn final : public Engine::Social {
public:
    static constexpr std::string_view kUserName = "Player";

    void Authenticate(Completion done) override { _waiting.push_back(std::move(done)); }
    bool IsAuthenticated() const override { return _authenticated; }
    std::string UserId() const override;
    std::string UserName() const override { return _authenticated ? std::string(kUserName) : ""; }

    void ShowLeaderboards() override;
    void ShowAchievements() override;

    /// The answer that the next sign-ins get.
    bool refuses = false;

private:
    void Poll() override;
    void SayThereAreNoScreens();

    std::vector<Completion> _waiting;
    Engine::Handle<Engine::Object> _toast;
    bool _authenticated = false;
};

/// A card with the policy's link, a button to agree and one to leave.
class ConsentDialogStandIn final : public Engine::ConsentDialog {
public:
    void Show(const Links& links, std::function<void(bool agreed)> closed) override;

private:
    Dialog _dialog;
};

} // namespace Platform
