#pragma once

#include "engine/core/math.h"

#include <optional>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// The finger, from the frame in which it comes down to the one in which it lifts.
struct Touch {
    /// Reference pixels from the top left. Beside the picture, in the window's bars, it lies outside the reference.
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
    /// 2 for the second of two quick taps in one place, and so on.
    int tapCount = 1;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Key { A, D, S, LeftArrow, RightArrow, Space, JoystickButton9, JoystickButton10 };

/// What the player is doing. Frames and physics steps each see every beginning and every end exactly once, although
/// they come at different rates.
class Input {
public:
    /// The touch that is the game's: nothing while the finger is up, or when a screen has claimed it.
    static std::optional<Touch> Finger();

    /// The touch of this frame, claimed or not.
    static std::optional<Touch> Pointer();
    /// Hides the present touch from `Finger` until it is over.
    static void Claim();
    /// Where the mouse or the finger was last, pressed or not.
    static Vec2 PointerPosition();
    /// Notches turned in this frame; positive is away from the player.
    static float Wheel();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);

private:
    friend class Runtime;

    static void BeginFrame();
    static void BeginStep();
};

/// The platform's side of `Input`. Reports queue up, and a frame takes no more than one press or release from the
/// queue, so that even the quickest tap is seen whole.
class InputFeed {
public:
    /// With the finger already down, this only moves it.
    static void Press(Vec2 position);
    static void Move(Vec2 position);
    static void Release();
    /// The touch is taken away, as when the window loses the focus.
    static void Cancel();
    static void TurnWheel(float notches);
    static void SetKey(Key key, bool held);

    /// The frames have taken every report of the finger.
    static bool IsDrained();
};

} // namespace Engine
