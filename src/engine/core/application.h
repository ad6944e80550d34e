#pragma once

#include "engine/core/signal.h"

#include <string_view>

namespace Engine {

/// The running program as a whole.
class Application {
public:
    /// A dotted version number.
    static std::string_view Version();

    /// Ends the program after this frame.
    static void Quit();
    static bool IsQuitRequested();

    /// The program is about to end, or to go into the background, from which it may never return.
    static Signal<>& Suspending();

    /// While held, as behind a full-screen advert, the game's time and callbacks stand still; screens are still
    /// drawn and their buttons still answer.
    static void Hold(bool held);
    static bool IsHeld();

    /// Frames a second that the window shows at most. The game itself always advances 60 times a second.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
};

} // namespace Engine
