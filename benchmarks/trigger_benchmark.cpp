// One physics step of many moving projectiles among a few targets: in the engine, and as bare Box2D queries.

#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"
#include "engine/runtime.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <random>

namespace Engine {
namespace {

// Fixed while the projectiles grow in number, so the fitted complexity is that of the projectiles.
constexpr int kTargets = 30;
constexpr float kTargetRadius = 0.5f;
constexpr float kProjectileRadius = 0.05f;
constexpr float kTargetStride = 0.04f;
// Distance per step, not per second. The field is 10 high, so a projectile crosses it in about 33
// steps and a target in 250.
constexpr float kProjectileStride = 0.3f;
constexpr Vec2 kHalfField{2.8f, 5};

std::vector<Vec2> Scatter(std::int64_t count) {
    // The count is the seed, so the engine and the bare version start from identical points.
    std::mt19937 random(count);
    std::uniform_real_distribution<float> across(-1, 1);
    std::vector<Vec2> points(count);
    for (Vec2& point : points) point = Vec2{across(random), across(random)} * kHalfField;
    return points;
}

/// Up the field, and in again at the bottom.
void Rise(float& y, float stride) {
    y += stride;
    // Keeps the overshoot: 4.9 plus 0.3 is 5.2, which becomes -4.8. A single subtraction is enough
    // only while the stride is less than the field's height.
    if (y > kHalfField.y) y -= 2 * kHalfField.y;
}

// Counts stays as well as entries, so an overlap that lasts goes on counting after its first step,
// as it does in the bare version, which tests afresh each step.
class ContactCounter final : public Component {
public:
    explicit ContactCounter(double& count) : _count(&count) {}

private:
    void OnTriggerEnter(Collider& /*other*/) override { ++*_count; }
    void OnTriggerStay(Collider& /*other*/) override { ++*_count; }

    // Owned by the benchmark function; it must outlive the last step that can report a contact.
    double* _count;
};

void Report(benchmark::State& state, double contacts) {
    // Divided by the iterations when reported: 6000 contacts over 1000 steps show as 6. Similar
    // figures from both benchmarks tell that they did comparable work.
    state.counters["contacts"] = {contacts, benchmark::Counter::kAvgIterations};
    state.SetComplexityN(state.range());
}

void TriggersInTheEngine(benchmark::State& state) {
    enum Layer { kProjectileLayer, kTargetLayer };
    const Runtime runtime({});
    // Only projectile against target is listed, just as the bare version queries projectiles
    // against targets alone.
    Physics::SetLayerTable({{kProjectileLayer, MaskOf(kTargetLayer)}});

    const auto populate = [](std::int64_t count, float radius, Layer layer) {
        std::vector<Handle<Object>> objects;
        for (const Vec2& point : Scatter(count)) {
            Object& object = Object::Create("trigger");
            object.layer = layer;
            object.MoveTo(point);
            object.Add<CircleCollider>(radius, true);
            objects.emplace_back(object);
        }
        return objects;
    };
    const auto targets = populate(kTargets, kTargetRadius, kTargetLayer);
    const auto projectiles = populate(state.range(), kProjectileRadius, kProjectileLayer);
    double contacts = 0;
    // On the targets only; counters on the projectiles too would count a pair from both sides.
    for (const auto& target : targets) target->Add<ContactCounter>(contacts);

    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& target : targets) Rise(target->local.position.y, kTargetStride);
        for (const auto& projectile : projectiles) Rise(projectile->local.position.y, kProjectileStride);
        // Steps the simulation directly, without running a whole frame around it.
        Simulation::Get().Step(Time::kDefaultStepLength);
    }
    Report(state, contacts);
}

struct BareCircle {
    b2Vec2 centre;
    float radius;
    // The target's proxy in the tree, needed to move it. Projectiles never enter the tree and keep
    // 0.
    int leaf = 0;

    b2AABB Bounds() const { return {centre - b2Vec2(radius, radius), centre + b2Vec2(radius, radius)}; }
};

struct BareQuery {
    const b2DynamicTree& tree;
    const BareCircle& projectile;
    double& contacts;

    // Called for each leaf whose stored box overlaps the projectile's. Those boxes are larger than
    // the circles, so the distance decides: the reach is 0.55, compared squared to spare a root.
    // Returning true goes on to further targets; false would end the query at the first.
    bool QueryCallback(int leaf) {
        const auto& target = *static_cast<const BareCircle*>(tree.GetUserData(leaf));
        const float reach = target.radius + projectile.radius;
        if (b2DistanceSquared(target.centre, projectile.centre) <= reach * reach) ++contacts;
        return true;
    }
};

void TriggersInBareBox2D(benchmark::State& state) {
    const auto populate = [](std::int64_t count, float radius) {
        std::vector<BareCircle> circles;
        for (const Vec2& point : Scatter(count)) circles.push_back({{point.x, point.y}, radius});
        return circles;
    };
    auto targets = populate(kTargets, kTargetRadius);
    auto projectiles = populate(state.range(), kProjectileRadius);
    b2DynamicTree tree;
    // The tree keeps a pointer to the target itself, so the vector must not grow or move its
    // elements from here on.
    for (BareCircle& target : targets) target.leaf = tree.CreateProxy(target.Bounds(), &target);
    double contacts = 0;

    for ([[maybe_unused]] auto iteration : state) {
        // Every target moves before the first query, so all projectiles meet the targets where
        // they stand in this step.
        for (BareCircle& target : targets) {
            Rise(target.centre.y, kTargetStride);
            // The tree does not see the centre change by itself; without this call queries would
            // search the old boxes.
            tree.MoveProxy(target.leaf, target.Bounds(), b2Vec2_zero);
        }
        for (BareCircle& projectile : projectiles) {
            Rise(projectile.centre.y, kProjectileStride);
            BareQuery query{tree, projectile, contacts};
            tree.Query(&query, projectile.Bounds());
        }
    }
    Report(state, contacts);
}

void FromFewToMany(benchmark::internal::Benchmark* run) {
    run->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

BENCHMARK(TriggersInTheEngine)->Apply(FromFewToMany);
BENCHMARK(TriggersInBareBox2D)->Apply(FromFewToMany);

} // namespace
} // namespace Engine
