/*
 * Puts particle systems into a bare scene, runs simulated time and compares what is left with
 * figures worked out from rate, burst, lifetime and speed. The expectations are counts, the
 * playing state, the colliders struck and the state of the shared random generator.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    static ParticleSystem& Make(const ParticleSettings& settings) {
        return Object::Create("particles").Add<ParticleSystem>(settings);
    }
};

TEST_F(ParticleSystemTest, ACopiedBurstTakesItsObjectAlongWithItsLastParticle) {
    // The prepared object is inactive, and so is its copy until SetActive, which makes the burst
    // go off at a known moment.
    const Object& prepared = InstantiateInactive(Template::Add("Sparks", [](Object& object) {
        object.Add<ParticleSystem>(
            ParticleSettings{.burst = 12, .lifetime = {0.2f, 0.4f}, .destroyWhenFinished = true});
    }));
    const Handle<Object> sparks = Instantiate(prepared, Vec3(0));
    sparks->SetActive(true);

    // At 0.2 s even the shortest-lived particle is still due, hence the full 12. At 0.45 s the
    // longest lifetime, 0.4 s, has passed, so the object is gone and its handle tests false.
    RunSeconds(0.2f);
    EXPECT_EQ(sparks->Require<ParticleSystem>().ParticleCount(), 12);
    RunSeconds(0.25f);
    EXPECT_FALSE(sparks);
}

TEST_F(ParticleSystemTest, AStreamRunsUntilStoppedAndItsParticlesLiveOn) {
    auto& flame = Make({.rate = 30, .duration = 0.2f, .loop = true, .playOnEnable = false, .lifetime = 1});
    RunSeconds(1);
    EXPECT_FALSE(flame.IsPlaying());

    flame.Play();
    RunSeconds(2);
    // At 30 particles a second, each living 1 s, the count levels off at 30. Half a second after
    // Stop, half of them have aged out, which leaves 15.
    EXPECT_NEAR(flame.ParticleCount(), 30, 1);
    flame.Stop();
    RunSeconds(0.5f);
    EXPECT_NEAR(flame.ParticleCount(), 15, 1);

    flame.Play();
    flame.SetLooping(false);
    // 1.3 s covers the 0.2 s of emission that remain at most, plus the 1 s life of the last
    // particle.
    RunSeconds(1.3f);
    EXPECT_FALSE(flame.IsPlaying());
}

TEST_F(ParticleSystemTest, SparksLeaveTheRulesRandomNumbersAlone) {
    // The final comparison relies on the generator starting the test in the state that Seed(1)
    // gives. A particle drawing from the same generator would shift the number that follows.
    const float first = Random::Float();
    Random::Seed(1);
    Make({.burst = 5, .speed = {1, 2}});
    RunFrames(3);
    EXPECT_EQ(Random::Float(), first);
}

TEST_F(ParticleSystemTest, EachParticleReportsAColliderInItsPathOnce) {
    // At speed 4 along positive x, both particles cross the target at x = 2. The one at -2 lies
    // the wrong way, and the one at 3 is on layer 4, outside the mask.
    for (const auto& [name, layer, x] : {std::tuple("ahead", 3, 2), {"behind", 3, -2}, {"other layer", 4, 3}}) {
        Object& target = Object::Create(name);
        target.layer = layer;
        target.MoveTo(Vec2(x, 0));
        target.Add<CircleCollider>();
    }
    auto& lightning = Make({.burst = 2, .speed = 4, .direction = 0, .spread = 0, .collisionLayers = MaskOf(3)});
    std::vector<std::string> struck;
    lightning.particleCollided.Connect(lightning, [&](Collider& other) { struck.push_back(other.Owner().name); });

    RunSeconds(1);
    EXPECT_THAT(struck, testing::ElementsAre("ahead", "ahead"));
}

} // namespace
} // namespace Engine
