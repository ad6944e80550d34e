#pragma once

#include <cstdint>
#include <variant>

namespace Extensions::Ostrovane::UI::Leaderboards {

/// Also the index of the board's tab and of its pane.
enum class LeaderboardType { Levels, Coins };

/// Tells the leaderboards where the player stands. The game installs its own.
class ILeaderboardValuesProvider {
public:
    /// A level, or a count of coins.
    using Value = std::variant<std::int32_t, std::uint64_t>;

    virtual ~ILeaderboardValuesProvider() = default;

    virtual Value Get(LeaderboardType type) const = 0;
};

class DummyLeaderboardValuesProvider final : public ILeaderboardValuesProvider {
public:
    Value Get(LeaderboardType /*type*/) const override { return 0; }
};

} // namespace Extensions::Ostrovane::UI::Leaderboards
