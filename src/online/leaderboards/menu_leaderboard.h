#pragma once

#include "engine/core/resources.h"
#include "framework/components/layout_components.h"
#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"
#include "online/leaderboards/leaderboard_manager.h"

#include <array>
#include <map>

namespace Extensions::Ostrovane::UI::Leaderboards {

/// A row's flag: the country's, or the United States' when the country is unknown.
class LeaderboardCountry final : public Component {
public:
    static constexpr std::string_view kFolder = "Image/countries/";
    static constexpr std::string_view kFallback = "us";

    /// Any text: only two letters name a country.
    void SetCountry(const Network::NullableText& country);

private:
    /// The flag of a code, looked up once a run for all rows, so that a missing one is reported once; empty when
    /// there is none.
    static Sprite Flag(const std::string& code);
};

/// One score on a board.
class LeaderboardLine final : public Component {
public:
    static constexpr int MAX_SIZE_NAME = 10;

    Handle<Label> _name;
    Handle<Label> _value;
    Handle<Label> _position;
    Handle<LeaderboardCountry> _country;

    void SetScore(const Network::ScoreResource& score);
};

class LeaderboardTabsContainer;

/// Shows its board's pane.
class LeaderboardTabButton final : public BaseButton {
public:
    Handle<LeaderboardTabsContainer> tabs;
    LeaderboardType type = LeaderboardType::Levels;

    void OnClick() override;
};

/// The two boards' tab buttons and panes, each at the index of its `LeaderboardType`.
class LeaderboardTabsContainer final : public Component {
public:
    std::array<Handle<LeaderboardTabButton>, 2> _buttons;
    std::array<Handle<Object>, 2> _panes;

    void Activate(LeaderboardType type);

private:
    void OnStart() override { Activate(LeaderboardType::Levels); }
};

/// The two boards, levels and coins, with the player's own row picked out and scrolled to. Until the player has
/// agreed to take part, it asks, and sends and fetches nothing.
class MenuLeaderboard final : public BaseMenu {
public:
    static constexpr std::string_view NAME = "MENU_LEADERBOARD";
    static constexpr std::string_view LEADERBOARD_TAB_REFRESH_EVENT_NAME = "LEADERBOARD_TAB_REFRESH";
    static constexpr std::string_view LEADERBOARD_OPEN_EVENT_NAME = "LEADERBOARD_OPEN";
    static constexpr std::string_view AUTH_SIGNED_IN_EVENT_NAME = "AUTH_SIGNED_IN";
    /// A board shows the first rows of its reply up to this many, and the player's own row besides when it lies
    /// further down: nobody scrolls past them, and each row is a handful of objects on the screen.
    static constexpr std::size_t kMaxRows = 100;

    /// The rows of the player, of the leaders and of anyone else.
    Template myRow, topRow, row;
    Handle<Object> coinsContainer, levelsContainer;
    Handle<ScrollRectEnsureVisible> coinsScrollView, levelsScrollView;
    Handle<Object> myScoresCoins, myScoresLevels;
    /// Each says that its board has no rows to show, for as long as that holds.
    Handle<Object> coinsEmpty, levelsEmpty;

    std::string_view Name() const override { return NAME; }

    void RefreshTab(LeaderboardType type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh(LeaderboardType type);
    void OnSignedIn();
    void SendAndShow();
    void FetchAndShow();
    void OnConsentClosed(bool agreed);
    /// The board's rows are replaced in the next frame, by the last of its boards that a reply holds.
    void Render(LeaderboardType type, const Scores& scores);
    void Fill(LeaderboardType type);
    void ShowEmpty(LeaderboardType type, bool empty) const;

    std::map<LeaderboardType, std::vector<Handle<Object>>> _scoresGOs;
    std::map<LeaderboardType, Scores> _waiting; // the rows to show in the next frame
};

/// Opens the leaderboards.
class LeaderboardButton final : public BaseButton {
public:
    void OnClick() override;
};

/// Closes the leaderboards.
class LeaderboardOkButton final : public BaseButton {
public:
    void OnClick() override;
};

/// A label with the player's place on the levels board, or "X" when they have none.
class LeaderboardButtonText final : public Component {
public:
    /// What the place is worn on, if anything: shown once there is a place or an "X" to show.
    Handle<Object> badge;

private:
    void OnEnable() override;
    void Show(LeaderboardType type, const Scores& scores);
};

} // namespace Extensions::Ostrovane::UI::Leaderboards
