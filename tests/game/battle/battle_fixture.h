#pragma once

#include "game/battle/projectiles/base_bullet.h"
#include "game/data/battle_properties.h"
#include "game/data/contacts.h"
#include "game/data/damagable.h"
#include "support/game_test.h"

#include <vector>

namespace Testing {

/// Stands in for a crystal: it keeps every hit that it takes, and takes hits as crystals do, from whatever touches it
/// while it is tagged as a bullet.
class Target final : public Shardvane::BaseGameObject,
                     public Shardvane::Scenes::GameScene::Crystals::Components::IDamagable {
public:
    /// A target of that radius, at that place on the field.
    static Target& Place(Engine::Vec2 at, float radius = 0.5f);

    std::vector<int> hits;

    int Taken() const;

    void SetDamage(int damage) override { hits.push_back(damage); }
    void Die() override {}
    Shardvane::BaseGameObjectCollection& Storage() const override;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

/// The damage that a real crystal is dealt, hit by hit.
struct CrystalHits final : Engine::Component {
    std::vector<int> hits;
};

/// A crystal of the level's own kind, held still at that place, with more hit points than a test takes away.
CrystalHits& PlaceCrystal(Engine::Vec2 at);

/// The whole game, past its start button, at a level without a tutorial, on the battle screen.
class BattleTest : public GameTest {
protected:
    static constexpr int kLevel = 3;

    void StartBattle();
    /// Takes every crystal off the field and out of the level's count, so that the test decides what is there.
    static void ClearField();
    /// As if the level's last hit point had gone.
    static void ClearLevel();

    /// The names of the events since the last call.
    std::vector<std::string> Events() { return game->TakeJournal().events; }
};

/// How often the name occurs.
int Occurrences(const std::vector<std::string>& names, std::string_view name);

} // namespace Testing
