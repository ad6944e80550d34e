/*
 * Shows the two boards with the player's own row among them, and the player's place on a button.
 * Opening the menu asks for consent if need be; scores then flow from `FetchAndShow` through
 * `Render`, which keeps a shortened copy, to `Fill`, which builds the rows from the main thread
 * queue. Scrolling to the player's row is posted in turn, once the rows exist. The rows belong to
 * the open menu: `OnDisable` destroys them, and `Fill` drops scores that come after.
 */
#include "online/leaderboards/menu_leaderboard.h"

#include "engine/core/main_thread_queue.h"
#include "engine/core/resources.h"
#include "engine/services/consent_dialog.h"
#include "framework/analytics/tracker.h"
#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/utilities/format_number.h"
#include "framework/utilities/string_helpers.h"
#include "online/storage_manager.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace Extensions::Ostrovane::UI::Leaderboards {
namespace {

/// Truncated toward zero, and held within the range.
int WholeValue(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const float whole = std::trunc(value);
    // The largest int becomes 2147483648 as a float, so `>=` also catches the first value that the
    // cast cannot hold. 3e9 gives 2147483647, and -2.7 gives -2.
    if (whole >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

struct Flags {
    std::map<std::string, Sprite> byCode;
};

/// The rows that a board has room for.
Scores Shown(const Scores& scores) {
    const auto end = scores.begin() + static_cast<std::ptrdiff_t>(std::min(scores.size(), MenuLeaderboard::kMaxRows));
    Scores shown(scores.begin(), end);
    // The player's row is added past the limit if it lies further down, so the result may hold
    // `kMaxRows` + 1 rows.
    if (std::ranges::none_of(shown, &Network::ScoreResource::IsMine)) {
        const auto mine = std::ranges::find_if(end, scores.end(), &Network::ScoreResource::IsMine);
        if (mine != scores.end()) shown.push_back(*mine);
    }
    return shown;
}

/// The player as the boards call them.
std::string PlayerName() {
    const std::string name = WithProperties::Cloud().UserName();
    return name.empty() ? Strings::T("ui.leaderboard.you").ToString() : name;
}

} // namespace

void LeaderboardCountry::SetCountry(const Network::NullableText& country) {
    std::string code = country.value_or("");
    // `std::tolower` is undefined for most negative values, hence the unsigned parameter.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
    // The code comes from the server and becomes part of a resource path: only two letters name a flag.
    const bool isCode = code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
    if (!isCode) code = kFallback;

    Sprite flag = Flag(code);
    // A code without a flag takes the fallback; if that is missing too, the image keeps the sprite
    // it had.
    if (!flag && code != kFallback) flag = Flag(std::string(kFallback));
    if (flag) Owner().Require<UiImage>().sprite = flag;
}

Sprite LeaderboardCountry::Flag(const std::string& code) {
    auto& countries = RunState<Flags>().byCode;
    if (const auto known = countries.find(code); known != countries.end()) return known->second;
    const Sprite flag = Sprite::Load(std::string(kFolder) + code);
    if (!flag) Log::Error("missing country code and sprite: {0}", code);
    // An empty sprite is kept as well, so a missing flag is looked up and logged once a run.
    return countries[code] = flag;
}

void LeaderboardLine::SetScore(const Network::ScoreResource& score) {
    _name->text = StringHelpers::Truncate(score.Name.value_or(""), MAX_SIZE_NAME, "...");
    _value->text = FormatNumber::ToKMB(WholeValue(score.Value));
    _position->text = FormatNumber::ToKMB(score.Position);
    _country->SetCountry(score.Country);
}

void LeaderboardTabButton::OnClick() {
    tabs->Activate(type);
    EventManager::EmitEvent(MenuLeaderboard::LEADERBOARD_TAB_REFRESH_EVENT_NAME, type);
}

// The type's number is the index, `Levels` 0 and `Coins` 1, so both lists must be filled in that
// order; a list too short makes `at` throw.
void LeaderboardTabsContainer::Activate(LeaderboardType type) {
    for (const Handle<Object>& pane : _panes) pane->SetActive(false);
    for (const Handle<LeaderboardTabButton>& button : _buttons) button->Deactivate();
    _buttons.at(static_cast<std::size_t>(type))->Activate();
    _panes.at(static_cast<std::size_t>(type))->SetActive(true);
}

void MenuLeaderboard::OnEnable() {
    BaseMenu::OnEnable();
    EventManager::EmitEvent(LEADERBOARD_OPEN_EVENT_NAME);
    ListenWhileEnabled(LEADERBOARD_TAB_REFRESH_EVENT_NAME, &MenuLeaderboard::Refresh);
    ListenWhileEnabled(AUTH_SIGNED_IN_EVENT_NAME, &MenuLeaderboard::OnSignedIn);
    // Both notes stand until `Fill` finds rows, so they also stay when no reply comes.
    for (const LeaderboardType type : {LeaderboardType::Levels, LeaderboardType::Coins}) ShowEmpty(type, true);
    if (WithProperties::Cloud().GDPRConsent) return FetchAndShow();
    ConsentDialog::Get().Show({.privacyPolicy = GlobalProperties::PrivacyUrl()},
                              BindTo(*this, &MenuLeaderboard::OnConsentClosed));
}

void MenuLeaderboard::OnDisable() {
    for (auto& [type, rows] : _scoresGOs) {
        for (const Handle<Object>& shown : rows) {
            if (shown) shown->DestroyNow();
        }
    }
    _scoresGOs.clear();
    BaseMenu::OnDisable();
}

void MenuLeaderboard::OnConsentClosed(bool agreed) {
    if (!agreed) return EventManager::EmitEvent(GameSceneManager::BACK_EVENT_NAME);
    // Set before sending, because `SetScores` returns at once without consent and the boards would
    // stay empty.
    WithProperties::Cloud().GDPRConsent = true;
    StorageManager::RequestSave();
    SendAndShow();
}

void MenuLeaderboard::OnSignedIn() { SendAndShow(); }

// The fetch waits for a successful send, so the boards are asked for after the player's new values
// have gone out; a failed send fetches nothing.
void MenuLeaderboard::SendAndShow() {
    LeaderboardManager::Instance()->SetScores(BindTo(*this, &MenuLeaderboard::FetchAndShow));
}

void MenuLeaderboard::FetchAndShow() {
    LeaderboardManager::Instance()->GetScores(BindTo(*this, &MenuLeaderboard::Render));
}

void MenuLeaderboard::Render(LeaderboardType type, const Scores& scores) {
    // Read before the next line makes the entry. Two replies for coins before `Fill` runs post it
    // once, and it shows the second reply's rows.
    const bool posted = _waiting.contains(type);
    _waiting[type] = Shown(scores);
    if (!posted) MainThreadQueue::Post(*this, [this, type] { Fill(type); });
}

void MenuLeaderboard::Fill(LeaderboardType type) {
    Scores scores = std::move(_waiting.at(type));
    // Erased before the check below: an entry left behind would make `Render` take a `Fill` for
    // posted, and this board would not be filled again.
    _waiting.erase(type);
    // A reply that comes after the screen has closed belongs to no screen.
    if (!IsLive()) return;
    std::vector<Handle<Object>>& rows = _scoresGOs[type];
    for (const Handle<Object>& shown : rows) {
        if (shown) shown->DestroyNow();
    }
    rows.clear();

    Object& parent = *(type == LeaderboardType::Coins ? coinsContainer : levelsContainer);
    Handle<Object> mine;
    for (std::size_t index = 0; index < scores.size(); ++index) {
        Network::ScoreResource& score = scores[index];
        if (score.IsMine()) score.Name = PlayerName();
        // The player's own row takes precedence: where `IsTop` holds as well, the line is still
        // made from `myRow`.
        Object& line = Instantiate(score.IsMine() ? myRow : score.IsTop() ? topRow : row, parent);
        line.SetSiblingIndex(index);
        line.Require<LeaderboardLine>().SetScore(score);
        if (score.IsMine()) mine = line;
        rows.emplace_back(line);
    }
    (type == LeaderboardType::Coins ? myScoresCoins : myScoresLevels) = mine;
    ShowEmpty(type, scores.empty());
    if (mine) MainThreadQueue::Post(*this, [this, type] { RefreshTab(type); });
}

void MenuLeaderboard::ShowEmpty(LeaderboardType type, bool empty) const {
    if (const Handle<Object>& note = type == LeaderboardType::Coins ? coinsEmpty : levelsEmpty) note->SetActive(empty);
}

void MenuLeaderboard::RefreshTab(LeaderboardType type) {
    const bool coins = type == LeaderboardType::Coins;
    const Handle<ScrollRectEnsureVisible>& view = coins ? coinsScrollView : levelsScrollView;
    const Handle<Object>& mine = coins ? myScoresCoins : myScoresLevels;
    if (view && mine) view->SnapTo(*mine);
}

void MenuLeaderboard::Refresh(LeaderboardType type) {
    // The pane that has just been shown is laid out by the end of this frame.
    MainThreadQueue::Post(*this, [this, type] { RefreshTab(type); });
}

void LeaderboardButton::OnClick() {
    EventManager::EmitEvent(GameSceneManager::OPEN_EVENT_NAME, MenuLeaderboard::NAME);
    Tracker::TrackEvent("leaderboard_btn", {{"Level", fmt::to_string(WithProperties::Common().Level.Value)}});
}

void LeaderboardOkButton::OnClick() {
    EventManager::EmitEvent(LeaderboardManager::STOP_SOUND_EVENT_NAME);
    EventManager::EmitEvent(GameSceneManager::BACK_EVENT_NAME);
}

void LeaderboardButtonText::OnEnable() {
    // Without consent `GetScores` calls nobody back, so the label and the badge stay as they are.
    if (const auto leaderboards = LeaderboardManager::Instance()) {
        leaderboards->GetScores(BindTo(*this, &LeaderboardButtonText::Show));
    }
}

void LeaderboardButtonText::Show(LeaderboardType type, const Scores& scores) {
    if (type != LeaderboardType::Levels) return;
    const auto mine = std::ranges::find_if(scores, &Network::ScoreResource::IsMine);
    // The whole reply is searched here, not the shortened copy of the menu: place 1500 gives
    // "1500", and a player absent from the reply gives "X".
    const std::string text = mine == scores.end() ? "X" : fmt::to_string(mine->Position);
    MainThreadQueue::Post(*this, [this, text] {
        Owner().Require<Label>().text = text;
        if (badge) badge->SetActive(true);
    });
}

} // namespace Extensions::Ostrovane::UI::Leaderboards
