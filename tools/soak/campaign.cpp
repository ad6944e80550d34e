#include "soak/plays.h"
#include "soak/session.h"

#include <fmt/format.h>

namespace Soak {
namespace {

/// Game seconds that a screen may take to offer its next step.
constexpr float kPatienceForAButton = 30;
/// Battles after which a level that is still not won counts as one the game will not let a player past.
constexpr int kMostTriesOfALevel = 12;

/// The ship's upgrades, in the order in which the garage's first guide asks for them; the guide shows the coins'
/// row when it comes to it.
constexpr std::array kUpgrades{"DAMAGE", "RATE", "COINS", "ACID", "LINE"};

/// Waits until one of the buttons can be pressed, closing what gets in the way, and gives its name.
std::string AwaitButton(Session& session, std::initializer_list<std::string_view> names) {
    const std::int64_t end = session.Frames() + static_cast<std::int64_t>(kPatienceForAButton * kFramesPerSecond);
    while (session.Frames() < end) {
        for (std::string_view name : names) {
            if (session.CanPress(name)) return std::string(name);
        }
        if (!CloseInterruption(session)) session.Run(kGlance);
    }
    throw Fault(fmt::format("none of {} could be pressed: {}", fmt::join(names, ", "), Describe(session.State())));
}

/// Ends the rewarded advert that the last tap asked for, taking its reward.
void WatchAdvert(Session& session, Tally& tally) {
    for (int glance = 0; glance < kPatienceForAButton * kFramesPerSecond / kGlance; ++glance) {
        if (session.State().advert) {
            session.Game().EndAdvert(true);
            ++tally.adverts;
            session.Run(kGlance);
            return;
        }
        session.Run(kGlance);
    }
    throw Fault(fmt::format("the advert did not show: {}", Describe(session.State())));
}

/// In the garage, buys the ship's upgrades while the coins last, and one more by an advert where one is offered.
void Shop(Session& session, Tally& tally) {
    session.Tap(AwaitButton(session, {"UpgradeButton"}));
    AwaitButton(session, {"IconButton:PRIMARY"});
    for (std::string_view upgrade : kUpgrades) {
        const std::string buy = fmt::format("BuyButton:PRIMARY:{}", upgrade);
        for (std::uint64_t coins = session.State().field.coins; session.CanPress(buy) && session.Tap(buy);) {
            session.Run(kGlance);
            const std::uint64_t left = session.State().field.coins;
            if (left >= coins) break; // the price is more than the coins
            coins = left;
            ++tally.upgrades;
        }
    }
    for (std::string_view upgrade : kUpgrades) {
        const std::string watch = fmt::format("WatchAdBuyButton:PRIMARY:{}", upgrade);
        if (session.CanPress(watch) && session.Tap(watch)) {
            WatchAdvert(session, tally);
            ++tally.upgrades;
            break;
        }
    }
    session.Tap(AwaitButton(session, {"PlayButton"}));
}

/// Takes the victory's coins, three times over by an advert every other time.
void Collect(Session& session, Tally& tally) {
    const std::string collect = AwaitButton(session, {"MenuVictory.GetCoinClick"});
    if (tally.wins % 2 == 0 && session.CanPress("MenuVictory.ThridGetCoinClick") &&
        session.Tap("MenuVictory.ThridGetCoinClick")) {
        WatchAdvert(session, tally);
    } else {
        session.Tap(collect);
    }
}

} // namespace

Tally PlayCampaign(const Playtest::Options& options, int lastLevel) {
    const Playtest::TemporaryFolder saves("soak");
    Session session(options, saves.Path());
    std::mt19937_64 random(options.seed);
    Tally tally;
    int tries = 0;
    for (int level = 1; level <= lastLevel;) {
        Shop(session, tally);
        StartBattle(session, random, kPatienceToStart);
        FinishBattle(session, kPatienceToFinish);
        ++tally.battles;
        if (session.State().field.status == "DEFEAT" && session.CanPress("ContinueButton:ADS") &&
            session.Tap("ContinueButton:ADS")) {
            WatchAdvert(session, tally);
            for (int glance = 0; glance < kPatienceForAButton * kFramesPerSecond / kGlance; ++glance) {
                if (session.State().field.status != "DEFEAT") break;
                session.Run(kGlance);
            }
            FinishBattle(session, kPatienceToFinish);
        }
        if (session.State().field.status == "WIN") {
            ++tally.wins;
            Collect(session, tally);
        } else {
            session.Tap(AwaitButton(session, {"RestartButton"}));
        }
        AwaitButton(session, {"GameManager.StartGame"});
        const int reached = session.State().level;
        if (reached > level) {
            fmt::print("level {} won after {} battles, {} frames in\n", level, tries + 1, session.Frames());
            level = reached;
            tries = 0;
        } else if (++tries == kMostTriesOfALevel) {
            throw Fault(fmt::format("level {} not won in {} battles, upgraded {} times", level, tries, tally.upgrades));
        }
    }
    session.CountInto(tally);
    return tally;
}

} // namespace Soak
