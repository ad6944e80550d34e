/*
 * Runs the whole game through a Playtest driver, frame by frame, until something a test waits for
 * shows in its state. The waits for a screen or a button go through RunUntil, and the steps that
 * start or lose a level are built on such waits. The options outlive each driver, so a restart
 * finds the same data folder and a calendar that has moved on.
 */
#include "support/game_test.h"

#include "engine/physics/collider.h"
#include "game/battle/projectiles/base_bullet.h"
#include "game/data/contacts.h"

namespace Testing {

using namespace Engine;

namespace {

class Shot final : public Shardvane::Scenes::GameScene::Bullets::BaseBullet {
    void OnTriggerEnter(Collider& other) override {
        if (Shardvane::Tags::IsEnemy(other)) Owner().Destroy();
    }
};

} // namespace

GameTest::GameTest() {
    options.data = data.Path();
    game.emplace(options);
}

GameTest::~GameTest() {
    // The game closes before the check, so that errors logged while it shuts down count too.
    game.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void GameTest::Restart(std::chrono::seconds away) {
    // The time has to be read while the old game still runs. With no game running, the time
    // already in the options is the starting point.
    if (game) options.now = Calendar::UtcNow();
    options.now += away;
    game.reset();
    // Connected between the two games, so that lines logged while the new one starts are recorded
    // as well.
    log.Listen();
    game.emplace(options);
}

testing::AssertionResult GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the budget, so it gets one more try after the last frame, and
    // 0 seconds means a single check without a frame.
    for (float framesLeft = seconds * Time::kFramesPerSecond; !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            const Playtest::State state = game->ReadState();
            return testing::AssertionFailure() << "not within " << seconds << " s; the scene is \"" << state.scene
                                               << "\" and the screen \"" << state.screen << '"';
        }
        game->RunFrames();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult GameTest::RunUntilScreen(std::string_view screen, float seconds) {
    return RunUntil([&] { return game->ReadState().screen == screen; }, seconds);
}

testing::AssertionResult GameTest::RunUntilButton(std::string_view name, float seconds) {
    return RunUntil([&] { return game->ReadState().CanPress(name); }, seconds);
}

testing::AssertionResult GameTest::StartLevel() {
    if (testing::AssertionResult shown = RunUntilButton("GameManager.StartGame"); !shown) return shown;
    game->SkipGuides();
    return StartLevelAsNewPlayer();
}

void GameTest::CloseBonusGuide() {
    const Playtest::State state = game->ReadState();
    const auto guide = std::ranges::find_if(
        state.buttons, [](const Playtest::Button& button) { return button.name.starts_with("BonusGuideCloseButton"); });
    if (guide != state.buttons.end()) game->Tap(guide->name);
}

testing::AssertionResult GameTest::Crash() {
    return RunUntil([&] {
        const Playtest::Field field = Playtest::Field::Read();
        const Playtest::Thing* lowest = nullptr;
        for (const Playtest::Thing& thing : field.things) {
            if (thing.kind == Playtest::ThingKind::crystal && (!lowest || thing.position.y < lowest->position.y)) {
                lowest = &thing;
            }
        }
        constexpr float kReach = Playtest::Autopilot::kReach;
        // Turns a world x from -kReach to kReach into a screen fraction from 0 to 1: a crystal at
        // x = 0 gives 0.5, and one beyond kReach is clamped to the edge.
        if (lowest) game->Touch({Clamp01((lowest->position.x + kReach) / (2 * kReach)), 0.88f});
        return game->ReadState().screen == "MENU_DEFEAT";
    });
}

testing::AssertionResult GameTest::StartLevelAsNewPlayer() {
    if (testing::AssertionResult shown = RunUntilButton("GameManager.StartGame"); !shown) return shown;
    game->Tap("GameManager.StartGame");
    return RunUntilScreen("BATTLE_MENU");
}

void GameTest::Shoot(const Object& target, int damage) {
    Object& shot = Object::Create("Shot");
    shot.tag = Shardvane::Tags::BULLET;
    shot.layer = Shardvane::Layers::kProjectile;
    shot.MoveTo(target.Point());
    shot.Add<CircleCollider>(0.05f, true);
    shot.Add<Shot>().Damage = damage;
}

} // namespace Testing
