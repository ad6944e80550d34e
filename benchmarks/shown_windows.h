#pragma once

// The windows that an X display shows, for the benchmarks that watch a program from outside, as a player sees it.
// Kept apart, since the X library's own names clash with the engine's.

#include <string_view>

namespace Playtest {

/// The display named by DISPLAY, for as long as this exists.
class ShownWindows {
public:
    ShownWindows();
    ~ShownWindows();
    ShownWindows(const ShownWindows&) = delete;
    ShownWindows& operator=(const ShownWindows&) = delete;

    bool IsOpen() const { return _display != nullptr; }
    /// Whether a window with exactly that title is mapped and viewable.
    bool Has(std::string_view title) const;

private:
    struct Connection;
    Connection* _display;
};

} // namespace Playtest
