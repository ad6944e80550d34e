#pragma once

#include "engine/core/math.h"
#include "playtest/field.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Headless;
}

namespace Playtest {

struct Button {
    std::string name;
    std::string text;
    bool interactable = false;
    /// In fractions of the screen from its top left.
    Engine::Rect rect{};
};

struct Counts {
    /// Inactive ones too.
    std::size_t objects = 0;
    /// In flight.
    std::size_t projectiles = 0;
    std::size_t listeners = 0;
    std::size_t routines = 0;
    /// Error lines logged so far.
    int errors = 0;
};

/// The game at one moment, as a player sees it and a little more.
struct State {
    /// Looks at the running game and changes nothing in it.
    static State Read(const Platform::Headless& platform);

    /// Null unless a player can reach it.
    const Button* FindButton(std::string_view name) const;
    /// A player could press it now: it is within reach and answers touches.
    bool CanPress(std::string_view name) const;

    std::int64_t frame = 0;
    float timeScale = 1;
    std::string scene;
    /// The active screen's name, or "".
    std::string screen;
    int level = 0;
    /// What the battle holds; its projectiles are counted among `counts`.
    Field field;
    /// The id of the rewarded advert that is showing.
    std::optional<int> advert;
    /// Those that a player can reach now, if need be by scrolling.
    std::vector<Button> buttons;
    std::vector<std::string> texts;
    Counts counts;
};

} // namespace Playtest
