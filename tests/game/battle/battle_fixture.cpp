/*
 * Gets a battle ready for a test and puts things into it that record the damage they take.
 * StartBattle leads the game from its start button to the battle screen, then empties the field
 * and drops the journal, so whatever a test places or counts has to come after it. A Target
 * records the bullets that touch it, while PlaceCrystal listens to the damage that a crystal's own
 * hit component reports. The crystals and the level's count of hit points both live in
 * BattleProperties, and helpers that change one change the other as well.
 */
#include "battle_fixture.h"

#include "engine/physics/collider.h"
#include "framework/data/with_properties.h"
#include "framework/ui/base_menu.h"
#include "framework/ui/menus_manager.h"
#include "game/crystals/crystal.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/crystals/levels/crystal_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/screen_names.h"

#include <numeric>

namespace Testing {

using namespace Shardvane;

namespace {

/// In place of a screen that the game does not have yet, so that a level can be seen through to its end.
class StandInScreen final : public BaseMenu {
public:
    explicit StandInScreen(std::string_view name) : _name(name) {}
    std::string_view Name() const override { return _name; }

private:
    std::string _name;
};

// A screen already registered under the name is kept, so starting a second battle adds no
// duplicate.
void SupplyScreen(std::string_view name) {
    if (MenusManager::Find(name)) return;
    Engine::Object& screen = Engine::Object::Create(std::string(name));
    screen.SetActive(false);
    MenusManager::Register(screen.Add<StandInScreen>(name));
}

} // namespace

Target& Target::Place(Engine::Vec2 at, float radius) {
    Engine::Object& object = Engine::Object::Create("Target");
    object.tag = Tags::STONE;
    object.layer = Layers::kEnemy;
    object.MoveTo(at);
    object.Add<Engine::CircleCollider>(radius);
    return object.Add<Target>();
}

int Target::Taken() const { return std::accumulate(hits.begin(), hits.end(), 0); }

BaseGameObjectCollection& Target::Storage() const { return BattleProperties::CrystalsChildren(); }

void Target::OnTriggerEnter(Engine::Collider& other) {
    if (other.Tag() != Tags::BULLET) return;
    // A collider tagged as a bullet whose owner has no BaseBullet leaves no hit.
    if (const auto* shot = other.Owner().Get<Scenes::GameScene::Bullets::BaseBullet>()) SetDamage(shot->Damage);
}

CrystalHits& PlaceCrystal(Engine::Vec2 at) {
    constexpr int kPlenty = 100000;
    Engine::Object& object = BaseCrystalManager::CreateBigCrystal();
    auto& crystal = object.Add<CrystalChild>();
    crystal.AddDefaultComponents(kPlenty);
    BattleProperties::LeftHP() += kPlenty; // as the level's generator counts what it builds
    object.MoveTo(at);
    object.SetActive(true);
    // Without gravity the crystal stays at the height the test chose.
    crystal.Rb2D->SetGravityScale(0);
    auto& hits = object.Add<CrystalHits>();
    object.Require<HasHitComponent>().OnDamage.Connect(hits, [&hits](int damage) { hits.hits.push_back(damage); });
    return hits;
}

void BattleTest::StartBattle() {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    WithProperties::Common().Level = kLevel;
    for (const std::string_view screen : {ScreenNames::kVictory, ScreenNames::kDefeat}) SupplyScreen(screen);
    game->Tap("GameManager.StartGame");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    ClearField();
    game->TakeJournal();
}

void BattleTest::ClearField() {
    BattleProperties::CrystalsPrimary().Dispose();
    BattleProperties::CrystalsChildren().Dispose();
    BattleProperties::LeftHP() = 0;
    BattleProperties::TotalHP() = 0;
}

// ClearField alone changes the count silently; the event makes the battle look at it again and
// find the level won.
void BattleTest::ClearLevel() {
    ClearField();
    EventManager::EmitEvent(Scenes::GameEventType::REDRAW_SLIDER_PROGRESS);
}

int Occurrences(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<int>(std::ranges::count(names, name));
}

} // namespace Testing
