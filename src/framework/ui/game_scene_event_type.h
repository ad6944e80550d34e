/*
 * Holds the event names that the screens and the battle share. Emitters and listeners meet only
 * through the text of a name, so both sides should use these constants. To begin a level,
 * `GameSceneManager` emits the end of the old one, then the new one's screen and, for play,
 * restart, next and previous, that command last.
 */
#pragma once

#include "framework/framework.h"

#include <string>
#include <string_view>

namespace Extensions::Ostrovane::UI {

/// The events by which the screens and the battle tell each other what happens next.
struct GameSceneEventType {
    // The text differs from the constant's name here and in `BATTLE_PLAYER_DEATH`, so a listener
    // that spells out the constant's name would not hear the event.
    static constexpr std::string_view BATTLE_STOP = "BATTLE_STOP_LEVEL";
    static constexpr std::string_view BATTLE_CONTINUE = "BATTLE_CONTINUE";
    static constexpr std::string_view BATTLE_CONTINUE_ON_RECOVER_LEVEL = "BATTLE_CONTINUE_ON_RECOVER_LEVEL";
    static constexpr std::string_view BATTLE_BEGIN_WIN = "BATTLE_BEGIN_WIN";
    static constexpr std::string_view BATTLE_WIN = "BATTLE_WIN";
    static constexpr std::string_view BATTLE_WIN_COINS = "BATTLE_WIN_COINS";
    static constexpr std::string_view BATTLE_COINS_COLLECTED = "BATTLE_COINS_COLLECTED";
    static constexpr std::string_view BATTLE_PLAY_LEVEL = "BATTLE_PLAY_LEVEL";
    static constexpr std::string_view BATTLE_RESTART_LEVEL = "BATTLE_RESTART_LEVEL";
    static constexpr std::string_view BATTLE_NEXT_LEVEL = "BATTLE_NEXT_LEVEL";
    static constexpr std::string_view BATTLE_PREV_LEVEL = "BATTLE_PREV_LEVEL";
    static constexpr std::string_view BATTLE_PLAYER_DEATH = "PLAYER_DEATH";
    static constexpr std::string_view BATTLE_END_LEVEL = "BATTLE_END_LEVEL";

    // These carry a screen's name.
    static constexpr std::string_view BATTLE_NEW_LEVEL = "BATTLE_NEW_LEVEL";
    static constexpr std::string_view BATTLE_MENU_RENDERED = "BATTLE_MENU_RENDERED";
    static constexpr std::string_view BATTLE_ACTIVATE_MENU = "BATTLE_ACTIVATE_MENU";
    static constexpr std::string_view BATTLE_BEFORE_ACTIVATE_MENU = "BATTLE_BEFORE_ACTIVATE_MENU";

    /// For waiting for one particular screen.
    static std::string BATTLE_BEFORE_ACTIVATE_MENU_NAMED(std::string_view menu) {
        // For `SIGN_IN_MENU` this gives `BATTLE_BEFORE_ACTIVATE_MENU_NAMED_SIGN_IN_MENU`.
        return std::string("BATTLE_BEFORE_ACTIVATE_MENU_NAMED_").append(menu);
    }
};

} // namespace Extensions::Ostrovane::UI
