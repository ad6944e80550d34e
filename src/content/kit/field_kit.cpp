/*
 * Turns short descriptions into the pictures, numbers and particle effects of the playfield. The
 * effect builders return plain settings, which a caller may alter before use, as `Shockwave` does
 * with those of `Flash`. `AddEffect` then stacks such settings as layers of one template, each
 * becoming a particle system on the same object.
 */
#include "content/kit/field_kit.h"

#include "content/kit/theme.h"

namespace Shardvane::Content {

Sprite Art(std::string_view path) { return Sprite::Require(std::string("Image/").append(path)); }

SpriteRenderer& AddLook(Object& parent, const Look& look) {
    Object& picture = parent.AddChild(std::string(look.art));
    picture.local.position = Vec3(look.at, 0);
    picture.SetScale(look.scale);
    SpriteRenderer& renderer = picture.Add<SpriteRenderer>(Art(look.art), SortingLayer::Default, look.order);
    renderer.color = look.color;
    renderer.additive = look.additive;
    return renderer;
}

void SetNumberLook(WorldText& number) {
    number.layer = SortingLayer::Gameplay;
    number.order = FieldDepth::kNumbers;
    number.color = Theme::kText;
    number.outline = 0.14f;
    number.backing = Sprite::Require("Image/Kit/disc");
    number.backingColor = Theme::kInk.WithAlpha(0.55f);
    number.keepOnScreen = true;
}

ParticleSettings Flash(Color color, float size, float seconds) {
    return {.sprite = Art("Particles/glow"),
            .burst = 1,
            .duration = 0,
            .lifetime = seconds,
            .size = size,
            .startScale = 0.7f,
            .color = color,
            .fadeOut = 0.9f};
}

// The size is a diameter: a reach of 3 gives a ring 6 across that starts at a fifth of that, 1.2.
ParticleSettings Shockwave(Color color, float reach, float seconds) {
    ParticleSettings wave = Flash(color, 2 * reach, seconds);
    wave.sprite = Art("Particles/ring");
    wave.startScale = 0.2f;
    return wave;
}

// Only the speed follows the reach: at 2 the sparks leave at 6 to 14, but stay as small and
// short-lived as at any other reach.
ParticleSettings Sparks(Color color, int count, float reach) {
    return {.sprite = Art("Particles/spark"),
            .burst = count,
            .duration = 0,
            .lifetime = {0.15f, 0.35f},
            .speed = {3 * reach, 7 * reach},
            .size = {0.07f, 0.14f},
            .alignToVelocity = true,
            .drag = 5,
            .endScale = 0.4f,
            .color = color};
}

// A rate of 14 over two seconds makes about 28 crosses. Each moves 1.2 * 0.6 = 0.72 inward, so
// from a ring of radius 1 they vanish before the centre. Local space lets them follow an owner
// that moves.
ParticleSettings Mending(Color color, float reach) {
    return {.sprite = Art("Particles/plus"),
            .rate = 14,
            .duration = 2,
            .playOnEnable = false,
            .lifetime = 0.6f,
            .speed = 1.2f,
            .size = 0.22f,
            .shape = SpawnShape::Ring,
            .radius = reach,
            .heading = Heading::Inward,
            .color = color,
            .space = ParticleSpace::Local};
}

ParticleSettings Smoke(int count, float reach) {
    return {.sprite = Art("Particles/smoke"),
            .additive = false,
            .order = -1,
            .burst = count,
            .duration = 0,
            .lifetime = {0.5f, 0.8f},
            .speed = {reach, 2.5f * reach},
            .size = {0.6f * reach, reach},
            .rotation = {0, 360},
            .drag = 3,
            .endScale = 1.6f,
            .color = Color::Hex(0x59608c, 0.35f),
            .fadeOut = 0.8f};
}

Template AddEffect(std::string_view path, std::initializer_list<ParticleSettings> layers) {
    std::vector<ParticleSettings> systems(layers);
    // The object goes when this first system ends, cutting short any layer that lasts longer. The
    // list must not be empty, as `front` needs an element.
    systems.front().destroyWhenFinished = true;
    // Captures the vector by value, because an initializer list's elements don't outlive the call.
    return Template::Add(path, [systems](Object& effect) {
        for (const ParticleSettings& system : systems) effect.Add<ParticleSystem>(system);
    });
}

} // namespace Shardvane::Content
