#pragma once

#include "engine/ui/label.h"
#include "framework/common/listening_component.h"
#include "game/game.h"

#include <cstdint>

namespace Shardvane::Scenes::GameScene {

/// The label on or in its object follows a number of coins, which an event announces each time it changes.
class CoinsText : public ListeningComponent {
protected:
    CoinsText(std::string_view changed, std::uint64_t (*read)()) : _changed(changed), _read(read) {}

private:
    void OnCreate() override { _text = Owner().GetInChildren<Label>(); }
    void OnEnable() override;

    void Render();

    std::string_view _changed;
    std::uint64_t (*_read)();
    Handle<Label> _text;
};

/// The coins earned in this battle.
class EarnedCoins final : public CoinsText {
public:
    EarnedCoins();
};

/// The player's balance.
class ProgressCoins final : public CoinsText {
public:
    ProgressCoins();
};

} // namespace Shardvane::Scenes::GameScene
