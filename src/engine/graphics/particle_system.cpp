/*
 * Simulates and draws particle systems. A system joins a shared list while enabled, and
 * `AdvanceAll` steps the list once a frame: particles in flight move first, then new ones are
 * born, then fresh collisions are reported, and a system with nothing left marks itself finished.
 * Particles of a world-space system take the emitter's pose at birth, whereas local ones keep bare
 * values and take it whenever they are drawn or tested, so the pose is applied exactly once either
 * way.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/live_list.h"
#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

LiveList<ParticleSystem>& Systems() { return RunState<LiveList<ParticleSystem>>(); }

template <class Dice>
float Roll(Between range) {
    return range.min == range.max ? range.min : Dice::Float(range.min, range.max);
}

template <class Dice>
Vec2 RollBirthplace(const ParticleSettings& settings) {
    if (settings.shape == SpawnShape::Point) return {};
    if (settings.shape == SpawnShape::Box) {
        // Rolled in its own statement, since C++ leaves the order of evaluating arguments open and
        // the same dice could otherwise swap x and y.
        const float x = Dice::Float(-0.5f, 0.5f);
        return settings.box * Vec2(x, Dice::Float(-0.5f, 0.5f));
    }
    // The root spreads them evenly over the disc.
    const float distance = settings.radius * (settings.shape == SpawnShape::Ring ? 1 : std::sqrt(Dice::Float()));
    return Rotated({distance, 0}, Dice::Float(0, 360));
}

// A birthplace at the very centre points nowhere, so it falls back to the fan even for outward and
// inward headings. A direction of 90 with a spread of 60 gives angles from 60 to 120.
template <class Dice>
Vec2 RollHeading(const ParticleSettings& settings, Vec2 birthplace) {
    if (settings.heading == Heading::Direction || birthplace == Vec2{}) {
        return Rotated({1, 0}, settings.direction + settings.spread * Dice::Float(-0.5f, 0.5f));
    }
    return Direction(settings.heading == Heading::Inward ? -birthplace : birthplace);
}

float Magnification(const Pose& pose) { return std::max(std::abs(pose.scale.x), std::abs(pose.scale.y)); }

// A fade of zero never divides, because no life lies below it. With `fadeOut` at 0.5, a life of
// 0.75 leaves 0.25 / 0.5, half the opacity.
float Opacity(const ParticleSettings& settings, float life) {
    const float appeared = life < settings.fadeIn ? life / settings.fadeIn : 1;
    const float left = 1 - life < settings.fadeOut ? (1 - life) / settings.fadeOut : 1;
    return appeared * left;
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& particles) : settings(particles) {
    layer = particles.layer;
    order = particles.order;
}

void ParticleSystem::Play() {
    // Not `IsLive`: a neighbour that is enabled just before this system may already start it.
    if (_emitting || !IsEnabled() || !Owner().IsActive()) return;
    _emitting = _burstDue = true;
    _finished = false;
    _roundTime = _birthsOwed = 0;
}

// Leaves `_finished` alone, so `Advance` goes on moving the particles in flight until the last is
// gone.
void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::Draw(Painter& painter) const {
    if (_particles.empty()) return;
    const Pose space = SpacePose();
    const Vec2 spriteSize = settings.sprite ? settings.sprite.Size() : Vec2(1);
    const Vec2 proportions(1, settings.stretch * spriteSize.y / spriteSize.x);
    const Blend blend = settings.additive ? Blend::Additive : Blend::Normal;

    for (const Particle& particle : _particles) {
        float rotation = space.rotation + particle.rotation;
        // The sprite's top is its upward side, so flying up gives 0 degrees and flying right gives
        // -90.
        if (settings.alignToVelocity) rotation += glm::degrees(std::atan2(-particle.velocity.x, particle.velocity.y));
        Color color = particle.color * tint * Lerp(Color{}, settings.endTint, particle.life);
        color.a *= Opacity(settings, particle.life);
        const Vec2 centre(space.Apply(Vec3(particle.position, 0)));
        painter.Draw(settings.sprite, painter.Project(centre, proportions * SizeOf(particle, space), rotation), color,
                     blend);
    }
}

void ParticleSystem::AdvanceAll() {
    const float seconds = Time::Delta();
    // With no time passing nothing is stepped, so a burst that is due stays due.
    if (seconds > 0) Systems().ForEach([seconds](ParticleSystem& system) { system.Advance(seconds); });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Systems().Add(*this, _placeAmongSystems);
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Systems().Remove(_placeAmongSystems);
    Stop();
    Clear();
    // Keeps `Advance` idle after enabling again without a `Play`; otherwise it would find nothing
    // playing and might destroy the owner.
    _finished = true;
}

void ParticleSystem::Advance(float seconds) {
    if (_finished) return;
    // Moving comes before the births, so newborns spend their first frame at their birthplace with
    // a life of 0.
    Move(seconds);
    const int births = _emitting ? BirthsDue(seconds) : 0;
    if (settings.collisionLayers == 0) {
        Emit<Cosmetic>(births);
    } else {
        // Particles that hurt are part of the game's rules.
        Emit<Random>(births);
        ReportCollisions();
    }
    if (IsPlaying()) return;
    _finished = true;
    if (settings.destroyWhenFinished) Owner().Destroy();
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes the loss independent of the frame rate: two half steps keep the same
    // share of speed as one whole step.
    const float kept = settings.drag == 0 ? 1 : std::exp(-settings.drag * seconds);
    const Vec2 fall(0, -settings.gravity * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.life += particle.ageing * seconds;
    }
    // Keeps every remaining life below 1, and keeps the order of birth, so newer particles are
    // drawn over older ones.
    std::erase_if(_particles, [](const Particle& particle) { return particle.life >= 1; });
}

int ParticleSystem::BirthsDue(float seconds) {
    // The fraction is carried over: a rate of 30 at 60 frames a second owes 0.5, then 1, and so
    // bears one particle every second frame.
    _birthsOwed += settings.rate * seconds;
    const int steady = static_cast<int>(_birthsOwed);
    _birthsOwed -= static_cast<float>(steady);
    const int burst = std::exchange(_burstDue, false) ? settings.burst : 0;

    _roundTime += seconds;
    // The births counted above still happen in a round's last step. A looping system marks its
    // next burst here, to be born in the following step.
    if (_roundTime >= settings.duration) {
        _roundTime = 0;
        _emitting = _burstDue = settings.loop;
    }
    // A single burst has nothing to wait for.
    if (settings.rate == 0 && !settings.loop) _emitting = false;
    return steady + burst;
}

template <class Dice>
void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Pose emitter = settings.space == ParticleSpace::World ? EmitterPose() : Pose{};
    // Reserving only when empty leaves later growth to the vector; an exact reserve for each small
    // batch could reallocate every frame.
    if (_particles.empty()) _particles.reserve(static_cast<std::size_t>(count));

    for (; count > 0; --count) {
        const Vec2 birthplace = RollBirthplace<Dice>(settings);
        const Vec2 heading = RollHeading<Dice>(settings, birthplace);
        // Braces evaluate in order, so the order of the fields fixes the order of the rolls.
        // Velocity already includes the emitter's rotation, hence none is added to an aligned
        // sprite. The floor on lifetime avoids a division by zero.
        _particles.push_back({
            .position = Vec2(emitter.Apply(Vec3(birthplace, 0))),
            .velocity = Rotated(heading * Vec2(emitter.scale) * Roll<Dice>(settings.speed), emitter.rotation),
            .color = settings.color,
            .size = Roll<Dice>(settings.size) * Magnification(emitter),
            .rotation = Roll<Dice>(settings.rotation) + (settings.alignToVelocity ? 0 : emitter.rotation),
            .spin = Roll<Dice>(settings.spin),
            .life = 0,
            .ageing = 1 / std::max(Roll<Dice>(settings.lifetime), Time::kFrameLength),
            .serial = _born++,
        });
    }
}

// Reports a pair of particle and collider only if the previous step lacked it, so one that parts
// and meets again counts anew. Pairs use the serial because erasing shifts indices.
void ParticleSystem::ReportCollisions() {
    const std::vector<Touch> before = std::exchange(_touches, {});
    std::vector<Handle<Collider>> struck;
    const Pose space = SpacePose();
    for (const Particle& particle : _particles) {
        const Vec2 centre(space.Apply(Vec3(particle.position, 0)));
        for (const auto& collider : Physics::Overlap(centre, SizeOf(particle, space) / 2, settings.collisionLayers)) {
            const Touch& touch = _touches.emplace_back(Touch{particle.serial, collider});
            if (std::ranges::find(before, touch) == before.end()) struck.push_back(collider);
        }
    }
    // Only now, since a receiver may do anything to this system and to the colliders.
    for (const auto& collider : struck) {
        // Checked afresh for each collider, as an earlier receiver may have disabled this system
        // or removed the collider.
        if (IsLive() && collider && collider->IsLive()) Guarded([&] { particleCollided.Emit(*collider); });
    }
}

Pose ParticleSystem::EmitterPose() const {
    Pose pose = Owner().DrawnPose();
    if (!settings.scalesWithObject) pose.scale = Vec3(1);
    return pose;
}

Pose ParticleSystem::SpacePose() const { return settings.space == ParticleSpace::Local ? EmitterPose() : Pose{}; }

// The width in world units. One of the two magnifications, in `particle.size` or from `space`, is
// 1, so scale is not counted twice.
float ParticleSystem::SizeOf(const Particle& particle, const Pose& space) const {
    return particle.size * Lerp(settings.startScale, settings.endScale, particle.life) * Magnification(space);
}

} // namespace Engine
