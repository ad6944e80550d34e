#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "game/data/enum_table.h"
#include "game/data/vocabulary.h"

namespace Shardvane::Scenes::GameScene::Crystals {

/// How a crystal's gem answers to what happens to it. It sits on the gem's object and changes nothing in the game.
/// The gem rocks with the body's spin instead of tumbling, so that it stays lit from above and frames its number.
class CrystalLook final : public Component {
public:
    static constexpr bool kCopyable = true;

    Handle<SpriteRenderer> gem;
    /// Laid over the gem.
    Handle<SpriteRenderer> flash, ice;
    /// What each gem's shards are coloured.
    EnumTable<TypeCrystalColors, Color> tones{};

    void Flash() { _flash = 1; }
    void SetFrozen(bool frozen) { _frozen = frozen; }

private:
    void OnStart() override { _restScale = Owner().local.scale; }
    void OnFrame() override;

    Vec3 _restScale{1};
    float _flash = 0;
    float _frost = 0;
    bool _frozen = false;
};

} // namespace Shardvane::Scenes::GameScene::Crystals
