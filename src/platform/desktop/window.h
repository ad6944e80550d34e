#pragma once

#include "engine/services/display.h"
#include "platform/sdl_owned.h"

namespace Platform {

/// The game's resizable window. It opens upright, as large as suits the screen.
class Window final : public Engine::Display {
public:
    /// Throws when there is no display.
    Window();

    SDL_Renderer* Renderer() override { return _renderer.get(); }
    Engine::Vec2 OutputSize() const override;
    SDL_Surface* SoftwarePixels() override;
    void Present() override { SDL_RenderPresent(_renderer.get()); }
    /// Begins to look for game controllers, each of which then arrives as an event. The search reads the system's
    /// devices for a while, so it is left until the window shows its first frame rather than keeping the window back.
    void OpenJoysticks();

    bool IsMinimised() const { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0; }
    /// A point of the window, as the mouse reports it, in reference pixels.
    Engine::Vec2 ToReference(int x, int y) const;

private:
    /// SDL's video, events and joysticks, for as long as the window is open.
    struct Subsystems {
        Subsystems();
        ~Subsystems();
        Subsystems(const Subsystems&) = delete;
        Subsystems& operator=(const Subsystems&) = delete;
    };

    Subsystems _subsystems;
    SdlOwned<SDL_Window> _window;
    SdlOwned<SDL_Renderer> _renderer;
};

} // namespace Platform
