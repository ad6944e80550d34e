#pragma once

#include "engine/animation/state_animator.h"
#include "engine/core/resources.h"
#include "engine/graphics/sprite_renderer.h"
#include "framework/common/listening_component.h"
#include "game/data/support_properties.h"

#include <vector>

namespace Shardvane::Scenes::GameScene::Guns {

/// Fires a volley, one projectile for each line, for as long as it is switched on.
class BaseGun : public ListeningComponent {
public:
    /// `RateFire` volleys take this many seconds.
    static constexpr float CLOCK_NUMERATOR = 20;

    Handle<StateAnimator> Animator;
    Handle<SpriteRenderer> Renderer;
    Template BulletPrefab;
    int RateFire = 1;
    int Damage = 0;
    int Lines = 0;

    virtual TypeGun CurrentTypeGun() const = 0;

    /// Takes its weapon's present levels and builds its rows.
    virtual void Init(Template bp, Sprite sprite);

    /// Switched on, it fires its first volley at the end of this frame.
    void ToggleShooting(bool state);
    bool IsShooting() const { return _shooting.IsRunning(); }

    virtual void SlowSpeedRate() { RateFire = Weapon().RateFire() / 2; }
    virtual void End_SlowSpeedRate() { RateFire = Weapon().RateFire(); }
    virtual void FastSpeedRate() { RateFire = Saturating::Truncate<int>(Weapon().RateFire() * 2.0); }
    virtual void End_FastSpeedRate() { RateFire = Weapon().RateFire(); }
    virtual void BulletSpray() = 0;
    virtual void End_BulletSpray() = 0;

protected:
    /// Points in a line across the gun, in its own units.
    class Row {
    public:
        Row() = default;
        Row(Object& holder, std::string_view prefix, int count, float spacing, float height);

        /// Centres the first `count` points on the gun; the others continue the row to the right.
        void Centre(int count) const;
        /// In the world.
        Vec3 operator[](int index) const { return _points.at(index)->Position(); }

    private:
        std::vector<Handle<Object>> _points;
        float _spacing = 0;
    };

    const SupportProperties::Weapon& Weapon() const { return SupportProperties::Of(CurrentTypeGun()); }
    Object& AddHolder(std::string name) const;

    virtual void Fire(int line) = 0;
    /// After each volley.
    virtual void PlaySound() const;

private:
    void OnEnable() override;

    Routine GenerateShot();
    void Resume();
    void Pause() { ToggleShooting(false); }

    RoutineHandle _shooting;
};

} // namespace Shardvane::Scenes::GameScene::Guns
