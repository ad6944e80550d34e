#include "support/game_test.h"

#include "game/data/vocabulary.h"

namespace Testing {

using namespace Engine;

GameTest::GameTest() {
    options.data = data.Path();
    game.emplace(options);
}

GameTest::~GameTest() {
    game.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void GameTest::Restart(std::chrono::seconds away) {
    if (game) options.now = Calendar::UtcNow();
    options.now += away;
    game.reset();
    log.Listen();
    game.emplace(options);
}

testing::AssertionResult GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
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
    const auto isPressable = [&] {
        const Playtest::State state = game->ReadState();
        const Playtest::Button* button = state.FindButton(name);
        return button && button->interactable;
    };
    return RunUntil(isPressable, seconds);
}

testing::AssertionResult GameTest::StartLevel() {
    if (testing::AssertionResult shown = RunUntilButton("GameManager.StartGame"); !shown) return shown;
    for (const char* step : {"GUIDES_STEP_1_FINISHED", "GUIDES_STEP_2_FINISHED", "GUIDES_STEP_3_FINISHED"})
        game->Set(step, "true");
    // Nor does the first catch of a bonus stop it with that bonus's guide, which only a button closes.
    for (const Shardvane::TypeBonus bonus : kValuesOf<Shardvane::TypeBonus>)
        game->Set(fmt::format("BONUS_GUIDE_{}_FINISHED", NameOf(bonus)), "true");
    return StartLevelAsNewPlayer();
}

void GameTest::CloseBonusGuide() {
    const Playtest::State state = game->ReadState();
    const auto guide = std::ranges::find_if(
        state.buttons, [](const Playtest::Button& button) { return button.name.starts_with("BonusGuideCloseButton"); });
    if (guide != state.buttons.end()) game->Tap(guide->name);
}

testing::AssertionResult GameTest::StartLevelAsNewPlayer() {
    if (testing::AssertionResult shown = RunUntilButton("GameManager.StartGame"); !shown) return shown;
    game->Tap("GameManager.StartGame");
    return RunUntilScreen("BATTLE_MENU");
}

} // namespace Testing
