#pragma once

#include "engine/ui/ui_button.h"

#include <optional>
#include <string>
#include <vector>

/// The screens as a player finds them, for tools and tests that play the game.
namespace Engine::Inspection {

struct Button {
    Handle<UiButton> button;
    /// Its object's.
    std::string name;
    /// The first text on it.
    std::string text;
    bool interactable = false;
    /// In reference pixels; outside its list or carousel while it is scrolled away.
    Rect rect{};
    /// Where a touch lands on it; nothing while it is covered or scrolled away.
    std::optional<Vec2> touchPoint;
    /// Not even scrolling would let a touch reach it.
    bool covered = false;
};

/// Every button that is shown, covered ones too, from the back to the front. One that is wholly faded out is not.
std::vector<Button> Buttons();

/// Every text that is drawn on a screen, from the back to the front.
std::vector<std::string> Texts();

/// Scrolls the lists and turns the carousels that hold the object, so that it is in view at once.
void Reveal(Object& object);

} // namespace Engine::Inspection
