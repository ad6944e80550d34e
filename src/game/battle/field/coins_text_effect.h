#pragma once

#include "engine/core/resources.h"
#include "engine/graphics/world_text.h"
#include "framework/components/pool_manager.h"
#include "game/data/base_game_object.h"

namespace Shardvane::Scenes::GameScene::Coins {

/// The "+N" that floats up from where coins were earned.
class CoinsTextEffect final : public BaseGameObject, public IPoolObject {
public:
    /// Takes one from the pool and sets it going.
    static void Show(Template effect, std::string_view amount, Vec3 position);

    Handle<WorldText> text;
    /// Seconds shown.
    float timeEffect = 1;
    float START_FONT_SIZE = 0.3f;
    float END_FONT_SIZE = 0.5f;
    /// Its rise in one frame.
    float SPEED_UP = 0.015f;

    void SetText(std::string_view amount) { text->text = fmt::format("+{}", amount); }
    float FontSize() const { return text->size; }
    void SetFontSize(float size) { text->size = size; }

    void SetEnabled() override;
    void SetDisabled() override { BaseGameObject::SetDisabled(); }
    void Stop() override { _isStopped = true; }
    void Continue() override { _isStopped = false; }

private:
    Routine Rise();
    /// Draws its text a line above any other that is still where it starts, up to a few lines, so that the amounts of
    /// coins earned together stand in a column instead of on top of each other. The effect itself stays where it
    /// was put; only a text on a child of its own is lifted.
    void StandClear();

    bool _isStopped = false;
};

} // namespace Shardvane::Scenes::GameScene::Coins
