/*
 * Checks how game objects join, leave and pause with their collections, and how disposal treats
 * pooled ones differently. Small components derived from the base object are put on engine objects
 * by Make or by the pool's template. Tests keep them in handles, which can still be asked after
 * the object is destroyed, and reach the shared collections through static accessors.
 */
#include "framework/components/pool_manager.h"
#include "game/data/base_game_object.h"
#include "game/data/battle_properties.h"
#include "support/engine_test.h"

namespace {

using namespace Shardvane;
using Engine::Handle;
using Engine::Object;
using Engine::Template;

/// Counts the pauses it hears.
struct Plain : BaseGameObject {
    int stops = 0;
    void Stop() override { ++stops; }
};

struct Pooled final : Plain, IPoolObject {
    // The base is named outright because a plain SetEnabled() here would call this override again
    // without end.
    void SetEnabled() override { Plain::SetEnabled(); }
    void SetDisabled() override { Plain::SetDisabled(); }
};

/// Enters its collection as it is built, as crystals do, so that it is handed out in turn.
struct Crystal final : Plain {
    // The reference is bound before the body runs, so Storage() already answers with the right
    // collection when Add receives the object. The collection must outlive the crystal.
    explicit Crystal(CrystalsCollection& storage = BattleProperties::CrystalsChildren()) : _storage(storage) {
        storage.Add(*this);
    }
    BaseGameObjectCollection& Storage() const override { return _storage; }

    CrystalsCollection& _storage;
};

/// A component that declares its own enable step, and so never joins a collection.
struct OwnEnable final : Plain {
    void OnEnable() override {}
};

struct BattleObjects : Testing::EngineTest {
    template <class T>
    static T& Make() {
        return Object::Create("thing").Add<T>();
    }

    static std::size_t ActiveCount(const BaseGameObjectCollection& collection) { return collection.Active().Count(); }

    Template pooled = Template::Add("Prefabs/Pooled", [](Object& object) { object.Add<Pooled>(); });
};

TEST_F(BattleObjects, AnObjectJoinsItsCollectionOnceAndCountsAsActiveOnlyWhileEnabled) {
    const Handle<Plain> plain = Make<Plain>();
    Make<OwnEnable>();
    plain->Owner().SetActive(false);
    EXPECT_EQ(ActiveCount(BaseGameObject::Objects()), 0u);
    plain->Owner().SetActive(true);
    EXPECT_EQ(BaseGameObject::Objects().Count(), 1u) << "one entry however often it is enabled";
    EXPECT_EQ(ActiveCount(BaseGameObject::Objects()), 1u);

    // The first pause finds the object active and makes stops 1, the second finds nothing active,
    // and the third goes to the whole collection and makes it 2.
    BaseGameObject::Objects().Active().Stop();
    plain->Owner().SetActive(false);
    BaseGameObject::Objects().Active().Stop();
    BaseGameObject::Objects().Stop();
    EXPECT_EQ(plain->stops, 2) << "the battle's pause reaches only what is active; the collection's own, everything";
}

TEST_F(BattleObjects, DisposingReturnsAPooledObjectToThePoolAndDestroysAnyOtherOnce) {
    const Handle<Pooled> shot = PoolManager::GetOrCreate<Pooled>(pooled);
    const Handle<Crystal> crystal = Make<Crystal>();
    ASSERT_EQ(BattleProperties::CrystalsChildren().Count(), 1u);

    shot->Dispose();
    EXPECT_TRUE(shot && !shot->Owner().IsActive());
    EXPECT_EQ(BaseGameObject::Objects().Count(), 1u) << "it waits in the pool, still counted";
    EXPECT_EQ(ActiveCount(BaseGameObject::Objects()), 0u);
    EXPECT_EQ(PoolManager::GetOrCreate<Pooled>(pooled), shot);
    EXPECT_EQ(BaseGameObject::Objects().Count(), 1u) << "and is not counted twice when it comes back";

    crystal->Dispose();
    // No frame has run since the first call, so the handle still reaches the object, and the
    // second call must change nothing.
    crystal->Dispose();
    EXPECT_EQ(BattleProperties::CrystalsChildren().Count(), 0u);
    RunFrames();
    EXPECT_FALSE(crystal);
}

TEST_F(BattleObjects, DisposingACollectionLeavesOnlyWhatWaitsInThePool) {
    const Handle<Pooled> shot = PoolManager::GetOrCreate<Pooled>(pooled);
    const Handle<Plain> plain = Make<Plain>();
    Make<Plain>().Owner().DestroyNow(); // gone without being disposed, as with a scene change
    // The destroyed object's entry stays behind, so Dispose below also has to get past a dead
    // handle.
    EXPECT_EQ(BaseGameObject::Objects().Count(), 3u);

    BaseGameObject::Objects().Dispose();
    RunFrames();
    EXPECT_EQ(BaseGameObject::Objects().Count(), 1u);
    EXPECT_EQ(BaseGameObject::Objects().begin()->Get(), shot.Get());
    EXPECT_FALSE(plain);
}

TEST_F(BattleObjects, CrystalsAreHandedOutInTheOrderInWhichTheyWereBuilt) {
    std::vector<Handle<Object>> built;
    built.reserve(3);
    // Owners are kept, as Next() is compared with the engine object and not with the component.
    for (int crystal = 0; crystal < 3; ++crystal) built.emplace_back(Make<Crystal>().Owner());
    const Crystal& primary = Object::Create("root").Add<Crystal>(BattleProperties::CrystalsPrimary());

    const CrystalsCollection all = BattleProperties::AllCrystals();
    EXPECT_EQ(all.Count(), 4u);
    EXPECT_EQ(all.begin()->Get(), &primary) << "the primary ones first";
    // Asked of a copy, since the union is const; the loop below then shows that none of the
    // children's turns was used up.
    EXPECT_EQ(CrystalsCollection(all).Next(), nullptr) << "the union hands nothing out";

    for (const Handle<Object>& crystal : built) EXPECT_EQ(BattleProperties::CrystalsChildren().Next(), crystal.Get());
    EXPECT_EQ(BattleProperties::CrystalsChildren().Next(), nullptr);
}

} // namespace
