/*
 * Holds the names by which the battle refers to screens, and tells the tutorial's screens from the
 * rest. The text is what identifies a screen, and it often differs from the constant: kGarage is
 * "MENU_UPGRADES" and kVictory is "MENU_WIN".
 */
#pragma once

#include <string_view>

namespace Shardvane {

/// The screens that the battle refers to by name.
struct ScreenNames {
    /// While no screen is open the start menu shows.
    static constexpr std::string_view kNone{};
    static constexpr std::string_view kBattle = "BATTLE_MENU";
    static constexpr std::string_view kSettings = "MENU_SETTINGS";
    static constexpr std::string_view kVictory = "MENU_WIN";
    static constexpr std::string_view kBossVictory = "BOSS_VICTORY_MENU";
    static constexpr std::string_view kDefeat = "MENU_DEFEAT";
    static constexpr std::string_view kBossDefeat = "MENU_BOSS_DEFEAT";
    static constexpr std::string_view kOffline = "MENU_OFFLINE";
    static constexpr std::string_view kGarage = "MENU_UPGRADES";
    static constexpr std::string_view kGuideStep1 = "MENU_STEP_GUIDE_1";
    static constexpr std::string_view kGuideStep2 = "MENU_STEP_GUIDE_2";
    static constexpr std::string_view kGuideStep3 = "MENU_STEP_GUIDE_3";

    // Covers the three steps that have a screen here; TypeGuide's STEP_4 has none. For kNone the
    // answer is false.
    static constexpr bool IsGuideStep(std::string_view screen) {
        return screen == kGuideStep1 || screen == kGuideStep2 || screen == kGuideStep3;
    }
};

} // namespace Shardvane
