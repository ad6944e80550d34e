// One frame of many small sprites in a 540 x 960 picture: in the engine, and as bare SDL geometry. Then the cost of
// the sparks that the heaviest battle throws.

#include "engine/core/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/headless/memory_display.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <random>

namespace Engine {
namespace {

constexpr Vec2 kOutputSize{540, 960};
// Used by both sprite benchmarks, in the pose for the engine and on the texture's size for SDL, so
// that both cover the same area.
constexpr float kBulletScale = 0.8f;
constexpr float kWidestTurn = 15;

std::vector<Pose> Bullets(std::int64_t count) {
    // Seeded by the count, so both benchmarks get the same bullets for the same size, and every
    // run repeats them.
    std::mt19937 random(count);
    std::uniform_real_distribution<float> across(-1, 1);
    std::vector<Pose> poses(count);
    for (Pose& pose : poses) {
        // Braces evaluate their parts from left to right, which fixes the order of the random
        // draws. Centres stay within the camera's half extents, though a bullet at the edge may
        // reach past it.
        pose = {Vec3{across(random) * Camera::kHalfWidth, across(random) * Camera::kHalfHeight, 0},
                across(random) * kWidestTurn, Vec3(kBulletScale)};
    }
    return poses;
}

void SpritesInTheEngine(benchmark::State& state) {
    const Runtime runtime({.assets = SHARDVANE_ASSETS_DIR});
    Display::Install<Platform::MemoryDisplay>(kOutputSize);
    for (const Pose& pose : Bullets(state.range())) {
        Object& bullet = Object::Create("bullet");
        bullet.local = pose;
        bullet.Add<SpriteRenderer>(Sprite::Require("Image/Projectiles/bullet")).additive = true;
    }
    // The bullets were made before the loop and nothing moves them, so an iteration is the
    // presenting of an unchanged scene.
    for ([[maybe_unused]] auto frame : state) PresentFrame();
    state.SetComplexityN(state.range());
}

// The least work for the same picture: corners are computed once, before the loop, and each frame
// only clears, submits and presents.
void SpritesInBareSdl(benchmark::State& state) {
    Platform::MemoryDisplay display(kOutputSize);
    SDL_Texture* texture = IMG_LoadTexture(display.Renderer(), SHARDVANE_ASSETS_DIR "/Image/Projectiles/bullet.png");
    // Matches the additive flag of the engine's bullets; another blend mode would make the two
    // fills cost differently.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    glm::ivec2 size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);

    std::vector<SDL_Vertex> vertices;
    const Quad whole = Quad::Of(Painter::kWholeSprite);
    for (const Pose& pose : Bullets(state.range())) {
        const Quad quad =
            Quad::Around(Camera::WorldToScreen(Vec2(pose.position)), Vec2(size) * kBulletScale, pose.rotation);
        // Two triangles sharing the diagonal from corner 0 to corner 2. No index list is passed,
        // so the shared corners are repeated: 2000 bullets make 12000 vertices.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            // Scales from the reference size to the output's pixels: a corner at the far end of
            // the reference size lands at 540, 960.
            const Vec2 position = quad.corners[corner] * kOutputSize / kReferenceSize;
            const Vec2 uv = whole.corners[corner];
            // Opaque white leaves the texture's own colours as they are.
            vertices.push_back({{position.x, position.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
        }
    }
    for ([[maybe_unused]] auto frame : state) {
        // Additive drawing adds to what is already there, so without this each frame would
        // brighten the last one's picture.
        SDL_RenderClear(display.Renderer());
        SDL_RenderGeometry(display.Renderer(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        display.Present();
    }
    state.SetComplexityN(state.range());
}

/// An undrawn frame in which that many bursts begin, while the earlier ones fly and end.
void SparkBursts(benchmark::State& state) {
    Runtime runtime({.assets = SHARDVANE_ASSETS_DIR});
    const Template sparks = Template::Add("Sparks", [](Object& object) {
        object.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Require("Image/Particles/spark"),
                                                    .burst = 4,
                                                    .lifetime = {0.1f, 0.2f},
                                                    .speed = {1, 3},
                                                    .drag = 3,
                                                    .destroyWhenFinished = true});
    });
    for ([[maybe_unused]] auto frame : state) {
        // With the registered argument of 100, a hundred new bursts join those of earlier frames
        // before the frame runs.
        for (int burst = 0; burst < state.range(); ++burst) Instantiate(sparks, Vec3(0));
        runtime.RunFrame();
    }
}

void FromFewToMany(benchmark::internal::Benchmark* run) {
    // Each size doubles the last, and the times are fitted to a straight line, which gives a cost
    // per sprite.
    run->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

BENCHMARK(SpritesInTheEngine)->Apply(FromFewToMany);
BENCHMARK(SpritesInBareSdl)->Apply(FromFewToMany);
BENCHMARK(SparkBursts)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
