#pragma once

#include "engine/core/object.h"

#include <functional>
#include <string>

namespace Platform {

/// A card over the dimmed game that takes every touch and stays across scenes. It is filled from the top down, and
/// works while the game is held. Copies refer to the same card.
class Dialog {
public:
    enum class Emphasis { Main, Plain, Danger, Link };

    /// Refers to none.
    Dialog() = default;
    static Dialog Open(std::string name);

    /// `sprite` is a resource path, shown `size` pixels square.
    Engine::Object& AddPicture(std::string_view sprite, float size, Engine::Color tint = {}) const;
    void AddTitle(std::string text) const;
    void AddText(std::string text) const;
    /// A ring that empties round a number of seconds. Call what this returns with those that are left.
    std::function<void(float secondsLeft)> AddCountdown(float seconds) const;
    /// `name` is the one that tools know it by. A click does not close the card.
    void AddButton(std::string name, std::string text, Emphasis emphasis, std::function<void()> onClick) const;
    /// A cross on the card's corner.
    void AddCloseButton(std::string name, std::function<void()> onClick) const;

    void Close() const;

private:
    Engine::Handle<Engine::Object> _screen;
    Engine::Handle<Engine::Object> _card;
};

/// A line near the bottom of the screen that fades after a moment and takes no touches.
Engine::Object& ShowToast(std::string text);

} // namespace Platform
