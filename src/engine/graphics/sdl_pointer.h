#pragma once

#include <SDL.h>

#include <memory>

namespace Engine {

/// Owns something that one of the SDL libraries made and that its function `Free` releases.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;

} // namespace Engine
