#include "game/battle/field/coins_text_effect.h"

namespace Shardvane::Scenes::GameScene::Coins {

void CoinsTextEffect::Show(Template effect, std::string_view amount, Vec3 position) {
    CoinsTextEffect& shown = *PoolManager::GetOrCreate<CoinsTextEffect>(effect);
    shown.SetText(amount);
    shown.Owner().SetPosition(position);
}

void CoinsTextEffect::SetEnabled() {
    BaseGameObject::SetEnabled();
    _isStopped = false; // its last use may have ended in a pause
    StartUntilDisposed(Rise());
}

Routine CoinsTextEffect::Rise() {
    constexpr float kFramesToGrow = 100;
    constexpr float kFadeTime = 0.25f;

    SetFontSize(START_FONT_SIZE);
    for (float timer = timeEffect; timer > 0;) {
        if (!_isStopped) {
            timer -= Time::Delta();
            if (FontSize() < END_FONT_SIZE) SetFontSize(FontSize() + (END_FONT_SIZE - START_FONT_SIZE) / kFramesToGrow);
            Owner().local.position.y += SPEED_UP;
            text->color.a = text->outlineColor.a = Clamp01(timer / kFadeTime);
        }
        co_await EndOfFrame();
    }
    Dispose();
}

} // namespace Shardvane::Scenes::GameScene::Coins
