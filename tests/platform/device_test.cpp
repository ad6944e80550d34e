/*
 * Checks what the game learns from its device: a stable identifier, the system language and the
 * calendar, and the bounded journal that keeps the latest entries. The device tests share the
 * fixture's data folder and headless platform, while the journal test needs neither.
 */
#include "platform/desktop/desktop_device.h"
#include "support/platform_test.h"

#include <fstream>

namespace Testing {
namespace {

using namespace Platform;
using namespace std::chrono_literals;

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, TheIdentifierBelongsToTheDataFolderAndADamagedOneIsReplaced) {
    // A new LocalDevice for each call, so equal answers can only come from what the folder holds.
    const auto identifierIn = [](const Playtest::TemporaryFolder& folder) {
        return LocalDevice(folder.Path(), SystemLanguage::English).UniqueIdentifier();
    };
    EXPECT_EQ(identifierIn(data), Device::Get().UniqueIdentifier());
    EXPECT_NE(identifierIn(Playtest::TemporaryFolder()), identifierIn(data));

    std::ofstream(data.Path() / "device-id") << "../\"";
    EXPECT_THAT(identifierIn(data), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(DeviceTest, LocalesNameTheirLanguage) {
    EXPECT_EQ(LanguageOfLocale("en", "GB"), SystemLanguage::English);
    EXPECT_EQ(LanguageOfLocale("zh", "CN"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LanguageOfLocale("zh", "TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("C", ""), SystemLanguage::Unknown);
}

TEST_F(DeviceTest, TheHeadlessCalendarMovesWithTheFramesWithoutDrift) {
    const DateTime start = Calendar::UtcNow();
    RunSeconds(100);
    EXPECT_EQ(Calendar::UtcNow() - start, 100s);
    platform.calendar->Move(-24h);
    platform.calendar->utcOffset = 8h;
    // A day back and eight hours of offset make -24h + 8h = -16h, on top of the 100 seconds
    // played.
    EXPECT_EQ(Calendar::LocalNow() - start, 100s - 16h);
}

TEST(JournalTest, KeepsTheLatestEntriesInOrder) {
    constexpr int kCapacity = Latest<int>::kCapacity;
    Latest<int> numbers;
    // Seven more than fit push out 0 to 6, so the oldest one kept is 7.
    for (int number = 0; number < kCapacity + 7; ++number) numbers.Add(number);
    const std::vector<int> kept = numbers.Take();
    ASSERT_EQ(kept.size(), kCapacity);
    EXPECT_EQ(kept.front(), 7);
    EXPECT_TRUE(std::ranges::is_sorted(kept));

    // Take has emptied the journal, so nothing of the first round may come back.
    numbers.Add(1);
    EXPECT_THAT(numbers.Take(), testing::ElementsAre(1));
}

} // namespace
} // namespace Testing
