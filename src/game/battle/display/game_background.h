#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "framework/common/listening_component.h"

#include <string>

/// The stretch of space behind the battle: another for each of eighteen levels in turn.
class GameBackground final : public Extensions::Ostrovane::ListeningComponent {
public:
    static constexpr std::string_view BACKGROUND_STORAGE_KEY = "GLOBAL_GAME_BACKGROUND";

    /// Begins to decode the background last shown, which the battle's scene shows again when it is next built, so
    /// that its first frame need not wait for the largest picture it holds.
    static void Prepare();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    static std::string CurrentName();
    void Show();

    Engine::Handle<Engine::SpriteRenderer> _renderer;
};
