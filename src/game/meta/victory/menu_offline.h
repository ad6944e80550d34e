#pragma once

#include "engine/ui/label.h"
#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"
#include "game/data/screen_names.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

/// Opened at the start instead of the battle when coins were earned while the player was away. It pays them once,
/// or twice for an advert, and goes on to the battle.
class MenuOffline final : public BaseMenu {
public:
    static constexpr std::string_view NAME = ScreenNames::kOffline;

    Handle<Label> _textCoins;

    std::string_view Name() const override { return NAME; }

    /// Pays `times` the coins that wait now, which are none from then on, and goes to the battle.
    void Collect(std::uint64_t times);

private:
    void OnStart() override;
};

namespace Offline {

class GetButton final : public BaseButton {
public:
    void OnClick() override;
};

class GetX2Button final : public BaseButton {
public:
    void OnClick() override;

private:
    void Reward();
};

} // namespace Offline

} // namespace Shardvane::Scenes::GameScene
