#include "platform/desktop/desktop.h"

#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/system_calendar.h"
#include "platform/desktop/window.h"
#include "platform/shared_services.h"
#include "platform/web/install_web.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <span>
#include <thread>

namespace Platform {
namespace {

constexpr std::chrono::milliseconds kBackgroundNap{50};
/// In bytes: a picture of 360 by 360 pixels.
constexpr int kOwnPagesFrom = 512 * 1024;

/// By their place on the keyboard, whatever its layout.
constexpr std::pair<int, Key> kKeys[] = {
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_SPACE, Key::Space},
};
constexpr std::pair<int, Key> kJoystickButtons[] = {{9, Key::JoystickButton9}, {10, Key::JoystickButton10}};

void FeedKey(std::span<const std::pair<int, Key>> keys, int code, bool held) {
    for (const auto& [known, key] : keys) {
        if (known == code) InputFeed::SetKey(key, held);
    }
}

/// SDL reports the first finger on a touch screen as the left mouse button.
void FeedInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return InputFeed::Move(window.ToReference(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            InputFeed::Press(window.ToReference(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) InputFeed::Release();
        return;
    case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(kKeys, event.key.keysym.scancode, event.type == SDL_KEYDOWN);
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: return FeedKey(kJoystickButtons, event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
    case SDL_JOYDEVICEADDED: SDL_JoystickOpen(event.jdevice.which); return;
    case SDL_JOYDEVICEREMOVED: return SDL_JoystickClose(SDL_JoystickFromInstanceID(event.jdevice.which));
    default: return;
    }
}

/// The system's sound and display libraries complain on the standard error stream about every device that they try in
/// vain. While one of these exists, nobody hears them.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0 || _stream < 0) return;
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorStream() {
        if (_stream < 0) return;
        dup2(_stream, STDERR_FILENO);
        close(_stream);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    int _stream = dup(STDERR_FILENO);
};

template <class Implementation>
Implementation& InstallQuietly() {
    const MutedErrorStream muted;
    return Implementation::template Install<Implementation>();
}

} // namespace

ConsoleLog::ConsoleLog(LogLevel least) {
    Log::MessageReceived().Connect(*this, [least](LogLevel level, std::string_view text) {
        if (level >= least) std::fputs(fmt::format("{}: {}\n", NameOf(level), text).c_str(), stderr);
    });
}

Desktop::Desktop(const Settings& settings) : _window(InstallQuietly<Window>()) {
    // Pictures of half a megabyte and more come and go with the levels. Given pages of their own, each goes back to
    // the system when it is freed, instead of the heap staying as large as the most it ever held: over twelve levels
    // the window's peak rose by 11 MB that way, and by 4 MB this way.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    try {
        _audio = InstallQuietly<MixerAudio>();
    } catch (const std::runtime_error& failure) {
        Log::Info("playing without sound: {}", failure.what());
    }
    Calendar::Install<SystemCalendar>();
    InstallSharedServices(settings);
    Device::Install<DesktopDevice>(settings);
    InstallWeb(settings.data, settings.host);
}

void Desktop::Run(Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    FramePacer pacer;
    Clock::time_point before = Clock::now();
    int framesUnseen = 0;
    bool joysticksOpened = false;

    while (!Application::IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Receive(event);
        if (_inBackground) {
            std::this_thread::sleep_for(kBackgroundNap);
            continue;
        }

        const Clock::time_point now = Clock::now();
        int due = pacer.FramesDue(now - std::exchange(before, now));
        while (due-- > 0 && !Application::IsQuitRequested()) {
            const bool draw = ++framesUnseen * Application::TargetFrameRate() >= Time::kFramesPerSecond && due == 0;
            if (draw) framesUnseen = 0;
            runtime.RunFrame(draw);
        }
        if (!std::exchange(joysticksOpened, true)) {
            const MutedErrorStream muted; // as at the window's opening
            _window->OpenJoysticks();
        }
        std::this_thread::sleep_until(now + pacer.UntilNextFrame());
    }
}

void Desktop::Receive(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Application::Quit(); // SIGINT and SIGTERM too
    case SDL_APP_WILLENTERBACKGROUND: return SetInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(false);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::Cancel();
        return SetInBackground(_window->IsMinimised());
    default: return FeedInput(event, *_window);
    }
}

void Desktop::SetInBackground(bool inBackground) {
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    if (_audio) _audio->SetPaused(inBackground);
    if (inBackground) Guarded([] { Application::Suspending().Emit(); });
}

} // namespace Platform
