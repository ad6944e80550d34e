#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Fuzz {

/// What one parser did with its inputs.
struct Tally {
    struct Escape {
        long iteration = 0;
        /// An exception's message, the signal or status that ended the parser, its memory, or a stall.
        std::string what;
    };

    long taken = 0;
    long refused = 0; // in the way that the parser documents
    std::vector<Escape> escapes;
};

struct Limits {
    /// For one input, before it counts as a stall.
    std::chrono::seconds patience{10};
    /// One input that takes the feeding process's peak this far above its peak before, is too much. (The peak so far,
    /// for memory that a sanitizer holds back after it is freed adds up over many inputs.)
    std::size_t memoryBytes = std::size_t{512} << 20;
};

/// Feeds inputs 1 to `count` in a child process, so that one that crashes the parser, stalls it or swells its memory
/// is counted and the next goes on in a fresh child. `feed` gives true when the parser took the input and false when
/// it refused it as documented; an exception out of it is an escape.
Tally Supervise(long count, const Limits& limits, const std::function<bool(long iteration)>& feed);

} // namespace Fuzz
