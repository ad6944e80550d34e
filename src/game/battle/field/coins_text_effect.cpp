/*
 * Shows pooled texts that rise, grow and fade where coins were earned. Show sets the words and the
 * place before it looks for a free line, because that search measures from where the text stands;
 * enabling starts the routine that animates the text and disposes of it at the end.
 */
#include "game/battle/field/coins_text_effect.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Shardvane::Scenes::GameScene::Coins {

void CoinsTextEffect::Show(Template effect, std::string_view amount, Vec3 position) {
    CoinsTextEffect& shown = *PoolManager::GetOrCreate<CoinsTextEffect>(effect);
    shown.SetText(amount);
    shown.Owner().SetPosition(position);
    shown.StandClear();
}

void CoinsTextEffect::SetEnabled() {
    BaseGameObject::SetEnabled();
    _isStopped = false; // its last use may have ended in a pause
    StartUntilDisposed(Rise());
}

void CoinsTextEffect::StandClear() {
    constexpr float kLine = 1.15f;
    constexpr float kOverlap = 0.75f;
    constexpr int kMostLines = 3;
    Object& words = text->Owner();
    if (&words == &Owner()) return;
    // Undoes the lift of an earlier use, so that the search starts from the unlifted place.
    words.local.position.y = 0;

    // The others that are shown, among the battle's objects while they last.
    std::vector<const CoinsTextEffect*> texts;
    Storage().Active().ForEach<CoinsTextEffect>([&](const CoinsTextEffect& other) {
        if (&other != this) texts.push_back(&other);
    });
    const float line = text->size * kLine;
    const Vec2 start = words.Point();
    float lift = 0;
    // At a size of 0.3 a line is 0.345, and a text nearer than about 0.26 in height and 0.69
    // sideways takes it. After three taken lines the text stays at the fourth, unchecked.
    for (int lines = 0; lines < kMostLines; ++lines) {
        const bool taken = std::ranges::any_of(texts, [&](const CoinsTextEffect* other) {
            const Vec2 at = other->text->Owner().Point();
            // Closer than most of a line, and the two would overlap.
            return std::abs(at.x - start.x) < 2 * line && std::abs(at.y - (start.y + lift)) < kOverlap * line;
        });
        if (!taken) break;
        lift += line;
    }
    const float scale = Owner().DrawnPose().scale.y;
    // The lift is in world units and this position is in the parent's, hence the division; a scale
    // of zero leaves the text unlifted.
    if (scale != 0) words.local.position.y = lift / scale;
}

Routine CoinsTextEffect::Rise() {
    constexpr float kFramesToGrow = 100;
    constexpr float kFadeTime = 0.25f;

    SetFontSize(START_FONT_SIZE);
    for (float timer = timeEffect; timer > 0;) {
        if (!_isStopped) {
            timer -= Time::Delta();
            // With the default sizes this adds 0.002 a frame.
            if (FontSize() < END_FONT_SIZE) SetFontSize(FontSize() + (END_FONT_SIZE - START_FONT_SIZE) / kFramesToGrow);
            Owner().local.position.y += SPEED_UP;
            // Opaque until the last quarter second: 0.1 seconds left gives an alpha of 0.4.
            text->color.a = text->outlineColor.a = Clamp01(timer / kFadeTime);
        }
        co_await EndOfFrame();
    }
    Dispose();
}

} // namespace Shardvane::Scenes::GameScene::Coins
