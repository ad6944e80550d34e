#pragma once

#include "engine/core/math.h"
#include "engine/services/service.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

/// What the game is drawn on: a window, or a picture in memory. The engine also runs without one.
class Display : public Service<Display> {
public:
    /// The same one for the display's whole life. Destroying it frees the textures that the engine has made with it.
    virtual SDL_Renderer* Renderer() = 0;
    /// In real pixels, of which a high-density screen has more than its window has points.
    virtual Vec2 OutputSize() const = 0;
    /// What the renderer draws on where it draws in software, to be written directly; null on a graphics card. Good
    /// until the next frame is shown.
    virtual SDL_Surface* SoftwarePixels() { return nullptr; }
    /// Shows the frame that has just been drawn.
    virtual void Present() = 0;
};

} // namespace Engine
