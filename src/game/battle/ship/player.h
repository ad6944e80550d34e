#pragma once

#include "game/battle/ship/base_player.h"

namespace Shardvane::Scenes::GameScene {

class Bot;

/// The player's ship. It follows the finger left and right, and time slows down while the finger is lifted.
class Player final : public BasePlayer, public Singleton<Player> {
public:
    Player() : BasePlayer("Prefabs/Player/PlayerBody") {}

    Template prefSupport;

    Loading::TypeGun TypeGun() const override { return Loading::TypeGun::PRIMARY; }
    void SetTypeGun(Loading::TypeGun /*type*/) override {}

    /// Builds the ship and its support anew, in the middle.
    void Initialize();
    /// Sets the ship's gun going, and that of the support chosen in the garage.
    void OpenFire();

    /// Readies the scene's one support ship with that weapon, or hides it for `PRIMARY`.
    void CreateBot(Loading::TypeGun typeGun);
    /// One more support ship, which the caller destroys; none for `PRIMARY`.
    Handle<Bot> CreateBonusBot(Loading::TypeGun typeGun) const;

    void ExecuteBonus(TypeBonus typeBonus);

    /// Holds it in the middle for a tutorial step.
    void BeforeGuide();
    void AfterGuide() { State = PlayerState::PLAY; }

    /// Something has entered its hit area.
    void OnHit(Collider& other);

private:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override;
    void OnStart() override { StartRoutine(SlowMotion()); }
    void OnStep() override;
    void OnDisable() override;

    void SteerByTouch();
    void SteerByKeys();
    void SteerTowards(float targetX);
    void TryShieldPerk() const;
    Routine SlowMotion();

    void Die();
    void OnBeginWin();
    void OnPause() { State = PlayerState::PAUSE; }
    void OnResume();
    void OnGuideEnabled(const std::string& screen);
    void OnGuideDisabled(const std::string& screen);
    void SetLook(SortingLayer layer, int rateFire) const;

    Handle<Bot> _supporter;
    bool _firstFinger = false; // the finger, and not the keyboard, is what steers
};

/// The heart of the ship, far smaller than its wings: an enemy must touch this to kill it.
class ShipHitArea final : public Component {
    void OnTriggerEnter(Collider& other) override { Player::Instance()->OnHit(other); }
};

} // namespace Shardvane::Scenes::GameScene
