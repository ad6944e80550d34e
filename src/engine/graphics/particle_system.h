#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Each particle draws its own value from between the two. One number stands for both.
struct Between {
    constexpr Between(float value = 0) : min(value), max(value) {}
    constexpr Between(float lowest, float highest) : min(lowest), max(highest) {}

    float min;
    float max;
};

/// Where particles are born, about their object.
enum class SpawnShape { Point, Circle, Ring, Box };
/// Which way they set off: along `direction`, or away from or towards their object.
enum class Heading { Direction, Outward, Inward };
/// Whether they are left behind in the world or move with their object.
enum class ParticleSpace { World, Local };

/// Lengths are in units of the world, times in scaled seconds, and angles in degrees anticlockwise from the right.
struct ParticleSettings {
    Sprite sprite;
    bool additive = true;
    SortingLayer layer = SortingLayer::Gameplay;
    int order = 0;

    /// Born at once, at the start of every round.
    int burst = 0;
    /// Born each second of a round.
    float rate = 0;
    /// Of one round.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;

    Between lifetime = 1;
    Between speed = 0;
    /// The width; the height keeps the sprite's proportions, times `stretch`.
    Between size = 0.2f;
    float stretch = 1;
    Between rotation = 0;
    /// Degrees a second.
    Between spin = 0;

    SpawnShape shape = SpawnShape::Point;
    /// Of a circle or a ring.
    float radius = 0;
    /// The whole size of a box.
    Vec2 box;
    Heading heading = Heading::Direction;
    float direction = 90;
    /// The whole width of the fan about `direction`.
    float spread = 360;
    /// Points the top of the sprite the way that the particle flies.
    bool alignToVelocity = false;

    /// Downward acceleration.
    float gravity = 0;
    /// How fast speed is lost: at 3, a twentieth is left after a second.
    float drag = 0;

    /// The size is multiplied by the first at birth and by the second at death.
    float startScale = 1;
    float endScale = 1;
    Color color;
    /// Multiplies the colour more and more towards death.
    Color endTint;
    /// The shares of its life that a particle takes to appear and to vanish.
    float fadeIn = 0;
    float fadeOut = 0.5f;

    ParticleSpace space = ParticleSpace::World;
    /// Lengths and speeds are multiplied by the object's scale.
    bool scalesWithObject = false;
    /// Destroys the object once the last particle is gone.
    bool destroyWhenFinished = false;
    /// Bit n makes the particles report colliders on physics layer n. They fly on through them.
    std::uint32_t collisionLayers = 0;
};

/// Sparks, shards, smoke and flames. Disabling it stops it and removes its particles.
class ParticleSystem final : public Drawable {
public:
    static constexpr bool kCopyable = true;

    explicit ParticleSystem(const ParticleSettings& particles);

    /// Changes hold for the particles born afterwards; the burst of a `Play` is born later in that frame.
    ParticleSettings settings;
    /// Multiplies the colour of every particle, also of those in flight.
    Color tint;
    /// A particle has touched a collider that it was not touching before.
    Signal<Collider&> particleCollided;

    /// Begins a round, unless one is running or the system is disabled.
    void Play();
    /// No more are born; those in flight live out their lives.
    void Stop();
    /// Removes those in flight.
    void Clear() { _particles.clear(); }
    /// Still giving birth, or with particles in flight.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    void SetLooping(bool loop) { settings.loop = loop; }
    void SetStartColor(Color color) { settings.color = color; }

    void Draw(Painter& painter) const override;

    /// The runtime's call, once a frame.
    static void AdvanceAll();

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float life;   // from 0 to 1
        float ageing; // lives a second
        std::uint32_t serial;
    };

    struct Touch {
        std::uint32_t particle;
        Handle<Component> collider;
        bool operator==(const Touch&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Move(float seconds);
    int BirthsDue(float seconds);
    template <class Dice>
    void Emit(int count);
    void ReportCollisions();
    /// The object's pose as far as the particles heed it.
    Pose EmitterPose() const;
    /// From the space that the particles are kept in to the world.
    Pose SpacePose() const;
    float SizeOf(const Particle& particle, const Pose& space) const;

    std::vector<Particle> _particles;
    std::vector<Touch> _touches;
    float _roundTime = 0;
    float _birthsOwed = 0;
    std::uint32_t _born = 0;
    std::size_t _placeAmongSystems = 0;
    bool _emitting = false;
    bool _burstDue = false;
    bool _finished = true;
};

} // namespace Engine
