#include "content/screens/leaderboard.h"

#include "content/kit/kit.h"
#include "framework/ui/popups/sign_in.h"
#include "online/leaderboards/menu_leaderboard.h"

namespace Shardvane::Content {
namespace {

using namespace Extensions::Ostrovane::UI::Leaderboards;

constexpr std::string_view kMyRow = "Leaderboard/MyRow";
constexpr std::string_view kTopRow = "Leaderboard/TopRow";
constexpr std::string_view kRow = "Leaderboard/Row";
constexpr float kRowHeight = 132;
constexpr float kListHeight = 1080;
constexpr Vec2 kFlagSize{96, 72};
constexpr float kPlaceSize = 42;
constexpr float kMedalSize = 96;
/// From the trophy button's top right corner to the medal's middle: on the corner, clear of the next button.
constexpr Vec2 kMedalPlace{-14, 4};
/// The medal's face is a little above its middle. Its place, white on a dark edge, reads on the gold and past it: up to
/// three digits stand at full size, and a longer place shrinks only so far that it still reads in the smallest window.
constexpr Vec2 kFaceOffset{0, -7};
constexpr Vec2 kPlaceRoom{84, 54};

void BuildRow(Object& object, std::string_view skin, Color positionColor) {
    const Element row = Element(object).With<Widget>().Size(kFill, kRowHeight);
    // Where the list measures a row from when it scrolls to the player's: its top, so that the row comes whole.
    row.Owner().Require<Widget>().pivot = Anchor::kTop;
    const Element card = Card(row, skin).Cover().Align(Anchor::kLeft);
    auto& line = row.Add<LeaderboardLine>();
    line._position = Value(card).Width(150).TextColor(positionColor).TextAligned(TextAlign::Centre);
    const Element flag = Picture(card, "").Size(kFlagSize.x, kFlagSize.y);
    line._country = flag.Add<LeaderboardCountry>();
    line._name = Body(card).Flex(1).TextColor(Theme::kText).TextAligned(TextAlign::Left);
    line._value = Value(card).Width(200).TextAligned(TextAlign::Right);
}

Element AddPane(Object& parent, MenuLeaderboard& menu, LeaderboardType type) {
    const Element pane = Group(parent, "Pane").Size(kFill, kListHeight);
    const Element empty = Caption(pane, Translated("ui.leaderboard.empty")).Width(kFill).TextAligned(TextAlign::Centre);
    const Element list = List(pane);
    auto& view = list.Add<ScrollRectEnsureVisible>();
    view.mScrollRect = list;
    if (type == LeaderboardType::Coins) {
        menu.coinsContainer = list;
        menu.coinsScrollView = view;
        menu.coinsEmpty = empty;
    } else {
        menu.levelsContainer = list;
        menu.levelsScrollView = view;
        menu.levelsEmpty = empty;
    }
    return pane;
}

} // namespace

void AddLeaderboardTemplates() {
    Template::Add(kMyRow, [](Object& row) { BuildRow(row, "card_active", Theme::kGreenText); });
    Template::Add(kTopRow, [](Object& row) { BuildRow(row, "card_gold", Theme::kGoldText); });
    Template::Add(kRow, [](Object& row) { BuildRow(row, "card", Theme::kSoftText); });
}

Handle<BaseMenu> AddLeaderboardScreen(Object& canvas) {
    const Element screen = Screen(canvas, "Leaderboard");
    auto& menu = screen.Add<MenuLeaderboard>();
    menu.myRow = Template::Require(kMyRow);
    menu.topRow = Template::Require(kTopRow);
    menu.row = Template::Require(kRow);

    const Element panel = Panel(screen, Translated("ui.leaderboard.title"));
    const Element tabs = Row(panel).Width(kFill);
    auto& container = tabs.Add<LeaderboardTabsContainer>();
    const struct {
        LeaderboardType type;
        const char* name;
        const char* key;
        const char* icon;
    } kTabs[] = {{LeaderboardType::Levels, "LeaderboardTabButton:Levels", "ui.leaderboard.levels", "star"},
                 {LeaderboardType::Coins, "LeaderboardTabButton:Coins", "ui.leaderboard.coins", "coin"}};
    for (const auto& [type, name, key, icon] : kTabs) {
        const Element button = TextButton(tabs, name, "tab_inactive", Translated(key), icon).Flex(1);
        auto& tab = button.Add<LeaderboardTabButton>();
        tab.activeSprite = Sprite::Require("Image/Kit/tab_active");
        tab.inactiveSprite = Sprite::Require("Image/Kit/tab_inactive");
        tab.tabs = container;
        tab.type = type;
        container._buttons.at(static_cast<std::size_t>(type)) = tab;
        container._panes.at(static_cast<std::size_t>(type)) = AddPane(panel, menu, type).Owner();
    }
    const Element bottom = Row(panel).Width(kFill);
    QuietButton(bottom, "LeaderboardOkButton", Translated("ui.leaderboard.back"), "back")
        .Flex(1)
        .With<LeaderboardOkButton>();
    RoundButton(bottom, "SignInButton", "user").With<SignIn::SignInButton>();
    return menu;
}

void AddLeaderboardButton(Object& parent) {
    const Element button = RoundButton(parent, "Buttons.LeaderboardButton", "trophy").With<LeaderboardButton>();
    // The player's place on the levels board, once they take part, written on a medal on the trophy's corner.
    const Element medal = Picture(button, "Image/Kit/medal", kMedalSize).On(Anchor::kTopRight, kMedalPlace).Hidden();
    auto& place = Value(button)
                      .Size(kPlaceRoom.x, kPlaceRoom.y)
                      .TextSize(kPlaceSize)
                      .On(Anchor::kTopRight, kMedalPlace + kFaceOffset)
                      .Add<LeaderboardButtonText>();
    place.badge = medal;
}

} // namespace Shardvane::Content
