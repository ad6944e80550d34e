#include "platform/desktop/window.h"

#include "engine/core/resources.h"
#include "engine/graphics/viewport.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace Platform {

using namespace Engine;

namespace {

/// Of the screen's usable height; the rest leaves room for the title bar.
constexpr float kHeightShare = 0.9f;
constexpr int kLeastHeight = 320;

constexpr int WidthFor(int height) { return height * 9 / 16; }

int OpeningHeight() {
    SDL_Rect screen{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &screen);
    const int height = static_cast<int>(static_cast<float>(std::min(screen.h, screen.w * 16 / 9)) * kHeightShare);
    return std::max(height / 16 * 16, kLeastHeight);
}

/// With no display, SDL falls back on drivers that show nothing. Those count only when asked for by name.
bool HasScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// Whether the renderer is OpenGL drawn by one of the graphics library's software rasterisers, as on a virtual display
/// or a machine without a graphics card. The engine's own drawing is much quicker there than going through OpenGL.
bool IsOpenGlInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    if (!name) return false;
    const std::string_view drawnBy(reinterpret_cast<const char*>(name));
    constexpr std::array kRasterisers{"llvmpipe", "softpipe", "Software Rasterizer"};
    return std::ranges::any_of(
        kRasterisers, [&](const char* rasteriser) { return drawnBy.find(rasteriser) != std::string_view::npos; });
}

/// Whether OpenGL could be drawn only by the processor here, told without loading it (which would map a compiler's
/// worth of libraries for as long as the game runs): when no graphics card offers a render node, or when the X server,
/// a virtual one say, lets no client draw on a card directly.
bool IsOpenGlOnlyInSoftware(SDL_Window* window) {
    std::error_code unreadable;
    bool hasRenderNode = false;
    for (const auto& device : std::filesystem::directory_iterator("/dev/dri", unreadable)) {
        hasRenderNode = hasRenderNode || device.path().filename().string().starts_with("renderD");
    }
    if (!hasRenderNode) return true;
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return false;
    int opcode = 0;
    int event = 0;
    int error = 0;
    return !XQueryExtension(system.info.x11.display, "DRI3", &opcode, &event, &error) &&
           !XQueryExtension(system.info.x11.display, "DRI2", &opcode, &event, &error);
}

} // namespace

Window::Subsystems::Subsystems() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Shardvane");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasScreen()) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    // Drawn in software, the window's pixels go straight to the X server rather than through an OpenGL texture. Other
    // displays may have no other way.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput(); // or an input method would swallow the keys
}

Window::Subsystems::~Subsystems() { SDL_Quit(); }

void Window::OpenJoysticks() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

Window::Window() {
    const int height = OpeningHeight();
    _window = Own(SDL_CreateWindow("Shardvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                  "cannot open the window");
    // Unless a renderer was asked for by name, OpenGL drawn on the processor anyway gives way to the software
    // renderer, on whose pixels the engine draws itself; if that cannot draw in this window, OpenGL stays. Where it is
    // plain beforehand that OpenGL would be drawn in software, OpenGL is not even tried first.
    const auto usual = [&] {
        return Own(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window");
    };
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool choosing = !asked || !*asked;
    bool software = choosing && IsOpenGlOnlyInSoftware(_window.get());
    if (!software) {
        _renderer = usual();
        software = choosing && IsOpenGlInSoftware(_renderer.get());
    }
    if (software) {
        _renderer.reset();
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!_renderer) _renderer = usual();
    }

    SDL_SetWindowMinimumSize(_window.get(), WidthFor(kLeastHeight), kLeastHeight);
    if (const auto icon = Resources::FindFile("Image/Brand/icon", ".png")) {
        SDL_SetWindowIcon(_window.get(), Own(IMG_Load(icon->c_str()), "cannot read " + icon->string()).get());
    }
    SDL_ShowWindow(_window.get());
}

Vec2 Window::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

SDL_Surface* Window::SoftwarePixels() {
    // The software renderer draws on the window's own surface, which it takes afresh when the window's size changes,
    // as this does.
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return software ? SDL_GetWindowSurface(_window.get()) : nullptr;
}

Vec2 Window::ToReference(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return Viewport(OutputSize()).FromFraction(Vec2(x, y) / Vec2(std::max(width, 1), std::max(height, 1)));
}

} // namespace Platform
