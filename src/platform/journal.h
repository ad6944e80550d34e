#pragma once

#include "engine/core/log.h"
#include "engine/core/run_state.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

/// The latest entries of one kind. Once it is full, a new entry reuses the memory of the oldest.
template <class Entry>
class Latest {
public:
    static constexpr std::size_t kCapacity = 2000;

    template <class Source = Entry>
    void Add(Source&& source) {
        if (_entries.size() < kCapacity) {
            _entries.emplace_back(std::forward<Source>(source));
        } else {
            _entries[_oldest] = std::forward<Source>(source);
            _oldest = (_oldest + 1) % kCapacity;
        }
    }

    /// Oldest first. It is empty afterwards.
    std::vector<Entry> Take() {
        std::ranges::rotate(_entries, _entries.begin() + static_cast<std::ptrdiff_t>(std::exchange(_oldest, 0)));
        return std::exchange(_entries, {});
    }

private:
    std::vector<Entry> _entries;
    std::size_t _oldest = 0;
};

struct AdvertRequest {
    std::string method;
    int id = 0;
    bool operator==(const AdvertRequest&) const = default;
};

struct LogLine {
    Engine::LogLevel level;
    std::string text;
};

/// What the game has asked of the device lately, for whoever watches from outside.
struct Journal {
    static Journal& Get() { return Engine::RunState<Journal>(); }

    Latest<AdvertRequest> adverts;
    Latest<std::string> analytics;
    Latest<std::string> toasts;
    Latest<std::string> urls;
    Latest<std::chrono::milliseconds> vibrations;

    // Only a headless run fills the rest.
    /// By name, without the folder: "mainGun".
    Latest<std::string> sounds;
    Latest<LogLine> log;
    /// All that were ever logged.
    int errorCount = 0;
};

} // namespace Platform
