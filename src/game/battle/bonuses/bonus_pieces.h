#pragma once

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/ui/base_button.h"
#include "game/data/base_game_object.h"
#include "game/data/vocabulary.h"

#include <vector>

namespace Shardvane::Bonuses {

/// A running bonus on the battle screen: its picture in a ring that empties as its time runs out.
class BonusIconComponent final : public BaseGameObject {
public:
    Handle<UiImage> image; // the ring

    /// How much of the time is left, from 0 to 1.
    void Set(float amount);
    void SetActive(bool isActive) { Owner().SetActive(isActive); }
    /// Hides it.
    void Dispose() override { SetActive(false); }
};

/// The seconds that a bonus has left.
class BonusTimerComponent final : public BaseGameObject {
public:
    Handle<Label> _text;
    Handle<UiImage> _image;
    TypeBonus typeBonus{};

    void Run(float seconds);
    /// Pauses the countdown.
    void Stop() override;
    void Continue() override;
    /// Hides it.
    void Dispose() override;

    float Seconds() const { return _seconds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The timers that count down, at most one for each bonus.
    static std::vector<Handle<BonusTimerComponent>>& Notifications();

    Routine Countdown();
    void Show(bool shown);

    RoutineHandle _countdown;
    float _seconds = 0;
    bool _running = false;
};

/// What a bonus does, told the first time the player catches it. The battle waits behind it.
class BonusGuideComponent final : public ListeningComponent {
public:
    TypeBonus typeBonus{};
    Handle<Label> name;
    Handle<Label> description;
    Handle<UiImage> icon;

    bool IsReviewed() const;
    void SetIsReviewed(bool reviewed);

private:
    void OnEnable() override;
    void Hide() { Owner().SetActive(false); }
};

/// Opens a bonus's guide again.
class BonusIconButtonComponent final : public BaseButton {
public:
    Handle<BonusGuideComponent> guideComponent;

    void OnClick() override;
};

/// Closes a bonus's guide and lets the battle go on.
class BonusGuideCloseButton final : public BaseButton {
public:
    Handle<BonusGuideComponent> guideComponent;

    void OnClick() override;
};

} // namespace Shardvane::Bonuses
