/*
 * Draws into a surface in memory with SDL's software renderer. Both are made on the first call
 * that needs either, and kept from then on.
 */
#pragma once

#include "engine/services/display.h"
#include "platform/sdl_owned.h"

namespace Platform {

/// A picture in memory. A run that never draws never makes it.
class MemoryDisplay final : public Engine::Display {
public:
    explicit MemoryDisplay(Engine::Vec2 size) : _size(size) {}

    SDL_Renderer* Renderer() override {
        if (!_renderer) {
            // The surface comes first because the renderer draws straight into it.
            _picture = Own(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(_size.x), static_cast<int>(_size.y), 32,
                                                          SDL_PIXELFORMAT_XRGB8888),
                           "cannot make the picture");
            _renderer = Own(SDL_CreateSoftwareRenderer(_picture.get()), "cannot draw");
        }
        return _renderer.get();
    }

    Engine::Vec2 OutputSize() const override { return _size; }
    SDL_Surface* SoftwarePixels() override {
        // Called for its effect: without it the picture would still be null if nothing had been
        // drawn.
        Renderer();
        return _picture.get();
    }
    void Present() override { SDL_RenderPresent(Renderer()); }

private:
    Engine::Vec2 _size;
    // Declared before the renderer so that it is destroyed after it; members go in reverse order.
    SdlOwned<SDL_Surface> _picture;
    SdlOwned<SDL_Renderer> _renderer;
};

} // namespace Platform
