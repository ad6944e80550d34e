/*
 * Takes a snapshot of the running game by asking its battle field, stage, menus, interface, world
 * and scheduler in turn, and answers questions about buttons from that snapshot alone. FindButton
 * and CanPress therefore tell what was true when Read ran; after more frames a new State is
 * needed.
 */
#include "playtest/state.h"

#include "engine/core/scheduler.h"
#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "engine/graphics/viewport.h"
#include "engine/ui/inspection.h"
#include "framework/common/event_manager.h"
#include "framework/data/with_properties.h"
#include "framework/ui/menus_manager.h"
#include "platform/headless/headless.h"

namespace Playtest {

using namespace Extensions::Ostrovane;

namespace {

// Covered buttons are dropped, while those that do not answer touches stay, marked as such. Both
// corners are converted to fractions of the screen through one viewport.
std::vector<Button> ReachableButtons() {
    const Viewport viewport = Viewport::Current();
    std::vector<Button> buttons;
    for (const Inspection::Button& shown : Inspection::Buttons()) {
        if (shown.covered) continue;
        const Rect rect{viewport.ToFraction(shown.rect.min), viewport.ToFraction(shown.rect.max)};
        buttons.push_back({shown.name, shown.text, shown.interactable, rect});
    }
    return buttons;
}

} // namespace

State State::Read(const Platform::Headless& platform) {
    // Asking for a properties set any earlier would make it before its turn.
    const bool isBooted = !Cloud::Variables().empty();
    Field field = Field::Read();
    // Copied out first, because the initializers below run in order and `field` has been moved
    // from by the time `counts` is filled.
    const std::size_t projectiles = field.projectiles;
    // Designated initializers must follow the order in which the members are declared. The
    // screen's name and the level have fallbacks for a game that has not got that far.
    return {
        .frame = Time::Frame(),
        .timeScale = Time::Scale(),
        .scene = Stage::SceneName(),
        .screen = MenusManager::Instance() ? MenusManager::Instance()->ActiveType() : "",
        .level = isBooted ? WithProperties::Common().Level : 0,
        .field = std::move(field),
        .advert = platform.channel->ShowingAdvert(),
        .buttons = ReachableButtons(),
        .texts = Inspection::Texts(),
        .counts = {.objects = World::Get().ObjectCount(),
                   .projectiles = projectiles,
                   .listeners = EventManager::ListenerCount(),
                   .routines = Scheduler::Get().RoutineCount(),
                   .errors = Platform::Journal::Get().errorCount},
    };
}

// Gives the first button of that name if several share it. The pointer leads into `buttons`, so it
// must not outlive this State.
const Button* State::FindButton(std::string_view name) const {
    const auto button = std::ranges::find(buttons, name, &Button::name);
    return button == buttons.end() ? nullptr : &*button;
}

bool State::CanPress(std::string_view name) const {
    const Button* button = FindButton(name);
    return button && button->interactable;
}

} // namespace Playtest
