#pragma once

#include "game/battle/ship/base_player.h"

namespace Shardvane::Scenes::GameScene {

/// A support ship: it trails the player's ship and fires a weapon of its own. `Instance` is the one from the garage.
class Bot final : public BasePlayer, public Singleton<Bot> {
public:
    static constexpr float DEFAULT_BOT_POS_LEFT = 0.3f;
    static constexpr float DEFAULT_BOT_POS_RIGHT = -0.3f;

    Bot() : BasePlayer("Prefabs/Player/BotBody") {}
    using Singleton::BecomeInstance;

    /// How far out to its side the body is carried, so that it never hides behind the ship. In its own units.
    float wingOffset = 0;

    Loading::TypeGun TypeGun() const override { return _typeGun; }
    void SetTypeGun(Loading::TypeGun type) override { _typeGun = type; }

    /// Shows it with that weapon, on the other side from the support ship placed last.
    void Initialize(Loading::TypeGun typeGun);
    void StartFire();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;

    Loading::TypeGun _typeGun = Loading::TypeGun::BULLET;
    bool _currentSide = false;
};

} // namespace Shardvane::Scenes::GameScene
