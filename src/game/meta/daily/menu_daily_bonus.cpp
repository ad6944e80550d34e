/*
 * Runs a sign-in screen whose state lives in integer preferences, one key for each day since the
 * first start. Opening it redraws the done and today marks, points both claim buttons and the
 * description at today's tile, and dims the buttons if today's key is set. A claim credits the
 * coins, sets the key, marks the tile and has the menu dim its buttons. The tripled claim takes
 * the same path once its advert has paid.
 */
#include "game/meta/daily/menu_daily_bonus.h"

#include "channel/sdk_manager.h"
#include "engine/services/preferences.h"
#include "framework/data/with_properties.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/utilities/format_number.h"
#include "game/data/crystal_resources_data_manager.h"
#include "game/data/game_properties.h"
#include "game/data/saturating.h"
#include "game/meta/rewards/rewarded_advert.h"

namespace Extensions::Ostrovane::UI::DailyBonus {
namespace {

using Shardvane::Data::GameProperties;

constexpr std::string_view kDoneMark = "DONE_Container";
constexpr std::string_view kTodayMark = "TODAY_Container";

Object* Mark(const Data::DailyBonusData& tile, std::string_view mark) { return tile.Owner().Find(mark); }

// A tile that has no child of that name is passed over.
void ShowMark(const Data::DailyBonusData& tile, std::string_view mark, bool shown) {
    if (Object* found = Mark(tile, mark)) found->SetActive(shown);
}

/// The key of today's claim.
std::string TodayKey() { return SdkManager::DayKey(SdkManager::Instance()->GetSpaceDay() + 1); }

// A value other than 0 counts as claimed here, while the done marks need exactly 1. Claim writes
// 1, which satisfies both.
bool TodayClaimed() { return Preferences::Get().GetInt(TodayKey()) != 0; }

} // namespace

void MenuDailyBonus::TryShow(bool forceShow) {
    if (forceShow || WithProperties::DailyBonus().IsEnabled()) GameSceneManager::Instance()->Open(NAME);
}

void MenuDailyBonus::HideAllDone() {
    Log::Info("新的一周进行签到");
    for (const auto& tile : datas) ShowMark(*tile, kDoneMark, false);
}

void MenuDailyBonus::ShowQianDone() {
    // The keys count the days since the first start, so this week's begin after those of the weeks before.
    const int weekStart = SdkManager::Instance()->GetSpaceDay() / SdkManager::kDaysInCycle * SdkManager::kDaysInCycle;
    // After 9 whole days weekStart is 7, so the loop reads days 8 to 14. Today's key is then day
    // 10, which is n = 3 and tile 2.
    for (int n = 1; n <= SdkManager::kDaysInCycle; ++n) {
        const int value = Preferences::Get().GetInt(SdkManager::DayKey(weekStart + n));
        Log::Info("ixxxx:{} : {}", weekStart + n, value);
        ShowMark(*datas[n - 1], kDoneMark, value == 1);
    }
}

void MenuDailyBonus::ShowCanQian() {
    HideAllDone();
    ShowQianDone();
}

void MenuDailyBonus::OnEnable() {
    BaseMenu::OnEnable();
    ShowCanQian();
    // This indexes the tiles from 0, unlike the day numbers in the keys, which start at 1 in the
    // first week.
    const int today = SdkManager::Instance()->ShowNorDay();
    for (int day = 0; day < SdkManager::kDaysInCycle; ++day) ShowMark(*datas[day], kTodayMark, day == today);
    for (const Handle<BaseButton>& claim : {button, buttonThird}) {
        // The cast is unchecked: both handles must hold a DailyBonusClaim, though they are
        // declared as BaseButton.
        static_cast<DailyBonusClaim&>(*claim).data = datas[today];
    }
    if (description) {
        description->data = datas[today];
        // Setting the tile does not redraw the text, and the description may already have rendered
        // itself without one when it was enabled.
        description->Render();
    }
    ShowClaimable();
    constexpr int kBanner = 308;
    SdkManager::Instance()->ShowAd(SdkManager::VideoType::BannerAd, {}, "", kBanner);
}

void MenuDailyBonus::ShowClaimable() {
    const bool claimed = TodayClaimed();
    for (const Handle<BaseButton>& claim : {button, buttonThird}) {
        if (const auto face = claim->Button()) face->dimmed = claimed;
    }
}

bool DailyBonusClaim::IsClaimed() {
    if (!TodayClaimed()) return false;
    SdkManager::Instance()->ShowToast("今天已经签到请明天再来!");
    return true;
}

// Does not ask whether today is claimed already, so callers go through IsClaimed first, as both
// OnClick methods do. A tile worth 500 pays 1500 when times is 3.
void DailyBonusClaim::Claim(std::uint64_t times) {
    GameProperties::Instance().Reward(Shardvane::Saturating::Multiply(data->Bonus(), times));
    // Today is asked again: an advert that began before midnight pays for the day on which it ends.
    const std::string key = TodayKey();
    Log::Info("{}", key);
    Preferences::Get().SetInt(key, 1);
    Log::Info("完成今天的签到");
    ShowMark(*data, kDoneMark, true);
    // The other claim button must dim too, which the menu sees to. Without a menu above the button
    // the claim still counts.
    if (auto* const menu = Owner().GetInParents<MenuDailyBonus>()) menu->ShowClaimable();
}

void DailyBonusClaimButton::OnClick() {
    if (!IsClaimed()) Claim(1);
}

void DailyBonusClaimButtonThird::OnClick() {
    if (IsClaimed()) return;
    Owner().Require<Shardvane::Scenes::GameScene::RewardedAdvert>().Show(
        kAdvert, BindTo(*this, &DailyBonusClaimButtonThird::WatchVideoSuccess));
}

void DailyBonusClaimButtonThird::WatchVideoSuccess() {
    constexpr std::uint64_t kTriple = 3;
    Claim(kTriple);
}

void DailyBonusButton::OnEnable() {
    BaseButton::OnEnable();
    const bool attracts = WithProperties::DailyBonus().IsEnabled() && WithProperties::Common().IsFirstSession();
    const auto& animations = Shardvane::DataResources::CrystalResourcesDataManager::ButtonAnimatorsData();
    // The states are set either way, so a button that pulsed earlier returns to normal once the
    // conditions no longer hold.
    if (const auto animator = Animator()) animator->SetStates(attracts ? animations.Pulse : animations.Normal);
}

void DailyBonusCloseButton::OnClick() { GameSceneManager::Instance()->Back(); }

// The sum is read on enabling alone; a bonus that grows meanwhile shows the next time the tile is
// enabled.
void DailyBonusReward::OnEnable() { Owner().Require<Label>().text = FormatNumber::ToKMB(data->Bonus()); }

void DailyBonusDayText::OnEnable() { day->text = data->DayText(); }

void DailyBonusDescriptionText::Render() {
    text->text = data ? std::string(Strings::T("ui.daily_bonus.bottom.description").Format(data->BonusText())) : "";
}

// The tile must have its data before it is enabled, because the day's name is part of the event's
// name. Nothing is drawn here: the three marks stay as they are until the event arrives.
void DailyBonusManager::OnEnable() { ListenWhileEnabled(RenderEvent(data->DayName()), &DailyBonusManager::Render); }

void DailyBonusManager::Render() {
    const Data::TypeDailyBonusState state = data->State();
    done->SetActive(state == Data::TypeDailyBonusState::DONE);
    active->SetActive(state == Data::TypeDailyBonusState::ACTIVE);
    normal->SetActive(state == Data::TypeDailyBonusState::NORMAL);
}

} // namespace Extensions::Ostrovane::UI::DailyBonus
