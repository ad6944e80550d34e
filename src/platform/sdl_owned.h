#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlDeleter>;

/// Takes what SDL has just made. When it has made nothing, throws `failure` followed by SDL's reason.
template <class T>
SdlOwned<T> Own(T* made, const std::string& failure) {
    if (!made) throw std::runtime_error(failure + ": " + SDL_GetError());
    return SdlOwned<T>(made);
}

} // namespace Platform
