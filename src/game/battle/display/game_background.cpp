#include "game/battle/display/game_background.h"

#include "engine/services/preferences.h"
#include "framework/data/properties.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_event_type.h"

using namespace Extensions::Ostrovane;

namespace {

constexpr std::array kNames{
    "12_background_1",  "12_background_2",  "12_background_3",  "12_background_5",  "12_background_6",
    "12_background_7",  "12_background_8",  "12_background_9",  "12_background_10", "12_background_11",
    "12_background_12", "12_background_13", "12_background_14", "12_background_15", "12_background_16",
    "12_background_17", "12_background_18", "12_background_19",
};

/// The background shown last, in this run or an earlier one.
std::string LastShown() {
    return Preferences::Get().GetEncrypted(GameBackground::BACKGROUND_STORAGE_KEY).value_or(kNames[0]);
}

std::string PathOf(std::string_view name) { return std::string("Image/Backgrounds/").append(name); }

} // namespace

void GameBackground::OnCreate() {
    _renderer = Owner().Require<SpriteRenderer>();
    Show();
}

void GameBackground::OnEnable() { ListenWhileEnabled(GameSceneEventType::BATTLE_NEW_LEVEL, &GameBackground::Show); }

void GameBackground::OnStart() {
    // A little larger than the screen, so that a shake shows no edge.
    constexpr float kOverscan = 1.03f;
    _renderer->size = kReferenceSize / kPixelsPerUnit * kOverscan;
    Show();
}

void GameBackground::Prepare() { Sprite::Load(PathOf(LastShown())).Prepare(); }

std::string GameBackground::CurrentName() {
    // Started without the boot object, the scene knows no level.
    if (!Properties::Instance()) return LastShown();

    const int index = (WithProperties::Common().Level - 1) % static_cast<int>(kNames.size());
    Log::Info("[game-background] sprite: {}, index: {}, len: {}", kNames[0], index, kNames.size());
    const char* name = kNames[std::max(index, 0)];
    Preferences::Get().SetEncrypted(BACKGROUND_STORAGE_KEY, name);
    return name;
}

void GameBackground::Show() {
    // The last one shown is remembered beyond this scene, because most levels begin with a reload.
    struct Shown {
        Sprite sprite;
    };
    _renderer->sprite = Sprite::Require(PathOf(CurrentName()));
    const Sprite before = std::exchange(RunState<Shown>().sprite, _renderer->sprite);
    if (before && before != _renderer->sprite) before.Unload();
}
