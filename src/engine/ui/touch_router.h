#pragma once

#include "engine/core/run_state.h"
#include "engine/ui/scroller.h"
#include "engine/ui/ui_button.h"

namespace Engine {

/// Gives each touch to the topmost widget under it that takes touches, and hides it from the game. The screens are
/// searched only as a touch begins, so a finger that steers the ship costs nothing here.
class TouchRouter {
public:
    static TouchRouter& Get() { return RunState<TouchRouter>(); }

    void RunFrame();
    /// Counts frames even while the game is held.
    std::int64_t Frame() const { return _frame; }

private:
    /// A touch that a screen has taken.
    struct Gesture {
        Handle<Object> target;
        Handle<UiButton> button;
        Handle<Scroller> dragged;
        Vec2 start{0};
        Vec2 last{0};
        /// Pixels a second, smoothed over the last few frames.
        Vec2 speed{0};
    };

    void Begin(Vec2 point);
    void Follow(Vec2 point);
    void End(bool lifted);
    static void TurnWheel(float notches);

    Gesture _gesture;
    std::int64_t _frame = 0;
};

} // namespace Engine
