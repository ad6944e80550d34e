#pragma once

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "platform/settings.h"

union SDL_Event;

namespace Platform {

class MixerAudio;
class Window;

/// Prints the log on the standard error stream for as long as it exists.
class ConsoleLog : public Tracked {
public:
    explicit ConsoleLog(LogLevel least);
};

/// The platform of a player's computer: a window, the mouse or a touch screen as the finger, and sound if there is any.
class Desktop {
public:
    /// Opens the window and installs the services in the running engine. Throws when there is no display.
    explicit Desktop(const Settings& settings);

    /// Runs the game in real time until it quits, its window is closed or the process is told to end.
    void Run(Runtime& runtime);

private:
    void Receive(const SDL_Event& event);
    void SetInBackground(bool inBackground);

    Handle<Window> _window;
    Handle<MixerAudio> _audio;
    bool _inBackground = false;
};

} // namespace Platform
