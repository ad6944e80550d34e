#pragma once

#include "framework/data/daily_bonus_data.h"
#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"
#include "game/game.h"

#include <array>

namespace Extensions::Ostrovane::UI::DailyBonus {

/// The seven-day sign-in bonus: a tile for each day of the week, and two ways to claim today's coins. Each calendar day
/// since the first start can be claimed once; its mark is the plain preference of that day.
class MenuDailyBonus final : public BaseMenu {
public:
    static constexpr std::string_view NAME = "MENU_DAILY_BONUS";

    std::array<Handle<Data::DailyBonusData>, 7> datas;
    Handle<BaseButton> button, buttonThird;
    /// Tells what today's claim pays.
    Handle<class DailyBonusDescriptionText> description;

    std::string_view Name() const override { return NAME; }

    /// Opens the screen when a bonus waits, or always when forced.
    static void TryShow(bool forceShow);
    void HideAllDone();
    /// Marks the days of this week that have been claimed.
    void ShowQianDone();
    void ShowCanQian();
    /// Dims both claim buttons once today is claimed; a press still answers that it has been.
    void ShowClaimable();

private:
    void OnEnable() override;
};

/// The claim buttons pay for the tile of today.
class DailyBonusClaim : public BaseButton {
public:
    Handle<Data::DailyBonusData> data;

protected:
    /// Whether today has been claimed; says so if it has.
    static bool IsClaimed();
    /// Pays `times` the tile's coins and marks the day that it is now.
    void Claim(std::uint64_t times);
};

class DailyBonusClaimButton final : public DailyBonusClaim {
public:
    void OnClick() override;
};

/// Three times as much, after a rewarded advert.
class DailyBonusClaimButtonThird final : public DailyBonusClaim {
public:
    static constexpr int kAdvert = 20001;

    void OnClick() override;
    void WatchVideoSuccess();
};

/// Opens the daily bonus; it throbs while a bonus waits in the first session.
class DailyBonusButton final : public BaseButton {
public:
    void OnClick() override { MenuDailyBonus::TryShow(true); }

private:
    void OnEnable() override;
};

/// Goes back to where the player was.
class DailyBonusCloseButton final : public BaseButton {
public:
    void OnClick() override;
};

/// A tile's coins, which grow with the level.
class DailyBonusReward final : public Component {
public:
    Handle<Data::DailyBonusData> data;

private:
    void OnEnable() override;
};

/// A tile's day.
class DailyBonusDayText final : public Component {
public:
    Handle<Data::DailyBonusData> data;
    Handle<Label> day;

private:
    void OnEnable() override;
};

/// What the claim of a tile pays, in words; nothing without a tile.
class DailyBonusDescriptionText final : public Component {
public:
    Handle<Data::DailyBonusData> data;
    Handle<Label> text;

    void Render();

private:
    void OnEnable() override { Render(); }
};

/// Shows a tile's state, done, today's or still to come, when that day's render is asked for.
class DailyBonusManager final : public ListeningComponent {
public:
    static constexpr std::string_view EVENT_NAME_DAILY_BONUS_REWARD = "EVENT_NAME_DAILY_BONUS_REWARD";

    Handle<Data::DailyBonusData> data;
    Handle<Object> active, normal, done;

    /// The event that renders the tile of that day.
    static std::string RenderEvent(std::string_view dayName) { return fmt::format("DAILY_BONUS_RENDER_#{}", dayName); }

private:
    void OnEnable() override;
    void Render();
};

} // namespace Extensions::Ostrovane::UI::DailyBonus
