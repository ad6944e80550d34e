#pragma once

#include "engine/graphics/particle_system.h"
#include "game/data/base_game_object.h"
#include "game/data/constants.h"
#include "game/data/vocabulary.h"

#include <optional>

namespace Shardvane::Bonuses {

class BonusGuideComponent;
class BonusIconComponent;
class BonusTimerComponent;

/// A bonus's timed effect. It announces its beginning, its progress and its end, and drives its pieces of the battle
/// screen. It ends when its time is up, and early with a pause, a death or a win; each beginning has exactly one end.
class BaseBonusComponent : public BaseGameObject {
public:
    /// The length of a run that lasts until something ends it.
    static constexpr float SKIP_TIMER = -1;

    // Each is optional.
    Handle<BonusIconComponent> icon;
    Handle<BonusTimerComponent> timerComponent;
    Handle<BonusGuideComponent> guideComponent;
    Handle<ParticleSystem> iconCircleParticleSystem;
    /// What the ship shows while it runs, for a bonus that shows nothing else.
    Handle<ParticleSystem> aura;

    virtual TypeBonus Type() const = 0;
    std::string_view TypeName() const { return NameOf(Type()); }
    virtual float DefaultTime() const { return Constants::ACTION_BONUS_LIFE_TIME; }

    bool IsActivated() const { return _isActivated; }
    /// Between its beginning and its end.
    bool IsRunning() const { return _begun; }
    /// Shows or hides the icon with it.
    void SetActive(bool state);
    /// The length of the present run.
    float Time() const { return _time; }

    virtual void Run() { Run(DefaultTime()); }
    /// The first run ever opens the guide. That pauses the battle, so the run begins anew when the battle goes on, as
    /// does one asked for during a pause. Nothing runs in a battle that is won or lost.
    void Run(float time);
    /// For a moment at which the player must not be interrupted. The guide is kept for another run.
    void RunWithoutGuide(float time);

    void Dispose() override;
    void Stop() override;
    void Continue() override;
    void New() override { _owed.reset(); }

protected:
    void OnEnable() override;

    /// From the beginning to the end.
    virtual Routine Handler();
    void BeginHandler();
    /// Does nothing unless the effect has begun.
    void EndHandler();

    /// What the bonus does, once it has been announced.
    virtual void OnBegin() {}
    /// Undoes that, before the end is announced.
    virtual void OnEnd() {}

    /// Plays them on an active object, or stops them and hides it.
    static void ShowParticles(const Handle<ParticleSystem>& particles, bool shown);

private:
    std::string_view EventName(int phase) const;
    void Start(float time);
    /// Ends the run, if any, and leaves what is owed.
    void Finish();
    void ShowAura(bool shown) const;
    void OnBattleDecided();
    void OnProgress(float left);

    RoutineHandle _handler;
    std::optional<float> _owed; // the length of a run that waits for the battle to go on
    float _time = 0;
    bool _isActivated = false;
    bool _begun = false;
    bool _running = true; // false while the battle is paused
};

/// Gives an effect its type, by which `BonusesManager` finds it.
template <TypeBonus Bonus, class Base = BaseBonusComponent>
class EffectOf : public Base {
public:
    static constexpr TypeBonus kType = Bonus;

    TypeBonus Type() const final { return kType; }
};

} // namespace Shardvane::Bonuses
