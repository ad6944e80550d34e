/*
 * Plays the user of the game: actions queue finger input or change game data, and the game reacts
 * as frames are run. RunFrames, RunSeconds and Tap all go through RunFrame, where the autopilot
 * steers before the engine advances. Touch, Tap and the autopilot share the one finger in
 * InputFeed, so two flags keep them apart: _isPiloting while the autopilot holds it, _isTapping
 * while a tap does.
 */
#include "playtest/driver.h"

#include "app/launch.h"
#include "engine/core/application.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/viewport.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "framework/common/event_manager.h"
#include "framework/data/cloud.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/ship/player.h"
#include "game/data/screen_names.h"
#include "game/data/vocabulary.h"

namespace Playtest {

using namespace Extensions::Ostrovane;

namespace {

constexpr int kFramesOfPress = 3;
/// The release, and one for whatever the click has put off until the next frame.
constexpr int kFramesAfterPress = 2;

/// Of several with that name, the one furthest to the front that a touch can reach.
Inspection::Button PressableButton(std::string_view name) {
    // A later match replaces an earlier one unless that would trade a reachable button for a
    // covered one. With A uncovered and B covered, A stays; with both uncovered, or both covered,
    // B wins.
    std::optional<Inspection::Button> found;
    for (const Inspection::Button& button : Inspection::Buttons()) {
        if (button.name == name && (!found || found->covered || !button.covered)) found = button;
    }
    if (!found) throw std::runtime_error(fmt::format("no button {} is shown", name));
    if (found->covered) throw std::runtime_error(fmt::format("the button {} is covered", name));
    if (!found->interactable) throw std::runtime_error(fmt::format("the button {} is not interactable", name));
    return *found;
}

CloudBaseVariable& Variable(std::string_view key) {
    CloudBaseVariable* variable = Cloud::Find(key);
    if (!variable) throw std::invalid_argument(fmt::format("there is no persisted variable {}", key));
    return *variable;
}

/// Holds a flag up for as long as it lives.
class FlagRaised {
public:
    // The old value is kept, so nested use puts back true rather than false, and the destructor
    // restores it even when a tap ends in a throw.
    explicit FlagRaised(bool& flag) : _flag(flag), _was(std::exchange(flag, true)) {}
    FlagRaised(const FlagRaised&) = delete;
    FlagRaised& operator=(const FlagRaised&) = delete;
    ~FlagRaised() { _flag = _was; }

private:
    bool& _flag;
    bool _was;
};

} // namespace

Driver::Driver(const Options& options)
    : _runtime({.assets = Shardvane::App::InstalledAssets(), .seed = options.seed}), _platform(options) {
    // Connected before the launch, so that events emitted while the game starts are collected too.
    EventManager::Emitted().Connect(*this, [this](std::string_view name) { _events.Add(name); });
    Shardvane::App::Launch();
}

void Driver::RunFrames(int count, bool draw) {
    // The quit test comes before each frame, so nothing runs once the game has quit, and a count
    // of zero or less does nothing.
    for (int frame = 0; frame < count && !HasQuit(); ++frame) RunFrame(draw);
}

void Driver::RunFrame(bool draw) {
    // During a tap the autopilot keeps off, or its press would drag the finger away from the
    // button.
    if (_autopilot && !_isTapping) Fly();
    _runtime.RunFrame(draw);
}

void Driver::SetAutopilot(bool on) {
    // Switching on twice keeps the existing autopilot, with its last target and what it has seen.
    if (on && !_autopilot) _autopilot.emplace();
    if (on) return;
    _autopilot.reset();
    // Lifts only a finger that the autopilot put down; one placed by Touch stays where it is.
    if (std::exchange(_isPiloting, false)) Lift();
}

void Driver::Fly() {
    const bool isBattle = MenusManager::IsActive(Shardvane::ScreenNames::kBattle);
    // Outside the battle screen the field is not even read, and a missing target leads to the lift
    // below.
    const std::optional<float> target = isBattle ? _autopilot->Aim(Field::Read()) : std::nullopt;
    if (target) {
        InputFeed::Press(Autopilot::FingerFor(*target));
        _isPiloting = true;
    } else if (std::exchange(_isPiloting, false)) {
        Lift();
    }
}

// Rounds to the nearest whole frame, so a time shorter than half a frame runs none.
void Driver::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond))); }

bool Driver::HasQuit() const { return Application::IsQuitRequested(); }

void Driver::Touch(Vec2 fraction) { InputFeed::Press(Viewport::Current().FromFraction(fraction)); }

void Driver::Lift() { InputFeed::Release(); }

void Driver::CatchBonus(std::string_view type) {
    const std::optional<Shardvane::TypeBonus> bonus = Engine::ValueNamed<Shardvane::TypeBonus>(type);
    if (!bonus) throw std::invalid_argument(fmt::format("there is no bonus {}", type));
    const auto ship = Shardvane::Player::Instance();
    if (!ship) throw std::runtime_error("there is no ship to catch it");
    ship->ExecuteBonus(*bonus);
}

void Driver::Tap(std::string_view name) {
    // A first look only for its throw: a button that cannot be pressed is refused before the
    // finger is lifted or a frame is run.
    PressableButton(name);
    const FlagRaised tapping(_isTapping);
    // The tap takes the finger over. Fly sets this again when it next presses.
    _isPiloting = false;
    // Input still queued counts as well as a finger already down; the loop then runs frames until
    // the game has consumed it all, so the tap starts from a raised finger.
    if (Input::Pointer() || !InputFeed::IsDrained()) Lift();
    while (!InputFeed::IsDrained() && !HasQuit()) RunFrames();
    // Letting go of the finger that was down may have pressed a way out of the game.
    if (HasQuit()) throw std::runtime_error("the game has quit");

    // The button is looked up again after every run of frames, because those frames may have
    // moved, covered or removed it.
    if (const Inspection::Button button = PressableButton(name); !button.touchPoint) {
        Inspection::Reveal(button.button->Owner());
        RunFrames();
    }
    const Inspection::Button button = PressableButton(name);
    if (!button.touchPoint) throw std::runtime_error(fmt::format("the button {} is out of reach", name));

    bool answered = false;
    // The handler writes to a local of this call, which is why it is disconnected below before the
    // result is judged.
    button.button->clicked.Connect(*this, [&answered] { answered = true; });
    InputFeed::Press(*button.touchPoint);
    RunFrames(kFramesOfPress);
    InputFeed::Release();
    RunFrames(kFramesAfterPress);
    if (button.button) button.button->clicked.Disconnect(*this);
    if (!answered) throw std::runtime_error(fmt::format("the button {} did not answer the tap", name));
}

void Driver::Screenshot(const std::filesystem::path& file) const { Engine::Screenshot(file); }

std::optional<std::string> Driver::Get(std::string_view key) const { return Variable(key).StringValue(); }

void Driver::Set(std::string_view key, std::string_view text) {
    CloudBaseVariable& variable = Variable(key);
    if (!variable.TryAssign(std::string(text))) {
        throw std::invalid_argument(fmt::format("{} is no {} value", text, NameOf(variable.TypeValue())));
    }
    // The handler runs after this call has returned, so it takes name and text from the variable
    // itself, not from the views passed in, and looks the variable up anew by name.
    if (!Cloud::Storage().IsFullyLoaded()) { // or the load that is still to come would undo it
        Cloud::Storage().loaded.Connect(*this, [this, key = variable.Name(), text = variable.StringValue()] {
            Variable(key).TryAssign(text);
            if (Cloud::Storage().IsFullyLoaded()) Cloud::Storage().loaded.Disconnect(*this);
        });
    }
}

void Driver::SkipGuides() {
    for (const char* step : {"GUIDES_STEP_1_FINISHED", "GUIDES_STEP_2_FINISHED", "GUIDES_STEP_3_FINISHED"})
        Set(step, "true");
    // Each bonus has its own flag: SHIELD gives BONUS_GUIDE_SHIELD_FINISHED.
    for (const Shardvane::TypeBonus bonus : kValuesOf<Shardvane::TypeBonus>)
        Set(fmt::format("BONUS_GUIDE_{}_FINISHED", NameOf(bonus)), "true");
}

Happenings Driver::TakeJournal() {
    Platform::Journal& journal = Platform::Journal::Get();
    return {
        .events = _events.Take(),
        .adverts = journal.adverts.Take(),
        .analytics = journal.analytics.Take(),
        .sounds = journal.sounds.Take(),
        .toasts = journal.toasts.Take(),
        .urls = journal.urls.Take(),
        .vibrations = journal.vibrations.Take(),
        .log = journal.log.Take(),
    };
}

} // namespace Playtest
