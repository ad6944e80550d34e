#include "support/game_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Testing {
namespace {

using Playtest::Field;
using Playtest::Thing;
using Playtest::ThingKind;

/// A level whose crystals outlast a few hits of every gun.
constexpr std::string_view kStrongLevel = "4";
constexpr float kLongestWait = 40;
constexpr std::size_t kEnoughHits = 3;
/// Frames between two looks for a bonus's guide, which holds the battle until it is closed.
constexpr int kGuideGlance = 30;
/// Whether a bonus that hurts crystals is at work in this frame, by what the journal tells of it.
bool IsBonusHurting(const std::vector<std::string>& events, bool& lightning) {
    const auto happened = [&events](std::string_view name) { return std::ranges::count(events, name) > 0; };
    const bool struck = happened("BONUS_BEGIN_ONE_HIT_STONE") || happened("BONUS_BEGIN_LIGHTING") || lightning;
    if (happened("BONUS_BEGIN_LIGHTING")) lightning = true;
    if (happened("BONUS_END_LIGHTING")) lightning = false;
    return struck;
}

/// One gun fitted to the support ship, or the ship's own gun alone, with levels that make its hits stand out.
struct Fitting {
    std::string_view gun;
    /// The stored value of the support gun; -1 for none.
    std::string_view support;
    /// The upgrade level of its damage.
    std::string_view damage;
    /// What one hit of it deals to one crystal.
    int hit;
    /// What each tick of its acid deals, if it has any.
    int acid = 0;
};

void PrintTo(const Fitting& fitting, std::ostream* out) { *out << fitting.gun; }

/// Whether `loss` is made of whole hits and acid ticks.
bool IsMadeOf(int loss, const Fitting& fitting) {
    for (int acid = 0; acid <= (fitting.acid ? loss / fitting.acid : 0); ++acid) {
        if ((loss - acid * fitting.acid) % fitting.hit == 0) return true;
    }
    return false;
}

class GunsTest : public GameTest, public testing::WithParamInterface<Fitting> {};

// The ship's own gun deals its level; bullets and the two tesla guns deal their gun's level; rockets 5, shells 3 and
// tesla bolts 2 times theirs; a rail 10 times its level and the ship's lines, halved.
TEST_P(GunsTest, EachFittedGunHurtsRealCrystalsByItsOwnRule) {
    const Fitting& fitting = GetParam();
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    game->Set("GAME_LEVEL", kStrongLevel);
    game->Set("SUPPORT_GUN", fitting.support);
    game->Set("PRIMARY_WEAPON_DAMAGE", fitting.support == "-1" ? fitting.damage : "0");
    if (fitting.support != "-1") game->Set(fmt::format("{}_DAMAGE", fitting.gun), fitting.damage);
    ASSERT_TRUE(StartLevel());
    game->SetAutopilot(true);

    std::map<int, int> hpBefore;
    std::vector<int> losses;
    const int total = Field::Read().totalHp;
    bool lightning = false;
    for (int frame = 0; frame < kLongestWait * Engine::Time::kFramesPerSecond && losses.size() < kEnoughHits; ++frame) {
        if (frame % kGuideGlance == 0) CloseBonusGuide();
        game->RunFrames();
        const bool isBonus = IsBonusHurting(game->TakeJournal().events, lightning);
        const Field field = Field::Read();
        if (field.status != "NEW") break;
        std::map<int, int> hp;
        std::vector<int> lost;
        bool isTheft = false; // a cannibal's, which no gun dealt
        for (const Thing& thing : field.things) {
            if (thing.kind != ThingKind::crystal) continue;
            hp[thing.id] = thing.hp.value();
            if (const auto before = hpBefore.find(thing.id); before != hpBefore.end()) {
                if (before->second > hp[thing.id]) lost.push_back(before->second - hp[thing.id]);
                isTheft = isTheft || before->second < hp[thing.id];
            }
        }
        if (!isTheft && !isBonus) losses.insert(losses.end(), lost.begin(), lost.end());
        hpBefore = std::move(hp);
    }
    ASSERT_THAT(losses, testing::Not(testing::IsEmpty())) << "no crystal lost anything and lived";
    for (const int loss : losses) EXPECT_TRUE(IsMadeOf(loss, fitting)) << "a crystal lost " << loss;
    EXPECT_LT(Field::Read().leftHp, total);
}

INSTANTIATE_TEST_SUITE_P(EveryGun, GunsTest,
                         testing::Values(Fitting{"PRIMARY_WEAPON", "-1", "3", 3}, Fitting{"BULLET_WEAPON", "0", "7", 7},
                                         Fitting{"ROCKET_WEAPON", "1", "2", 10}, Fitting{"MORTIRA_WEAPON", "2", "3", 9},
                                         Fitting{"TESLA_WEAPON", "3", "4", 8}, Fitting{"TESLA_WEAPON_O", "4", "7", 7},
                                         Fitting{"TESLA_WEAPON_G", "5", "7", 7, 2},
                                         Fitting{"RAIL_WEAPON", "6", "2", 10}),
                         [](const testing::TestParamInfo<Fitting>& row) { return std::string(row.param.gun); });

} // namespace
} // namespace Testing
