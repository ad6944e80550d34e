#pragma once

#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"

namespace Extensions::Ostrovane::UI::Review {

/// Asks the player to rate the game.
class MenuReview final : public BaseMenu {
public:
    static constexpr std::string_view NAME = "MENU_REVIEW";
    static constexpr std::string_view GAME_REVIEW_EVENT_NAME = "GAME_REVIEW";

    Handle<UiButton> later;

    /// Asks for the screen at level 6, 11, 21, 31 and so on, once at each, until the player has gone to the store.
    static bool TryShow();

    std::string_view Name() const override { return NAME; }

private:
    void OnStart() override;
};

/// Puts the review off until the next level that asks for one.
class LaterButton final : public BaseButton {
public:
    void OnClick() override;
};

/// The review screen's way on. It is there only until the player has gone to the store.
class ReviewButton final : public BaseButton {
public:
    /// Opens the game's store page, and remembers never to ask again.
    static void Do(bool navigation);

    void OnClick() override;

private:
    void OnEnable() override;
};

} // namespace Extensions::Ostrovane::UI::Review
