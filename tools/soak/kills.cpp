#include "soak/plays.h"
#include "soak/session.h"

#include "game/data/constants.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Soak {
namespace {

namespace fs = std::filesystem;

/// The save that the game keeps in its data folder, and the draft that it writes before putting it in place.
constexpr std::string_view kSave = "preferences";
constexpr std::string_view kDraft = "preferences.new";
/// Real milliseconds that the game plays before it is killed.
constexpr int kShortestLife = 20;
constexpr int kLongestLife = 2000;
constexpr float kPatienceToOpen = 30;

enum class Harm { none, damaged, truncated, unwritable };

/// The lowest level that a whole save may hold after an opening found `level`: the first restart that a lost boss
/// battle offers begins the level before it.
int LowestAfter(int level) {
    using Shardvane::Scenes::Loading::Constants;
    return level % Constants::BOSS_HAPPENED_EACH_LEVEL == 0 ? level - 1 : level;
}

Harm PickHarm(std::mt19937_64& random) {
    const int roll = std::uniform_int_distribution(0, 19)(random);
    return roll < 12 ? Harm::none : roll < 15 ? Harm::damaged : roll < 18 ? Harm::truncated : Harm::unwritable;
}

/// Runs `work` in a process of its own, which ends with what it returns; a fault in it is printed and ends it with 1.
pid_t Fork(const std::function<int()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;
    int status = 1;
    try {
        status = work();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
    std::fflush(nullptr);
    _exit(status); // as a killed game would: nothing of the process's own shutdown runs
}

/// The saves that the game has set aside as damaged.
int SetAside(const fs::path& folder) {
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder), [](const fs::directory_entry& entry) {
        return entry.path().filename().string().starts_with(fmt::format("{}.damaged-", kSave));
    }));
}

int Wait(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

/// Plays on until it is killed: battle after battle, closing the game now and then as a player would.
int PlayUntilKilled(const Playtest::Options& options, const fs::path& data) {
    Session session(options, data);
    session.Expect("Cannot save"); // its save may have been blocked before it opened
    std::mt19937_64 random(options.seed);
    for (;;) {
        StartBattle(session, random, kPatienceToStart);
        FinishBattle(session, kPatienceToFinish);
        if (std::bernoulli_distribution(0.2)(random)) session.Reopen();
    }
}

/// Opens the game and waits for the start menu; writes the level that it found to `report`.
int Open(const Playtest::Options& options, const fs::path& data, int report) {
    Session session(options, data);
    session.Expect("Setting "); // a damaged save is set aside, and says so
    session.Expect("Cannot save");
    const std::int64_t end = static_cast<std::int64_t>(kPatienceToOpen * kFramesPerSecond);
    while (session.Frames() < end) {
        const Playtest::State state = session.State();
        if (state.CanPress("GameManager.StartGame")) {
            const int level = state.level;
            if (write(report, &level, sizeof level) != sizeof level) return 1;
            return 0;
        }
        if (!CloseInterruption(session)) session.Run(kGlance);
    }
    throw Fault(fmt::format("the game did not open within {} s: {}", kPatienceToOpen, Describe(session.State())));
}

/// Flips a few bytes of the save, or cuts it short; false when there is none yet.
bool Spoil(const fs::path& save, Harm harm, std::mt19937_64& random) {
    std::error_code error;
    const auto size = fs::file_size(save, error);
    if (error || size == 0) return false;
    if (harm == Harm::truncated) {
        fs::resize_file(save, std::uniform_int_distribution<std::uintmax_t>(0, size - 1)(random));
        return true;
    }
    std::fstream file(save, std::ios::in | std::ios::out | std::ios::binary);
    for (int flip = std::uniform_int_distribution(1, 4)(random); flip > 0; --flip) {
        file.seekg(static_cast<std::streamoff>(std::uniform_int_distribution<std::uintmax_t>(0, size - 1)(random)));
        const int byte = file.get();
        file.seekp(file.tellg() - std::streamoff(1));
        file.put(static_cast<char>(byte ^ std::uniform_int_distribution(1, 255)(random)));
    }
    return true;
}

} // namespace

Tally KillAtRandom(const Playtest::Options& options, int kills) {
    const Playtest::TemporaryFolder saves("soak");
    Playtest::Options own = options;
    const fs::path save = saves.Path() / kSave;
    const fs::path draft = saves.Path() / kDraft;
    std::mt19937_64 random(options.seed);
    Tally tally;
    int level = 0; // as the last opening found it
    for (int round = 1; round <= kills; ++round) {
        own.seed = random();
        const pid_t player = Fork([&] { return PlayUntilKilled(own, saves.Path()); });
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(kShortestLife, kLongestLife)(random)));
        kill(player, SIGKILL);
        if (const int status = Wait(player); !WIFSIGNALED(status)) {
            throw Fault(fmt::format("kill {}: the game ended by itself, with status {}", round, status));
        }
        ++tally.kills;

        const Harm harm = PickHarm(random);
        bool spoiled = false;
        if (harm == Harm::damaged || harm == Harm::truncated) {
            spoiled = Spoil(save, harm, random);
            if (spoiled) ++(harm == Harm::damaged ? tally.damagedSaves : tally.truncatedSaves);
        } else if (harm == Harm::unwritable) {
            // Where the game writes its next save, which a kill may have left half written: even for root a folder
            // there is in the way.
            fs::remove(draft);
            fs::create_directory(draft);
            ++tally.unwritableSaves;
        }

        const int setAside = SetAside(saves.Path());
        int report[2];
        if (pipe(report) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        const pid_t opening = Fork([&] { return Open(own, saves.Path(), report[1]); });
        close(report[1]);
        int found = -1;
        const bool reported = read(report[0], &found, sizeof found) == sizeof found;
        close(report[0]);
        const int status = Wait(opening);
        ++tally.openings;
        if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw Fault(fmt::format("kill {}: the game did not open after it ({}), status {}", round,
                                    spoiled ? "with a spoiled save" : "with its save whole", status));
        }
        // A spoiled save is noticed and set aside for the copy before it; an intact one holds at least what the last
        // opening found, less the step back from a lost boss.
        if (spoiled && SetAside(saves.Path()) != setAside + 1) {
            throw Fault(fmt::format("kill {}: the game opened on a spoiled save without setting it aside", round));
        }
        if (!spoiled && found < LowestAfter(level)) {
            throw Fault(
                fmt::format("kill {}: the game opened on level {}, but had been on level {}", round, found, level));
        }
        level = found;
        fs::remove_all(draft);
    }
    return tally;
}

} // namespace Soak
