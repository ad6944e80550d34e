#include "game/battle/tutorial/menu_step_guides.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/flow/canvas_script.h"
#include "game/battle/guns/base_gun.h"
#include "game/battle/ship/player.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Shardvane::Scenes::GameScene {
namespace {

GuidesProperties& Guides() { return GameProperties::Instance().Guides; }

void ShowOrHide(const Handle<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

} // namespace

bool BaseMenuGuide::TryShow() {
    Log::Info("[guide] begin showing step{} guide", static_cast<int>(Step()) + 1);
    if (!IsDue()) return false;
    Log::Info("[guide] activate step{} guide", static_cast<int>(Step()) + 1);
    Owner().SetActive(true);
    return true;
}

void BaseMenuGuide::OnEnable() {
    // Not the screen base's: a step stops the battle itself, once it shows.
    ShowOrHide(container, false);
    ShowOrHide(guide, false);
    ListenWhileEnabled(GameEventType::GUIDE_CLOSE, &BaseMenuGuide::Close);
    StartRoutine(Render());
}

void BaseMenuGuide::OnDisable() {
    // However the step goes, by a touch, another screen, a reload or a quit, it has had its turn: none shows twice.
    MarkDone();
    EventManager::EmitEvent(GameEventType::GUIDE_DISABLED, std::string(Name()));
}

void BaseMenuGuide::ShowParts(bool containerFirst) const {
    ShowOrHide(containerFirst ? container : guide, true);
    ShowOrHide(containerFirst ? guide : container, true);
}

void BaseMenuGuide::OnFrame() {
    const std::optional<Touch> finger = Input::Finger();
    if (finger && finger->phase == TouchPhase::Began && CanvasScript::IsGuideInProgress())
        EventManager::EmitEvent(GameEventType::GUIDE_CLOSE);
}

Routine BaseMenuGuide::Render() {
    co_await Seconds(WaitingTime());
    // Over any other screen, such as the pause or a defeat, the step lets its moment pass: it stays ready for a close
    // and shows nothing.
    if (MenusManager::IsActive(ScreenNames::kBattle)) Show();
}

void BaseMenuGuide::Close() {
    MarkDone();
    // The step lay over the battle's screen, which is the active one again, as it was: nothing restarts, and the next
    // step, which shows only over the battle's screen, can follow.
    MenusManager& menus = *MenusManager::Instance();
    if (menus.ActiveType() == Name()) menus.SetActiveType(ScreenNames::kBattle);
    EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE);
    EventManager::EmitEvent(GameEventType::GUIDE_SLOW_MOTION_ON_CLOSE);
    if (Step() != TypeGuide::STEP_3) {
        const auto next = CanvasScript::GUIDES_MAPPING.find(Guides().Next());
        if (next != CanvasScript::GUIDES_MAPPING.end())
            EventManager::EmitEvent(GameEventType::GUIDE_NEXT, std::string(next->second));
    }
    Owner().SetActive(false);
}

void BaseMenuGuide::MarkDone() {
    Guides().SetFinished(Step());
    PutAway();
}

void BaseMenuGuide::PutAway() {
    ShowOrHide(container, false);
    ShowOrHide(guide, false);
    if (const auto player = Player::Instance()) player->AfterGuide();
}

bool MenuStep1Guide::IsDue() const { return !Guides().Step1Finished(); }

bool MenuStep2Guide::IsDue() const { return !Guides().Step2Finished() && Guides().Step1Finished(); }

bool MenuStep3Guide::IsDue() const {
    return !Guides().Step3Finished() && Guides().Step1Finished() && Guides().Step2Finished();
}

void MenuStep1Guide::Show() {
    Player::Instance()->BeforeGuide();
    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
    EventManager::EmitEvent(GameEventType::GUIDE_ENABLED, std::string(NAME));
    CanvasScript::Instance()->ActivateMenu(std::string(NAME));
    EventManager::EmitEvent(GameEventType::CRYSTAL_ON_SCREEN);
    ShowParts(true);
}

void MenuStep2Guide::Show() {
    EventManager::EmitEvent(GameEventType::GUIDE_ENABLED, std::string(NAME));
    Player::Instance()->BeforeGuide();
    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
    CanvasScript::Instance()->ActivateMenu(std::string(NAME));
    if (Player::Instance()->Gun) Player::Instance()->Gun->ToggleShooting(true);
    EventManager::EmitEvent(GameEventType::CRYSTAL_ON_SCREEN);
    ShowParts(true);
}

void MenuStep3Guide::OnEnable() {
    if (moveHere) {
        moveHere->text = Strings::T("ui.guides.step_3.shadow.title");
        moveHere->Owner().SetActive(false);
    }
    BaseMenuGuide::OnEnable();
}

void MenuStep3Guide::Show() {
    EventManager::EmitEvent(GameEventType::GUIDE_ENABLED, std::string(NAME));
    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
    CanvasScript::Instance()->ActivateMenu(std::string(NAME));
    Player::Instance()->BeforeGuide();
    EventManager::EmitEvent(GameEventType::CRYSTAL_ON_SCREEN);
    ShowParts(false);
    KeepThePanelClear();
    PointTheWayOut();
}

void MenuStep3Guide::PutAway() {
    BaseMenuGuide::PutAway();
    if (moveHere) moveHere->Owner().SetActive(false);
}

void MenuStep3Guide::PointTheWayOut() {
    // The middle first, where the tutorial has put the ship: it wins a tie.
    constexpr std::array kLanes{0.f, -1.5f, 1.5f};
    constexpr float kAboveTheShip = 1.2f;
    const auto player = Player::Instance();
    if (!moveHere || !player) return;

    float way = kLanes.front();
    float widestGap = -1;
    for (const float lane : kLanes) {
        float gap = std::numeric_limits<float>::infinity();
        BattleProperties::AllCrystals().Active().ForEach(
            [&](const BaseGameObject& crystal) { gap = std::min(gap, std::abs(crystal.Owner().Point().x - lane)); });
        if (gap > widestGap) std::tie(way, widestGap) = std::pair(lane, gap);
    }
    moveHere->Owner().MoveTo({way, player->Owner().Point().y + kAboveTheShip});
    moveHere->Owner().SetActive(true);
}

void MenuStep3Guide::KeepThePanelClear() {
    // Farther than this from a crystal's middle, the panel leaves all of it but its edge in sight.
    constexpr float kClearance = 150;
    // A crystal above the screen is brought down to about a quarter of the way down while the step shows.
    constexpr float kBroughtDownTo = 0.25f;
    Widget* const panel = container ? container->Get<Widget>() : nullptr;
    if (!panel || panelDrop == 0) return;
    if (!_panelOffset) _panelOffset = panel->offset;
    panel->offset = *_panelOffset;
    const Rect laidOut = panel->ScreenRect();

    // How near the panel comes to the middle of the nearest crystal, dropped by `drop`.
    const auto nearest = [&](float drop) {
        float gap = std::numeric_limits<float>::infinity();
        BattleProperties::AllCrystals().Active().ForEach([&](const BaseGameObject& crystal) {
            float y = Camera::WorldToScreen(Vec2(crystal.Owner().Point())).y;
            if (y < 0) y = kReferenceSize.y * kBroughtDownTo;
            gap = std::min(gap, std::max({laidOut.min.y + drop - y, y - laidOut.max.y - drop, 0.0f}));
        });
        return gap;
    };
    const float there = nearest(0);
    if (there < kClearance && nearest(panelDrop) > there) panel->offset.y += panelDrop;
}

void SlowMotionInfoComponent::OnStart() { Owner().SetActive(WithProperties::Common().Level <= LAST_LEVEL); }

} // namespace Shardvane::Scenes::GameScene
