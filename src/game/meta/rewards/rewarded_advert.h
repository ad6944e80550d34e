#pragma once

#include "game/game.h"

#include <functional>
#include <string>

namespace Shardvane::Scenes::GameScene {

/// The way every reward button plays its advert. While the advert runs, the music is silent and the button is locked
/// and reads "ui.buttons.waiting". When the advert is over, paid or not, the button has its title back, the music
/// plays again, and the reward, if one came, has been paid once.
class RewardedAdvert final : public Component {
public:
    /// `reward` runs at most once for this request, however often the channel reports it, and never once this
    /// button is gone.
    void Show(int videoId, std::function<void()> reward);

private:
    void OnDisable() override;

    Routine GiveBackWhenOver();
    void GiveBack();

    std::string _originalText;
    bool _waiting = false;
    /// Counts the requests, so that a late answer to an earlier one is ignored.
    int _request = 0;
};

} // namespace Shardvane::Scenes::GameScene
