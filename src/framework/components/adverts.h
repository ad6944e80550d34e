#pragma once

#include "engine/core/signal.h"
#include "framework/framework.h"

#include <string>

namespace Extensions::Ostrovane::Adverts {

/// The place on the boot object of an advert network of the game's own. All adverts come from the publisher's
/// channel instead, so it has nothing to do.
class AdmobManager final : public Component {};

/// One placement of a rewarded advert in such a network. Each signal names the placement that sent it.
class RewardComponent {
public:
    explicit RewardComponent(std::string id) : ID(std::move(id)) {}
    virtual ~RewardComponent() = default;

    const std::string ID;
    Signal<RewardComponent&> OnRewarded;
    Signal<RewardComponent&> OnFailedLoad;
    Signal<RewardComponent&> OnFailedShow;
    Signal<RewardComponent&> OnClosed;

    virtual bool IsLoaded() const = 0;
    virtual void Loaded() = 0;
    virtual void Opening() = 0;
    virtual void Closed() = 0;
    virtual void Request() = 0;

    virtual void NotifyRewarded() { OnRewarded.Emit(*this); }
    virtual void NotifyFailedShow() { OnFailedShow.Emit(*this); }
    virtual void NotifyFailedLoad() { OnFailedLoad.Emit(*this); }
    virtual void NotifyClosed() { OnClosed.Emit(*this); }
};

} // namespace Extensions::Ostrovane::Adverts
