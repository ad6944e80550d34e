/*
 * Slides its widget out of view on the fly event and puts it back once the battle menu is
 * rendered. The flight records the offset that the reset needs, so a reset before the first flight
 * does nothing.
 */
#include "game/meta/hud/top_panel_fly_component.h"

#include "engine/ui/widget.h"
#include "framework/ui/game_scene_event_type.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::InitScene {

void TopPanelFlyComponent::OnEnable() {
    ListenWhileEnabled(GameEventType::BATTLE_FLY, &TopPanelFlyComponent::Fly);
    ListenWhileEnabled(GameSceneEventType::BATTLE_MENU_RENDERED, &TopPanelFlyComponent::Reset);
}

void TopPanelFlyComponent::Fly() {
    constexpr float kSeconds = 2;
    Widget& widget = Owner().Require<Widget>();
    Position = widget.offset;
    // Past the top edge of the screen, as the ship flies through it.
    const float from = widget.offset.y;
    // Smaller y is higher: with a reference height of 2000, an offset of 100 ends at -900.
    const float to = from - kReferenceSize.y / 2;
    _flight = Tween::Value(*this, from, to, [this](float y) { Owner().Require<Widget>().offset.y = y; },
                           {.seconds = kSeconds, .ease = Ease::InOutExpo});
}

void TopPanelFlyComponent::Reset() {
    if (!Position) return;
    // Stopped first, or a running flight would go on to overwrite the restored y.
    _flight.Kill();
    Owner().Require<Widget>().offset = *Position;
}

} // namespace Shardvane::Scenes::InitScene
