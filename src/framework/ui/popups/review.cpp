/*
 * Decides when to ask for a rating and records the answer. The asking and both answers share the
 * saved review state: `TryShow` reads it, `LaterButton` marks the present level in it, and
 * `ReviewButton::Do` also sets `Finished`, which ends the asking for good.
 */
#include "framework/ui/popups/review.h"

#include "engine/services/device.h"
#include "framework/analytics/tracker.h"
#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"

namespace Extensions::Ostrovane::UI::Review {
namespace {

// The lower bound keeps level 1 out, since 1 % 10 is also 1: 6, 11 and 21 ask, while 1, 10 and 16
// do not.
bool AsksAt(int level) { return level == 6 || (level > 10 && level % 10 == 1); }

} // namespace

bool MenuReview::TryShow() {
    const CommonProperties& common = WithProperties::Common();
    if (common.Review.Finished || common.Review.IsShowed(common.Level) || !AsksAt(common.Level)) return false;
    EventManager::EmitEvent(GAME_REVIEW_EVENT_NAME);
    return true;
}

void MenuReview::OnStart() {
    later->clicked.Connect(*this, [this] { SetActive(false); });
}

void LaterButton::OnClick() {
    CommonProperties& common = WithProperties::Common();
    // Marks this level as asked, so `TryShow` returns false until the player reaches another level
    // that asks.
    common.Review.Set(common.Level);
    EventManager::EmitEvent(GameSceneManager::RESTART_EVENT_NAME);
    MenusManager::Log("later button 1");
    MenusManager::Instance()->ActivatePreviousMenu();
    MenusManager::Log("later button 2");
}

void ReviewButton::Do(bool navigation) {
    if (!navigation) {
        Log::Error("[review-button] can't handle non navigation request as static call. "
                   "it would require to have coroutines");
    }
    Device::Get().OpenUrl(GlobalProperties::GooglePlayApp());
    CommonProperties& common = WithProperties::Common();
    common.Review.Set(common.Level);
    common.Review.Finished = true;
    Tracker::TrackEvent("pressed_rate_us", {{"Level", fmt::to_string(common.Level.Value)}});
}

void ReviewButton::OnClick() { EventManager::EmitEvent(GameSceneManager::RESTART_EVENT_NAME); }

void ReviewButton::OnEnable() {
    BaseButton::OnEnable();
    // Checked at each enabling, so the button is gone the next time the screen opens after `Do`
    // has run.
    Owner().SetActive(!WithProperties::Common().Review.Finished);
}

} // namespace Extensions::Ostrovane::UI::Review
