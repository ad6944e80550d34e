/*
 * Maps lines of text to calls on the driver and their results to lines of JSON. Serve reads a
 * line, Answer wraps it, and Run looks up its first word in the table and lets that handler take
 * the remaining arguments. A handler returns the members to add to the answer, or null if it has
 * none, and reports trouble by throwing, which Answer turns into an error. Handlers that act on
 * the game finish reading their arguments first, so a throw while parsing leaves the game as it
 * was.
 */
#include "playtest/protocol.h"

#include "engine/core/application.h"
#include "playtest/arguments.h"
#include "playtest/json_forms.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace Playtest {
namespace {

constexpr int kMostFrames = 10'000'000;
// In seconds, either way. As milliseconds this is 1e13, which a 64-bit count holds easily.
constexpr double kLongestClockMove = 1e10;

Json Frames(Driver& driver, Arguments& arguments) {
    const int count = arguments.Number(0, kMostFrames);
    const bool draw = arguments.Flag("draw");
    arguments.End();

    using Clock = std::chrono::steady_clock;
    std::vector<double> lengths;
    // Frames are run one at a time so that each gets its own length, and so that a quit in the
    // middle ends the loop early.
    for (int frame = 0; frame < count && !driver.HasQuit(); ++frame) {
        const Clock::time_point start = Clock::now();
        driver.RunFrames(1, draw);
        lengths.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(lengths);
    // Nearest rank, counted from 0: with 10 frames, p50 takes (500 - 1) / 100 = 4, the fifth
    // shortest, and rank 100 takes 999 / 100 = 9, the longest. Without frames the unsigned
    // subtraction would wrap round, hence the test for empty.
    const auto percentile = [&lengths](std::size_t rank) {
        return lengths.empty() ? 0 : lengths[(lengths.size() * rank - 1) / 100];
    };
    return {{"ms", {{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}}}};
}

Json Touch(Driver& driver, Arguments& arguments) {
    const float x = arguments.Number(0.0f, 1.0f);
    const float y = arguments.Number(0.0f, 1.0f);
    arguments.End();
    driver.Touch({x, y});
    return {};
}

Json Lift(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Lift();
    return {};
}

Json Tap(Driver& driver, Arguments& arguments) {
    const std::string_view name = arguments.Word();
    arguments.End();
    driver.Tap(name);
    return {};
}

Json CatchBonus(Driver& driver, Arguments& arguments) {
    const std::string_view type = arguments.Word();
    arguments.End();
    driver.CatchBonus(type);
    return {};
}

Json ReadState(Driver& driver, Arguments& arguments) {
    arguments.End();
    return ToJson(driver.ReadState());
}

Json TakeJournal(Driver& driver, Arguments& arguments) {
    arguments.End();
    return ToJson(driver.TakeJournal());
}

Json Get(Driver& driver, Arguments& arguments) {
    const std::optional<std::string> value = driver.Get(arguments.Word());
    arguments.End();
    // A value that is not there is answered as null, which a script can tell from an empty one.
    return {{"value", value ? Json(*value) : Json()}};
}

Json Set(Driver& driver, Arguments& arguments) {
    // The key is read in a statement of its own because C++ does not fix the order in which a
    // call's arguments are evaluated; Rest() could otherwise run first.
    const std::string_view key = arguments.Word();
    driver.Set(key, arguments.Rest());
    return {};
}

Json EndAdvert(Driver& driver, Arguments& arguments) {
    const bool reward = arguments.Either("reward", "close");
    arguments.End();
    driver.EndAdvert(reward);
    return {};
}

Json Autopilot(Driver& driver, Arguments& arguments) {
    const bool on = arguments.Either("on", "off");
    arguments.End();
    driver.SetAutopilot(on);
    return {};
}

Json Screenshot(Driver& driver, Arguments& arguments) {
    if (arguments.AtEnd()) throw std::invalid_argument("the file's name is missing");
    driver.Screenshot(arguments.Rest());
    return {};
}

Json MoveClock(Driver& driver, Arguments& arguments) {
    const std::chrono::duration<double> distance(arguments.Number(-kLongestClockMove, kLongestClockMove));
    arguments.End();
    // Seconds become whole milliseconds, and a negative distance moves the clock back: 1.5 gives
    // 1500, -0.25 gives -250.
    driver.MoveClock(std::chrono::round<std::chrono::milliseconds>(distance));
    return {};
}

Json Quit(Driver& /*driver*/, Arguments& arguments) {
    arguments.End();
    // The answer to this command is still written, since Serve asks about quitting only before it
    // reads the next line.
    Engine::Application::Quit();
    return {};
}

struct Command {
    std::string_view name;
    /// Gives the members of its answer, if it has any.
    Json (*run)(Driver&, Arguments&);
};

// Searched by name from the top, so the order of the rows does not matter, but names must differ.
// A new command needs its handler and a row here.
constexpr Command kCommands[] = {
    {"frames", Frames},
    {"touch", Touch},
    {"lift", Lift},
    {"tap", Tap},
    {"bonus", CatchBonus},
    {"state", ReadState},
    {"journal", TakeJournal},
    {"get", Get},
    {"set", Set},
    {"advert", EndAdvert},
    {"clock", MoveClock},
    {"autopilot", Autopilot},
    {"screenshot", Screenshot},
    {"quit", Quit},
};

// The arguments are taken by value, and the handler gets this same copy, already past the
// command's name.
Json Run(Driver& driver, Arguments arguments) {
    const std::string_view name = arguments.AtEnd() ? "" : arguments.Word();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("unknown command: {}", name));
    return command->run(driver, arguments);
}

} // namespace

std::string Answer(Driver& driver, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        // Null must not reach update(), which throws for anything but an object and would report a
        // command as failed after it had been carried out.
        if (const Json members = Run(driver, Arguments(line)); !members.is_null()) answer.update(members);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so no trace of the success form remains.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps everything on one line. Invalid UTF-8 is replaced instead of thrown
    // at, which matters because this call stands outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
    // Quitting is tested before reading, or the loop would wait for one more line after the game
    // had ended.
    for (std::string line; !driver.HasQuit() && answers && std::getline(commands, line);) {
        // Lines that end in CR LF leave the CR behind, and it would become part of the last
        // argument.
        if (line.ends_with('\r')) line.pop_back();
        // The flush of std::endl is needed: a caller that waits for the answer before it sends its
        // next command would otherwise hang.
        answers << Answer(driver, line) << std::endl;
    }
}

} // namespace Playtest
