/*
 * Draws the game through one routine, either for the display or into a picture file. Both ways
 * clear the whole target first, then let the drawables paint in order from the back. A screenshot
 * reads the pixels back and does not present them.
 */
#include "engine/graphics/frame.h"

#include "engine/core/log.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sdl_pointer.h"
#include "engine/services/display.h"

#include <SDL_image.h>

namespace Engine {
namespace {

/// Of the bars beside the game, and of whatever nothing covers.
constexpr SDL_Color kVoid{3, 4, 12, SDL_ALPHA_OPAQUE};

void DrawEverything(Display& display) {
    SDL_SetRenderDrawColor(display.Renderer(), kVoid.r, kVoid.g, kVoid.b, kVoid.a);
    SDL_RenderClear(display.Renderer());
    Painter painter(display);
    for (const Drawable* drawable : Drawable::InDrawingOrder()) Guarded([&] { drawable->Draw(painter); });
}

} // namespace

void PresentFrame() {
    Display* display = Display::Find();
    if (!display) return;
    DrawEverything(*display);
    display->Present();
}

void Screenshot(const std::filesystem::path& file) {
    Display& display = Display::Get();
    DrawEverything(display);

    // The pixels are read before any Present, since SDL leaves the back buffer's contents
    // undefined after one.
    const glm::ivec2 size(display.OutputSize());
    const SurfacePointer picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    const SDL_Rect whole{0, 0, size.x, size.y};
    // The order matters: the surface must exist before its pixels are named, and hold the picture
    // before it is saved.
    if (!picture ||
        SDL_RenderReadPixels(display.Renderer(), &whole, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace Engine
