#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/common/listening_component.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

/// The bar that shows how much of a crystal level's hit points is gone, and begins the win when none are left.
/// It also books the hit points that crystals gain, so its own object stays active while the bar is hidden.
class ProgressComponent final : public ListeningComponent, public Singleton<ProgressComponent> {
public:
    /// The bar's normal look, and the bright one that shows for a moment after each change.
    Handle<Object> noActive, active;
    Handle<Slider> noActiveSlider, activeSlider;
    Handle<Label> levelText;

    void Initialize(int totalHp);

private:
    void OnCreate() override { BecomeInstanceIfFirst(); }
    void OnEnable() override;

    void Reset();
    void Redraw();
    void OnHitPointsAdded(int hitPoints);
    void SetBar(float value, float maximum) const;
    void Highlight(bool on) const;
    Routine Flash();

    RoutineHandle _flash;
    double _flashEnd = 0;
};

} // namespace Shardvane::Scenes::GameScene
