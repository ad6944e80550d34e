/*
 * Runs the player's ship through a battle: steering, pace of time, hits, death, continue and
 * support ships. State gates both steering and slow motion, so whatever leaves PLAY also brings
 * time back to normal. The battle's status decides whether a hit can kill and whether a continue
 * may restart the fight. Steering runs in each physics step and records whether finger or keys
 * moved the ship, which the SlowMotion routine reads to choose the time scale.
 */
#include "game/battle/ship/player.h"

#include "engine/input/input.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/ship_effects.h"
#include "game/battle/ship/bot.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/battle_properties.h"
#include "game/data/contacts.h"
#include "game/data/damagable.h"
#include "game/data/game_event_type.h"
#include "game/data/screen_names.h"
#include "game/data/ship_properties.h"

namespace Shardvane::Scenes::GameScene {
namespace {

/// The screen's edges steer the ship this far from the middle.
constexpr float kReach = 2.6f;
// The floor while the finger is lifted, a twentieth of normal speed.
constexpr float kSlowestTime = 0.05f;

/// Physics keeps its rate in real time, so that slow motion stays smooth.
void SetPace(float timeScale) {
    Time::SetScale(timeScale);
    // At a scale of 0.5 a step is half as long, so as many steps run in a real second as before.
    Time::SetStepLength(timeScale * Time::kDefaultStepLength);
}

// Moves the pace by one step's worth, rising twice as fast as it falls. Either way it may pass its
// limit by less than one change, and the next call sets it exactly to 1 or to the slowest pace.
float NextPace(bool touching) {
    constexpr float kFade = Constants::DELTA_TIME_FADE_FINGER_CHECK;
    const float scale = Time::Scale();
    if (touching) return scale >= 1 ? 1 : scale + 2 * kFade;
    return scale > kSlowestTime ? scale - kFade : kSlowestTime;
}

} // namespace

void Player::Initialize() {
    // Elsewhere the state is left as it was, so a ship built behind another screen does not start
    // to steer by this call.
    if (MenusManager::IsActive(ScreenNames::kBattle)) State = PlayerState::PLAY;
    Rebuild(0);
    CreateBot(ShipProperties::Instance().Support_TypeGun());
}

void Player::OpenFire() {
    Gun->ToggleShooting(true);
    if (ShipProperties::Instance().HasSupport() && _supporter) _supporter->StartFire();
}

void Player::CreateBot(Loading::TypeGun typeGun) {
    if (typeGun == TypeGun::PRIMARY) {
        if (_supporter) _supporter->Owner().SetActive(false);
    } else if (_supporter) {
        _supporter->Initialize(typeGun);
    } else {
        _supporter = CreateBonusBot(typeGun);
        // Done just for the garage's ship; those that bonuses bring must not take over
        // Bot::Instance.
        _supporter->BecomeInstance();
    }
}

Handle<Bot> Player::CreateBonusBot(Loading::TypeGun typeGun) const {
    if (typeGun == TypeGun::PRIMARY) return nullptr;
    Bot& bot = Instantiate(prefSupport, Owner().Position()).Require<Bot>();
    bot.Initialize(typeGun);
    return bot;
}

void Player::ExecuteBonus(TypeBonus typeBonus) {
    // A value without a name is refused before the event goes out or an effect is activated.
    if (NameOf(typeBonus).empty()) throw std::invalid_argument("typeBonus");
    EventManager::EmitEvent(GameEventType::CATCH_BONUS, typeBonus);
    BaseBonusComponent& effect = BonusesManager::Activate(typeBonus);
    if (auto* onGun = dynamic_cast<GunBonusComponent*>(&effect)) {
        // Without a gun the effect has been activated but is not run.
        if (Gun) onGun->Run(*Gun);
    } else {
        effect.Run();
    }
}

void Player::BeforeGuide() {
    constexpr Vec3 kGuidePosition{0, -3.789334f, -5};
    // Keeps OnStep from steering it away until the guide's end sets PLAY again.
    State = PlayerState::PAUSE;
    Owner().SetPosition(kGuidePosition);
}

void Player::OnHit(Collider& other) {
    if (BonusesManager::IsActive<ShieldComponent>()) return;
    // A dead body stays marked until a new one is built, so debris that touches further enemies
    // has no effect.
    if (!Tags::IsEnemy(other) || !HasBody() || Body().died) return;
    Die();
    // Reached even if Die did nothing because the battle was already decided.
    if (auto* enemy = other.Owner().Get<IDamagable>()) enemy->OnRammedShip();
}

void Player::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_BEGIN_WIN, &Player::OnBeginWin);
    ListenWhileEnabled(GameSceneEventType::BATTLE_COINS_COLLECTED, &Player::FlyAway);
    ListenWhileEnabled(GameSceneEventType::BATTLE_STOP, &Player::OnPause);
    ListenWhileEnabled(GameSceneEventType::BATTLE_CONTINUE, &Player::OnResume);
    ListenWhileEnabled(GameSceneEventType::BATTLE_CONTINUE_ON_RECOVER_LEVEL, &Player::OnResume);
    ListenWhileEnabled(GameEventType::GUIDE_ENABLED, &Player::OnGuideEnabled);
    ListenWhileEnabled(GameEventType::GUIDE_DISABLED, &Player::OnGuideDisabled);
}

void Player::OnStep() {
    if (State != PlayerState::PLAY || !HasBody() || BattleProperties::DisableFinger()) return;
    // Touch goes first, and the keys give way while a finger is down.
    SteerByTouch();
    SteerByKeys();
}

// The time scale is global and would outlast the ship.
void Player::OnDisable() { SetPace(1); }

void Player::SteerByTouch() {
    const std::optional<Touch> finger = Input::Finger();
    if (!finger) return;
    // Tested before IsOver, because a tap that has just ended would not get past that return.
    if (finger->tapCount >= 2 && finger->phase == TouchPhase::Ended) TryShieldPerk();
    if (finger->IsOver()) return;
    // Maps the screen's width onto the reach: a finger a quarter of the way across gives -1.3.
    SteerTowards(Lerp(-kReach, kReach, Clamp01(finger->position.x / kReferenceSize.x)));
    _firstFinger = true;
}

void Player::SteerByKeys() {
    if (Input::WasPressed(Key::Space)) TryShieldPerk();
    const bool left = Input::IsHeld(Key::A) || Input::IsHeld(Key::LeftArrow) || Input::IsHeld(Key::JoystickButton9);
    const bool right = Input::IsHeld(Key::D) || Input::IsHeld(Key::RightArrow) || Input::IsHeld(Key::JoystickButton10);
    // Both directions together cancel out, just like none.
    if (left == right || Input::Finger()) return;
    SteerTowards(left ? -kReach : kReach);
    _firstFinger = false;
}

void Player::SteerTowards(float targetX) {
    const float x = Owner().Position().x;
    // The speed is a distance per physics step, not multiplied by time. As SetPace keeps the rate
    // of steps in real time, the ship steers as quickly in slow motion as at full speed.
    SlideTo(MoveTowards(x, targetX, BattleProperties::PlayerSpeedX()), x < targetX);
}

void Player::TryShieldPerk() const {
    constexpr float kPerkShield = 1.5f;
    // Sets the flag and tests its former value at once, so a second double tap or key press does
    // nothing while it stays set.
    if (std::exchange(BattleProperties::IsPlayerPerkDone(), true)) return;
    BonusesManager::Activate<ShieldComponent>().RunWithoutGuide(kPerkShield);
}

// Sets the pace once per physics step for as long as the routine runs. While time is held during
// PLAY it changes nothing, so a scale set elsewhere stands.
Routine Player::SlowMotion() {
    while (true) {
        const bool steers = State == PlayerState::PLAY;
        // What holds time does so only while the ship steers: behind a screen, or once it has died, time is normal.
        const bool isHeld = BattleProperties::SlowMontionEnabled() || BattleProperties::DisableFinger();
        if (!steers) {
            SetPace(1);
        } else if (!isHeld) {
            // A request for the slowest pace is used up here; one made while time is held waits
            // until the hold ends.
            if (std::exchange(BattleProperties::TimeScalerEnabled(), false)) {
                SetPace(kSlowestTime);
            } else {
                // Time slows just for whoever steers by finger; before the first touch, and with
                // the keys, it runs at full pace.
                SetPace(_firstFinger ? NextPace(Input::Finger().has_value()) : 1);
            }
        }
        co_await NextStep();
    }
}

void Player::Die() {
    // Lets one death through per battle: the status leaves NEW below and returns to it on a
    // continue.
    if (BattleProperties::Status() != TypeGameplayStatus::NEW) return;
    EventManager::EmitEvent(GameSceneEventType::BATTLE_PLAYER_DEATH);
    Burst();
    BattleProperties::Status() = TypeGameplayStatus::DEFEAT;
    // OnPause answers this by leaving PLAY, which ends steering and slow motion.
    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
}

void Player::OnBeginWin() {
    SetPace(1);
    SoundsManager::Instance()->StopWeapons();
    StopFire();
}

void Player::OnResume() {
    // A pause during the win must not bring the battle back.
    if (!HasBody() || BattleProperties::Status() == TypeGameplayStatus::WIN) return;
    // After a death the ship must be rebuilt before OpenFire, which needs the new gun.
    if (Body().died) Initialize();
    OpenFire();
    State = PlayerState::PLAY;
    // Without this Die would return early after a continue, and the ship could not be killed.
    BattleProperties::Status() = TypeGameplayStatus::NEW;
}

void Player::OnGuideEnabled(const std::string& screen) {
    constexpr int kGuideRateFire = 50;
    if (ScreenNames::IsGuideStep(screen)) SetLook(SortingLayer::Guide, kGuideRateFire);
}

void Player::OnGuideDisabled(const std::string& screen) {
    if (!ScreenNames::IsGuideStep(screen)) return;
    State = PlayerState::PLAY;
    // The weapon's own rate, which is more than the first one for whoever has visited the garage already.
    SetLook(SortingLayer::Default, SupportProperties::Of(TypeGun()).RateFire());
}

void Player::SetLook(SortingLayer layer, int rateFire) const {
    if (!HasBody()) return;
    for (const auto& sprite : Body().sprites) sprite->layer = layer;
    // Set on the present gun, so a gun created later does not carry it over.
    Gun->RateFire = rateFire;
}

} // namespace Shardvane::Scenes::GameScene
