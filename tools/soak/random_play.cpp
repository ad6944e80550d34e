#include "soak/plays.h"
#include "soak/session.h"

#include "engine/core/enum_names.h"
#include "game/data/vocabulary.h"
#include "game/meta/garage/upgrades/buy_buttons.h"

#include <fmt/format.h>

#include <cmath>

namespace Soak {
namespace {

/// Frames of random play between two proofs that a battle can still be started and finished.
constexpr std::int64_t kFramesBetweenProofs = 20'000;
/// Every other seed plays from a level up to this one, bosses among them, instead of from an empty save.
constexpr int kHighestStart = 99;
/// The farthest that a clock jump moves the calendar, either way.
constexpr double kLongestJumpSeconds = 40.0 * 24 * 3600;

enum class Act { wait, touch, lift, tap, advert, clock, autopilot, reopen, bonus };

/// How often each act comes, out of their sum.
constexpr std::array<std::pair<Act, int>, 9> kActs{{
    {Act::wait, 30},
    {Act::touch, 20},
    {Act::lift, 6},
    {Act::tap, 25},
    {Act::advert, 6},
    {Act::clock, 5},
    {Act::autopilot, 6},
    {Act::reopen, 2},
    {Act::bonus, 3},
}};

Act Pick(std::mt19937_64& random) {
    int sum = 0;
    for (const auto& [act, weight] : kActs) sum += weight;
    int roll = std::uniform_int_distribution(0, sum - 1)(random);
    for (const auto& [act, weight] : kActs) {
        if (roll < weight) return act;
        roll -= weight;
    }
    return Act::wait;
}

/// Seconds, either way, spread evenly over their orders of magnitude: as many jumps of minutes as of weeks.
std::chrono::milliseconds JumpLength(std::mt19937_64& random) {
    const double seconds = std::exp(std::uniform_real_distribution(0.0, std::log(kLongestJumpSeconds))(random));
    const double sign = std::bernoulli_distribution(0.3)(random) ? -1 : 1;
    return std::chrono::milliseconds(static_cast<std::int64_t>(sign * seconds * 1000));
}

void ActOnce(Session& session, std::mt19937_64& random, Tally& tally) {
    const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    Playtest::Driver& game = session.Game();
    switch (Pick(random)) {
    case Act::wait: session.Run(std::uniform_int_distribution(1, 120)(random)); break;
    case Act::touch: {
        const float x = std::uniform_real_distribution(0.0f, 1.0f)(random);
        const float y = std::uniform_real_distribution(0.0f, 1.0f)(random);
        game.Touch({x, y});
        session.Run(std::uniform_int_distribution(1, 30)(random));
        break;
    }
    case Act::lift: game.Lift(); break;
    case Act::tap: {
        const Playtest::State state = session.State();
        if (state.buttons.empty()) break;
        const auto index = std::uniform_int_distribution<std::size_t>(0, state.buttons.size() - 1)(random);
        const std::string& name = state.buttons[index].name;
        // A step bought with coins is one that took them.
        if (session.Tap(name) && name.starts_with("BuyButton:") && session.State().field.coins < state.field.coins)
            ++tally.upgrades;
        break;
    }
    case Act::advert:
        if (const std::optional<int> advert = session.State().advert) {
            const bool rewarded = chance(0.5);
            game.EndAdvert(rewarded);
            ++tally.adverts;
            if (rewarded && *advert == Shardvane::Scenes::GameScene::WatchAdBuyButton::kAdvert) ++tally.upgrades;
        }
        break;
    case Act::clock:
        game.MoveClock(JumpLength(random));
        ++tally.clockJumps;
        break;
    case Act::autopilot: game.SetAutopilot(!game.IsAutopilotOn()); break;
    case Act::reopen: session.Reopen(); break;
    case Act::bonus:
        if (session.State().field.ship) {
            constexpr auto kBonuses = Engine::kValuesOf<Shardvane::TypeBonus>;
            game.CatchBonus(
                Engine::NameOf(kBonuses[std::uniform_int_distribution<std::size_t>(0, kBonuses.size() - 1)(random)]));
            ++tally.bonuses;
        }
        break;
    }
    session.CheckLog();
}

/// From wherever random play left the game, a player who means to play gets a battle going and sees it end.
void ProveLive(Session& session, std::mt19937_64& random, Tally& tally) {
    session.Game().Lift();
    StartBattle(session, random, kPatienceToStart);
    FinishBattle(session, kPatienceToFinish);
    ++tally.battles;
    if (session.State().field.status == "WIN") ++tally.wins;
}

} // namespace

Tally PlayAtRandom(const Playtest::Options& options, std::int64_t frames) {
    const Playtest::TemporaryFolder saves("soak");
    Session session(options, saves.Path());
    std::mt19937_64 random(options.seed);
    Tally tally;
    if (options.seed % 2 == 0) {
        session.Run(kFramesPerSecond); // the save is read
        session.Game().Set("GAME_LEVEL", std::to_string(std::uniform_int_distribution(1, kHighestStart)(random)));
    }
    std::int64_t nextProof = kFramesBetweenProofs;
    while (session.Frames() < frames) {
        ActOnce(session, random, tally);
        if (session.Frames() >= nextProof) {
            ProveLive(session, random, tally);
            nextProof = session.Frames() + kFramesBetweenProofs;
        }
    }
    ProveLive(session, random, tally);
    session.CountInto(tally);
    return tally;
}

} // namespace Soak
