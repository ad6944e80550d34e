#include "game/meta/garage/menu_improvements.h"

#include "channel/sdk_manager.h"
#include "framework/analytics/tracker.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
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

void MenuImprovements::qiandaoBtnClick() {
    Log::Info("子弹btn");
    UI::DailyBonus::MenuDailyBonus::TryShow(true);
}

void MenuImprovements::paodanBtnClick() {
    Log::Info("炮弹Btn");
    ShowTab(paodanGroup, paodanImage);
}

void MenuImprovements::coinBtnClick() {
    Log::Info("金币Btn");
    ShowTab(coinGroup, coinImage);
}

void MenuImprovements::HideActive() {
    paodanImage->sprite = noActive;
    coinImage->sprite = noActive;
}

void MenuImprovements::HideAllPanel() {
    coinGroup->SetActive(false);
    paodanGroup->SetActive(false);
}

void MenuImprovements::OnEnable() {
    BaseMenu::OnEnable();
    Render();
    ListenWhileEnabled(GameEventType::GARAGE_BUY_UPGRADE, &MenuImprovements::Render);
    InitPaodan();
}

void MenuImprovements::OnFrame() {
    // Whatever else moved the balance, the garage shows it.
    if (textCoins) textCoins->text = FormatNumber::ToKMB(GameProperties::Instance().Coins());
}

void MenuImprovements::Render() {
    const int level = WithProperties::Common().Level;
    textLevel->text = Strings::T("ui.top.level").Format(level);
    textNowLevel->text = std::to_string(level);
    // No level comes before the first.
    textPreLevel->text = level > 1 ? std::to_string(level - 1) : "";
    textLastLevel->text = std::to_string(level + 1);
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
    const auto sdk = SdkManager::Instance();
    if (sdk && sdk->isShowPaodan) {
        sdk->isShowPaodan = false;
        paodanBtnClick();
    } else if (!coinGroup->IsActiveSelf()) {
        paodanBtnClick();
    }
}

void MenuImprovements::ShowTab(const Handle<Object>& shown, const Handle<UiImage>& tab) {
    // A tab stays chosen until another is: the rows never all vanish.
    HideActive();
    HideAllPanel();
    shown->SetActive(true);
    tab->sprite = active;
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
