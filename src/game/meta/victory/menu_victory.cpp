/*
 * Runs the victory screens: collecting the earned coins, the box for a new gun, the doubling offer
 * and the step to the next level. The plain and the tripled collect share one path, guarded by a
 * flag that is reset whenever the screen opens. The doubling pays separately and keeps its own
 * flag in BattleProperties, outside the screen, so reopening does not bring the offer back. Advert
 * payments are made in success callbacks, so an advert that does not succeed pays nothing.
 */
#include "game/meta/victory/menu_victory.h"

#include "engine/core/main_thread_queue.h"
#include "framework/analytics/tracker.h"
#include "framework/data/resources_data_manager.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/utilities/format_number.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/saturating.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"
#include "game/meta/rewards/adverts.h"
#include "game/meta/rewards/rewarded_advert.h"

namespace Shardvane::Scenes::GameScene {
namespace {

constexpr int kTripleAdvert = 111;
constexpr int kDoubleAdvert = 112;
constexpr int kAfterCollectAdvert = 909;
constexpr std::uint64_t kTriple = 3;
/// Seconds of celebration before the collect controls show.
constexpr float kCollectDelay = 3;

} // namespace

void MenuVictory::OnEnable() {
    BaseMenu::OnEnable();
    // Cleared on every opening, because the same menu object may be shown again after a later
    // level.
    _collected = false;
    SoundsManager::Instance()->Win();
    // Hidden before the delayed routine starts, so that controls left visible by an earlier
    // opening cannot be pressed early.
    getCoin->SetActive(false);
    StartRoutine(ShowGetLater());
    ShowPictureAdvert();
}

void MenuVictory::OnDisable() {
    constexpr int kHidePicture = 402;
    HidePictureAdvert({{SdkManager::VideoType::nativePicHide, kHidePicture}});
}

Routine MenuVictory::ShowGetLater() {
    co_await Seconds(kCollectDelay);
    ShowGet();
}

void MenuVictory::ShowGet() { getCoin->SetActive(true); }

void MenuVictory::GetCoinClick() {
    Log::Info("领取奖励");
    Collect(1);
}

void MenuVictory::ThridGetCoinClick() {
    Log::Info("三倍领取奖励");
    Log::Info("xxxaaaa:{}", GameProperties::Instance().Coins());
    Log::Info("xxxcccc:{}", BattleProperties::EarnedCoins());
    thirdGetCoin->Show(kTripleAdvert, BindTo(*this, &MenuVictory::WatchVideoSuccess));
}

void MenuVictory::WatchVideoSuccess() { Collect(kTriple); }

void MenuVictory::Collect(std::uint64_t times) {
    // The plain collect and the advert callback can both arrive in one opening, and only the first
    // pays: with 200 earned, a plain collect pays 200 and a later advert callback returns here.
    if (std::exchange(_collected, true)) return;
    // A tripled 200 pays 600; the saturating product stops at the type's limit instead of wrapping
    // round to a small sum.
    GameProperties::Instance().Reward(Saturating::Multiply(BattleProperties::EarnedCoins(), times));
    GameSceneManager::Instance()->RefreshGameScene();
    ShowAdvert(SdkManager::VideoType::IntersAd, kAfterCollectAdvert);
    if (const auto sdk = SdkManager::Instance()) sdk->isShowPaodan = true;
}

void VictoryBoss::NewWeaponContainerVisibility::OnEnable() {
    // The level just won was a boss's, and one that brings a gun.
    constexpr int kAfterLastGunBoss = 37;
    const int level = WithProperties::Common().Level;
    // The level has already moved on, so level - 1 is the one just won. If bosses came every 5
    // levels, level 6 would give 5 % 5 = 0 and show the box, while level 7 would give 1 and hide
    // it. Level 36 is the last that can pass.
    container->SetActive((level - 1) % Constants::BOSS_HAPPENED_EACH_LEVEL == 0 && level < kAfterLastGunBoss);
}

void VictoryBoss::NewWeaponContainer::OnEnable() {
    SupportProperties& support = SupportProperties::Instance();
    const TypeGun newest = support.LatestEnabledTypeGun();
    // The ship's own gun is no news.
    const bool isShown = support.IsHavingNewWeapon() && newest != TypeGun::PRIMARY;
    Owner().SetActive(isShown);
    if (!isShown) return;
    // All pictures are switched off first, since an earlier gun's may still be on.
    for (const Handle<UiImage>& image : _images) image->Owner().SetActive(false);
    // The gun type's number is the index, so the pictures must follow the order of TypeGun; `at`
    // throws if there is none for it.
    _images.at(static_cast<std::size_t>(newest))->Owner().SetActive(true);
}

void Victory::NextLevelButton::OnClick() {
    EventManager::EmitEvent(GameEventType::GAME_VERIFY_BONUSES_DONE);
    GameSceneManager::Instance()->NextLevel(ScreenNames::kBattle);
    Tracker::TrackEvent("next_btn", {
                                        {"Level", std::to_string(WithProperties::Common().Level)},
                                        {"Damage", std::to_string(ShipProperties::Damage())},
                                        {"Rate", std::to_string(ShipProperties::Rate())},
                                    });
}

void Victory::NextLevelButton::OnEnable() {
    BaseButton::OnEnable();
    // A button may have no animator, in which case its states are left alone.
    if (const Handle<StateAnimator> animator = Animator()) {
        animator->SetStates(ResourcesDataManager::ButtonAnimatorsData().Normal);
    }
}

void Offline::VictoryStatsContainer::OnEnable() {
    ListenWhileEnabled(GameEventType::VICTORY_X2_BUTTON_SUCCESS, &VictoryStatsContainer::ShowDoubled);
    x2CoinsContainer->SetActive(false);
    // All three must hold: level 3 or higher, a level before this one that was no boss's, and a
    // doubling not yet paid.
    const bool offered = WithProperties::Common().Level >= 3 &&
                         GameProperties::PreviousLevelType() != TypeBattle::BOSS && !BattleProperties::VictoryX2Done();
    x2Button->SetActive(offered);
}

void Offline::VictoryCoinsX2Button::OnClick() {
    Owner().Require<RewardedAdvert>().Show(kDoubleAdvert, BindTo(*this, &VictoryCoinsX2Button::Reward));
}

void Offline::VictoryCoinsX2Button::OnEnable() {
    BaseButton::OnEnable();
    Button()->interactable = true;
}

void Offline::VictoryCoinsX2Button::Reward() {
    Text()->text = Strings::T("ui.buttons.x2_get");
    // The payment is queued for the main thread instead of being made inside the advert's
    // callback.
    MainThreadQueue::Post(*this, &VictoryCoinsX2Button::Pay);
}

void Offline::VictoryCoinsX2Button::Pay() {
    // The flag is set in the same step that tests it, so a second queued Pay adds nothing.
    if (std::exchange(BattleProperties::VictoryX2Done(), true)) return;
    GameProperties::Instance().Reward(BattleProperties::EarnedCoins());
    EventManager::EmitEvent(GameEventType::VICTORY_X2_BUTTON_SUCCESS);
    EventManager::EmitEvent(GameEventType::IAP_SUCCESS_BUY_COINS);
    Owner().SetActive(false);
}

void Offline::VictoryCoinsX2Container::OnEnable() {
    if (auto* animator = Owner().Get<StateAnimator>()) animator->Play("Success_PropertyBuyAnimation");
    coinsText->text = FormatNumber::ToKMB(BattleProperties::EarnedCoins());
}

} // namespace Shardvane::Scenes::GameScene
