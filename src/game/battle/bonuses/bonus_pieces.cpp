/*
 * Drives the on-screen parts of a bonus: a ring fill, a countdown and a guide that halts the
 * battle while it is read. Timers share one list, in which Run replaces an older timer of the same
 * bonus. Stop and Continue only flip a flag that the countdown routine polls, while Dispose ends
 * the routine and hides the timer. Guides work through events: enabling one stops the battle, and
 * its close button hides it and sends the continue event.
 */
#include "game/battle/bonuses/bonus_pieces.h"

#include "framework/localization/strings.h"
#include "framework/ui/game_scene_event_type.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"

#include <algorithm>

namespace Shardvane::Bonuses {

void BonusIconComponent::Set(float amount) {
    if (image) image->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

std::vector<Handle<BonusTimerComponent>>& BonusTimerComponent::Notifications() {
    return RunState<std::vector<Handle<BonusTimerComponent>>>();
}

void BonusTimerComponent::Run(float seconds) {
    Log::Info("[bonus-notification] active: {}, {} run: {}", Owner().IsActive(), NameOf(typeBonus), seconds);
    std::vector<Handle<BonusTimerComponent>>& running = Notifications();
    for (const Handle<BonusTimerComponent>& timer : running) {
        // This timer may still be listed from an earlier run and so stop itself here, which is why
        // _running is set to true only after the loop.
        if (timer && timer->typeBonus == typeBonus) timer->Stop();
    }
    // Dead handles go too, and the entry added next is then the only one for this bonus.
    std::erase_if(running,
                  [this](const Handle<BonusTimerComponent>& timer) { return !timer || timer->typeBonus == typeBonus; });
    running.emplace_back(*this);

    _seconds = seconds;
    _running = true;
    Show(true);
    // Ends the routine of an earlier Run; two on one timer would both subtract from _seconds.
    _countdown.Stop();
    _countdown = StartRoutine(Countdown());
}

void BonusTimerComponent::Stop() { _running = false; }

void BonusTimerComponent::Continue() {
    Log::Info("[bonus-notification] {} continue", NameOf(typeBonus));
    _running = true;
}

void BonusTimerComponent::Dispose() {
    Log::Info("[bonus-notification] {} dispose", NameOf(typeBonus));
    std::erase(Notifications(), Handle(*this));
    _countdown.Stop();
    Show(false);
}

void BonusTimerComponent::OnEnable() {
    BaseGameObject::OnEnable();
    Log::Info("[bonus-notification] {} enabled", NameOf(typeBonus));
}

void BonusTimerComponent::OnDisable() {
    BaseGameObject::OnDisable();
    Log::Info("[bonus-notification] {} disabled", NameOf(typeBonus));
}

Routine BonusTimerComponent::Countdown() {
    Log::Info("[bonus-notification] {} render", NameOf(typeBonus));
    while (_seconds > 0) {
        // Paused frames cost no time. Without the wait, the loop would spin here and never give
        // control back.
        if (!_running) {
            co_await EndOfFrame();
            continue;
        }
        // The time that has really gone by, slow motion included, so that it reads 0 as its effect ends.
        _seconds = std::max(0.0f, _seconds - Time::Delta());
        if (_text) _text->text = Strings::T("ui.battle.bonuses.timer").Format(fmt::format("{:.2f}", _seconds));
        co_await NextFrame();
    }
}

void BonusTimerComponent::Show(bool shown) {
    if (_image) _image->Enable(shown);
    if (_text) _text->Owner().SetActive(shown);
    Owner().SetActive(shown);
}

bool BonusGuideComponent::IsReviewed() const { return GameProperties::Instance().BonusesGuides[typeBonus]; }

void BonusGuideComponent::SetIsReviewed(bool reviewed) {
    GameProperties::Instance().BonusesGuides[typeBonus].Value = reviewed;
}

void BonusGuideComponent::OnEnable() {
    SetIsReviewed(true);
    const std::string key = fmt::format("ui.bonuses.guides.{}", NameOf(typeBonus));
    if (name) name->text = Strings::T(key + ".title");
    if (description) description->text = Strings::T(key + ".description");
    EventManager::EmitEvent(GameEventType::CRYSTAL_ON_SCREEN);
    if (const auto manager = BonusesManager::Instance(); manager && icon) icon->sprite = manager->Sprites[typeBonus];

    // Sent before the guide listens for this same event, so that its own stop does not hide it.
    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
    // Whatever stops the battle next, such as a screen, takes the guide's place.
    ListenWhileEnabled(GameSceneEventType::BATTLE_STOP, &BonusGuideComponent::Hide);
}

void BonusIconButtonComponent::OnClick() {
    if (guideComponent) guideComponent->Owner().SetActive(true);
}

void BonusGuideCloseButton::OnClick() {
    // An inactive guide sends nothing, so a repeated click cannot continue a battle that something
    // else has stopped.
    if (!guideComponent || !guideComponent->Owner().IsActive()) return;
    guideComponent->Owner().SetActive(false);
    EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE);
}

} // namespace Shardvane::Bonuses
