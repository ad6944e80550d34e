#pragma once

#include "game/crystals/crystal.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/crystals/levels/crystal_recipe.h"
#include "support/game_test.h"

namespace Testing {

/// The game on the battle screen of a level, with the field left to the test: the level's own crystals are gone, and
/// the generator has nothing more to hand out.
class CrystalsTest : public GameTest {
protected:
    using BaseCrystal = Shardvane::Scenes::GameScene::Crystals::BaseCrystal;
    using HasHitComponent = Shardvane::Scenes::GameScene::Crystals::Components::HasHitComponent;

    void StartBattle(int level = 1);

    /// A crystal of its own, on the field at that place, standing still and weightless; the level counts it. `asleep`
    /// completes it before it wakes.
    static Shardvane::Scenes::GameScene::Crystals::CrystalChild&
    Place(Engine::Vec2 at, float hp = 10,
          void (*asleep)(Shardvane::Scenes::GameScene::Crystals::CrystalChild&) = nullptr);
    /// Builds the tree and counts it as the level's, which then has nothing else.
    static BaseCrystal& Build(const Shardvane::Scenes::GameScene::Crystals::CrystalRecipe& recipe);
    /// Brings the root in by that way: 0 from the top, 1 from the left, 2 from the right.
    static void Spawn(BaseCrystal& root, int way);
    /// A shot of that damage where the crystal is, which it meets in the next physics step.
    static void Shoot(const BaseCrystal& crystal, int damage) { GameTest::Shoot(crystal.Owner(), damage); }

    static HasHitComponent& HitOf(const BaseCrystal& crystal) { return crystal.Owner().Require<HasHitComponent>(); }
    /// The living crystals on the field.
    static std::vector<Engine::Handle<BaseCrystal>> Living();
    /// Whether the level's remaining hit points are those of the living crystals and of those still waiting.
    static testing::AssertionResult CountIsTrue();
    /// Each crystal dies in its turn; the level's count stays true after every frame, and the win begins with the
    /// last death, not before.
    void KillOneByOne();
};

} // namespace Testing
