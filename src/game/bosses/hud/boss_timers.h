#pragma once

#include "engine/ui/label.h"
#include "framework/common/event_manager.h"
#include "framework/localization/strings.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene::Boss {

/// The countdown of a boss's expected entrance on the battle screen. It hears of the entrance even while hidden.
class BossSecondsTimerComponent final : public Component {
public:
    /// The text of the countdown on the same object.
    Label& Text() const { return *_text; }

private:
    /// Seconds a step; there is at most one step a frame.
    static constexpr float kStep = 0.01f;

    void OnCreate() override;
    /// A count that a pause cut short goes on from where it stopped.
    void OnEnable() override;
    void OnDestroy() override;
    void OnBegin(int milliseconds);
    Routine Countdown();

    float _seconds = 0;
    Handle<Label> _text;
    RoutineHandle _countdown;
};

/// The title over the countdown, which says "go" for two seconds when the countdown runs out.
class BossTimerComponent final : public Component {
public:
    Handle<Label> _text;

private:
    void OnCreate() override;
    /// A "go" that a pause cut short shows again.
    void OnEnable() override;
    void OnDestroy() override;
    void OnBegin();
    void OnEnd();
    Routine Go();

    RoutineHandle _go;
    bool _isGoing = false;
};

} // namespace Shardvane::Scenes::GameScene::Boss
