#include "soak/session.h"

#include "engine/core/math.h"
#include "engine/services/calendar.h"

#include <fmt/format.h>

#include <array>

namespace Soak {
namespace {

using Playtest::Button;

/// Where a player's finger rests while steering, low over the field and clear of every button.
constexpr float kFingerHeight = 0.88f;
/// Game seconds after which a battle that is not won is lost on purpose.
constexpr float kPatienceToWin = 120;

bool IsInBattle(const Playtest::State& state) {
    return state.screen == "BATTLE_MENU" && state.field.status == "NEW" && state.field.ship.has_value();
}

} // namespace

std::string Describe(const Playtest::State& state) {
    std::string buttons;
    for (const Button& button : state.buttons) buttons += fmt::format(" {}", button.name);
    std::string texts;
    for (const std::string& text : state.texts) texts += fmt::format(" \"{}\"", text);
    const Playtest::Field& field = state.field;
    return fmt::format("scene \"{}\", screen \"{}\", level {}, status \"{}\", time scale {}, hit points {} of {} "
                       "({} waiting), {} things, {}, advert {}, buttons:{}, texts:{}",
                       state.scene, state.screen, state.level, field.status, state.timeScale, field.leftHp,
                       field.totalHp, field.waitingHp, field.things.size(), field.ship ? "a ship" : "no ship",
                       state.advert.value_or(0), buttons, texts);
}

Session::Session(Playtest::Options options, const std::filesystem::path& data) : _options(std::move(options)) {
    _options.data = data;
    if (_options.offline) {
        // Without a network each request fails, and the game logs it as it must.
        Expect("[api#error]");
        Expect("[API] error on requesting url");
    }
    _game.emplace(_options);
}

void Session::Reopen() {
    _options.now = Engine::Calendar::UtcNow();
    _framesBefore = Frames();
    _game.reset();
    _game.emplace(_options);
    ++_openings;
    CheckLog();
}

void Session::Run(int frames) {
    if (_game->HasQuit()) Reopen();
    _game->RunFrames(frames);
    CheckLog();
}

bool Session::CanPress(std::string_view name) const { return State().CanPress(name); }

bool Session::Tap(std::string_view name) {
    if (_game->HasQuit()) Reopen();
    bool tapped = true;
    try {
        _game->Tap(name);
    } catch (const std::runtime_error&) {
        tapped = false; // covered, or gone since the look: a player's finger would have missed it too
    }
    ++(tapped ? _taps : _missedTaps);
    CheckLog();
    return tapped;
}

void Session::CheckLog() {
    std::string errors;
    for (const Platform::LogLine& line : _game->TakeJournal().log) {
        if (line.level == Engine::LogLevel::Error && !IsExpected(line.text)) errors += fmt::format("\n  {}", line.text);
    }
    if (!errors.empty()) throw Fault(fmt::format("the game logged an error:{}", errors));
}

bool Session::IsExpected(std::string_view line) const {
    return std::ranges::any_of(_expectedErrors, [line](const std::string& start) { return line.starts_with(start); });
}

void Session::CountInto(Tally& tally) const {
    tally.frames += Frames();
    tally.openings += _openings;
    tally.taps += _taps;
    tally.missedTaps += _missedTaps;
}

std::int64_t Session::Frames() const { return _framesBefore + _game->ReadState().frame; }

bool CloseInterruption(Session& session) {
    const Playtest::State state = session.State();
    if (state.advert) {
        session.Game().EndAdvert(true);
        return true;
    }
    constexpr std::array kClosers{"Guides.CloseButton", "BonusGuideCloseButton", "Battle.GotItButton",
                                  "NewWeaponGuideButton"};
    for (const Button& button : state.buttons) {
        const bool closes =
            std::ranges::any_of(kClosers, [&](const char* start) { return button.name.starts_with(start); });
        if (closes && button.interactable) return session.Tap(button.name);
    }
    return false;
}

void StartBattle(Session& session, std::mt19937_64& random, float seconds) {
    // The step towards a battle on each screen; elsewhere any button, as a lost player would try.
    constexpr std::array kForward{"Consent.Agree", "MenuVictory.GetCoinClick", "RestartButton", "PlayButton",
                                  "GameManager.StartGame"};
    const std::int64_t end = session.Frames() + static_cast<std::int64_t>(seconds * kFramesPerSecond);
    while (session.Frames() < end) {
        const Playtest::State state = session.State();
        if (IsInBattle(state)) return;
        if (CloseInterruption(session)) continue;
        const auto* forward = std::ranges::find_if(kForward, [&](const char* name) { return session.CanPress(name); });
        if (forward != kForward.end()) {
            session.Tap(*forward);
        } else if (!state.buttons.empty() && std::uniform_int_distribution(0, 3)(random) == 0) {
            const Button& any =
                state.buttons[std::uniform_int_distribution<std::size_t>(0, state.buttons.size() - 1)(random)];
            if (any.interactable) session.Tap(any.name);
        }
        session.Run(kGlance);
    }
    throw Fault(fmt::format("no battle could be started within {} s: {}", seconds, Describe(session.State())));
}

namespace {

/// Puts the finger under the lowest enemy, to lose the battle on purpose.
void SteerIntoTheLowestEnemy(Session& session) {
    const Playtest::Field field = session.State().field;
    const Playtest::Thing* lowest = nullptr;
    for (const Playtest::Thing& thing : field.things) {
        const bool hurts = thing.kind != Playtest::ThingKind::coin && thing.kind != Playtest::ThingKind::bonus;
        if (hurts && (!lowest || thing.position.y < lowest->position.y)) lowest = &thing;
    }
    constexpr float kReach = Playtest::Autopilot::kReach;
    if (lowest) session.Game().Touch({Engine::Clamp01((lowest->position.x + kReach) / (2 * kReach)), kFingerHeight});
}

} // namespace

void FinishBattle(Session& session, float seconds) {
    // A gun too weak for its level makes a long battle that the autopilot would dodge for hours; a player who has
    // had enough ends it by losing, which proves as well that it can end.
    session.Game().SetAutopilot(true);
    const std::int64_t giveUp = session.Frames() + static_cast<std::int64_t>(kPatienceToWin * kFramesPerSecond);
    const std::int64_t end = session.Frames() + static_cast<std::int64_t>(seconds * kFramesPerSecond);
    while (session.Frames() < end) {
        const std::string status = session.State().field.status;
        if (status == "WIN" || status == "DEFEAT") {
            session.Game().SetAutopilot(false);
            session.Game().Lift();
            return;
        }
        if (session.Frames() >= giveUp && session.Game().IsAutopilotOn()) session.Game().SetAutopilot(false);
        if (CloseInterruption(session)) continue;
        if (!session.Game().IsAutopilotOn()) SteerIntoTheLowestEnemy(session);
        session.Run(kGlance);
    }
    throw Fault(fmt::format("the battle did not end within {} s: {}", seconds, Describe(session.State())));
}

} // namespace Soak
