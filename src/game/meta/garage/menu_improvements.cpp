#include "game/meta/garage/menu_improvements.h"

#include "channel/sdk_manager.h"
#include "framework/analytics/tracker.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"
#include "framework/utilities/format_number.h"
#include "game/data/crystal_resources_data_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"
#include "game/meta/daily/menu_daily_bonus.h"
#include "game/meta/start/game_manager.h"
#include "online/storage_manager.h"

namespace Shardvane::Scenes::GameScene {

namespace {

/// The scene may leave out a panel that it has no use for.
void Show(const Handle<Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

bool IsShown(const Handle<Object>& panel) { return panel && panel->IsActiveSelf(); }

} // namespace

void MenuImprovements::qiandaoBtnClick() {
    Log::Info("子弹btn");
    HideActive();
    bool requested = false;
    if (IsShown(zidanGroup)) {
        Show(qiandaoGameObject, false);
    } else {
        Show(qiandaoGameObject, true);
        UI::DailyBonus::MenuDailyBonus::TryShow(true);
        requested = true;
    }
    Show(paodanGroup, false);
    Show(coinGroup, false);
    // Once only: asked for again while it is open, the daily bonus would come back to itself at its first close.
    if (!requested) UI::DailyBonus::MenuDailyBonus::TryShow(true);
}

void MenuImprovements::paodanBtnClick() {
    Log::Info("炮弹Btn");
    HideActive();
    Show(zidanGroup, false);
    Toggle(paodanGroup, paodanImage);
    Show(coinGroup, false);
}

void MenuImprovements::coinBtnClick() {
    Log::Info("金币Btn");
    HideActive();
    Show(zidanGroup, false);
    Show(paodanGroup, false);
    Toggle(coinGroup, coinImage);
}

void MenuImprovements::HideActive() {
    paodanImage->sprite = noActive;
    coinImage->sprite = noActive;
}

void MenuImprovements::HideAllPanel() {
    Show(coinGroup, false);
    Show(zidanGroup, false);
    Show(paodanGroup, false);
}

void MenuImprovements::OnEnable() {
    BaseMenu::OnEnable();
    // The tabs first, so that the step-4 guide, which the render may show, can bring its row into view.
    InitPaodan();
    Render();
    ListenWhileEnabled(GameEventType::GARAGE_BUY_UPGRADE, &MenuImprovements::Render);
}

void MenuImprovements::OnFrame() {
    // Whatever else moved the balance, the garage shows it in full.
    if (textCoins) textCoins->text = std::to_string(GameProperties::Instance().Coins());
}

void MenuImprovements::Render() {
    const int level = WithProperties::Common().Level;
    textLevel->text = Strings::T("ui.top.level").Format(level);
    textNowLevel->text = std::to_string(level);
    // Wide enough for the neighbours of any saved level.
    const std::int64_t wide = level;
    textPreLevel->text = std::to_string(wide - 1);
    textLastLevel->text = std::to_string(wide + 1);
    if (textCoins) textCoins->text = FormatNumber::ToKMB(GameProperties::Instance().Coins());

    SupportProperties& support = SupportProperties::Instance();
    if (support.IsHavingNewWeapon()) {
        SupportProperties::Weapon* latest = support.LatestEnabledWeapon();
        if (latest && latest->Type != TypeGun::PRIMARY && !latest->NewWeaponViewed) {
            latest->NewWeaponViewed = true;
            StorageManager::RequestSave();
            newWeaponGuide->SetActive(true);
        }
    }
    if (GameProperties::Instance().Guides.Next() == TypeGuide::STEP_4) guide->SetActive(true);
}

void MenuImprovements::InitPaodan() {
    // The garage opens on the guns, whichever tab it was left on: the flag of a finished level only says so once more.
    // Shown only as the picture under another screen's dim, it stays as it was left.
    const auto menus = MenusManager::Instance();
    if (menus && menus->ActiveType() != NAME) return;
    if (const auto sdk = SdkManager::Instance()) sdk->isShowPaodan = false;
    HideActive();
    Show(qiandaoGameObject, false);
    Show(zidanGroup, false);
    Show(coinGroup, false);
    Show(paodanGroup, true);
    paodanImage->sprite = active;
}

void MenuImprovements::Toggle(const Handle<Object>& group, const Handle<UiImage>& tab) {
    const bool shown = !group->IsActiveSelf();
    group->SetActive(shown);
    tab->sprite = shown ? active : noActive;
}

void Improvements::BackButton::OnClick() { GameSceneManager::Instance()->RefreshGameScene(); }

void PlayButton::OnClick() {
    // The garage can be opened from the start menu, whose gate would hold the battle back.
    if (const auto gate = GameManager::Instance()) gate->OpenGate();
    GameSceneManager::Instance()->Restart(ScreenNames::kBattle);
}

void Buttons::UpgradeButton::OnClick() {
    const int level = WithProperties::Common().Level;
    EventManager::EmitEvent(GameEventType::GAME_VERIFY_BONUSES_DONE);
    GameSceneManager::Instance()->Open(ScreenNames::kGarage);
    Tracker::TrackEvent("upgrade_btn", {{"Level", std::to_string(level)},
                                        {"Damage", std::to_string(ShipProperties::Damage())},
                                        {"Rate", std::to_string(ShipProperties::Rate())}});
}

void Buttons::UpgradeButton::OnEnable() {
    constexpr int kFirstLevels = 12;
    constexpr int kLastBossLevel = 36;
    constexpr int kBossEvery = 5;
    BaseButton::OnEnable();
    const int level = WithProperties::Common().Level;
    const bool pulsing = level < kFirstLevels || (level <= kLastBossLevel && (level - 1) % kBossEvery == 0);
    const auto& animations = CrystalResourcesDataManager::ButtonAnimatorsData();
    if (const auto animator = Animator()) animator->SetStates(pulsing ? animations.Pulse : animations.Normal);
}

} // namespace Shardvane::Scenes::GameScene
