#include "fuzz/supervisor.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace Fuzz {
namespace {

/// The peak of this process's resident memory so far.
std::size_t PeakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

void Say(int pipe, const std::string& line) {
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = write(pipe, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) _exit(3);
        if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// In the child: one line as each input starts, and one with its outcome. It ends without the parent's destructors.
[[noreturn]] void Feed(int pipe, long first, long count, const Limits& limits, const std::function<bool(long)>& feed) {
    for (long iteration = first; iteration <= count; ++iteration) {
        Say(pipe, fmt::format("{} started\n", iteration));
        const std::size_t before = PeakBytes();
        std::string outcome;
        try {
            outcome = feed(iteration) ? "taken" : "refused";
        } catch (const std::exception& escaped) {
            outcome = fmt::format("escaped an exception: {}", escaped.what());
        } catch (...) {
            outcome = "escaped an exception of no standard kind";
        }
        std::ranges::replace(outcome, '\n', ' ');
        const std::size_t peak = PeakBytes();
        if (peak > before + limits.memoryBytes) {
            Say(pipe, fmt::format("{} escaped with {} MB more at its peak\n", iteration, (peak - before) >> 20));
            _exit(0);
        }
        Say(pipe, fmt::format("{} {}\n", iteration, outcome));
    }
    _exit(0);
}

std::string Ending(int status) {
    if (WIFSIGNALED(status))
        return fmt::format("crashed with signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return fmt::format("ended the parser with status {}; a sanitizer's report, if any, is above", WEXITSTATUS(status));
}

} // namespace

Tally Supervise(long count, const Limits& limits, const std::function<bool(long)>& feed) {
    Tally tally;
    long next = 1;
    while (next <= count) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe for the parser's child");
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start the parser's child");
        if (child == 0) {
            close(ends[0]);
            const rlimit noCore{}; // a crash is reported here; its core would only slow the run
            setrlimit(RLIMIT_CORE, &noCore);
            Feed(ends[1], next, count, limits, feed);
        }
        close(ends[1]);

        long started = 0; // the input under way, if any
        std::string pending;
        bool stalled = false;
        for (;;) {
            pollfd reading{.fd = ends[0], .events = POLLIN};
            const int ready = poll(&reading, 1, static_cast<int>(limits.patience.count() * 1000));
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                stalled = true;
                kill(child, SIGKILL);
                break;
            }
            std::array<char, 4096> buffer{};
            const ssize_t got = read(ends[0], buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            pending.append(buffer.data(), static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                const std::string line = pending.substr(0, end);
                const std::size_t space = line.find(' ');
                const long iteration = std::stol(line.substr(0, space));
                const std::string outcome = line.substr(space + 1);
                if (outcome == "started") {
                    started = iteration;
                    continue;
                }
                started = 0;
                next = iteration + 1;
                if (outcome == "taken") {
                    ++tally.taken;
                } else if (outcome == "refused") {
                    ++tally.refused;
                } else {
                    tally.escapes.push_back({iteration, outcome});
                }
            }
        }
        close(ends[0]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (started > 0) {
            tally.escapes.push_back(
                {started, stalled ? fmt::format("stalled for {} s", limits.patience.count()) : Ending(status)});
            next = started + 1;
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("the parser's child " + Ending(status) + " between two inputs");
        }
    }
    return tally;
}

} // namespace Fuzz
