/*
 * Follows the values of cloud variables into the encrypted record list that CloudStorage keeps in
 * the preferences under S, and back out of it. The fixture's variables exist before a test body
 * starts, and a test may make more of them later to act as sets that arrive late. Loading comes
 * before saving throughout, because a save writes nothing until the sets are complete and a load
 * has followed.
 */
#include "framework/data/cloud_storage.h"

#include "engine/services/preferences.h"
#include "framework/data/cloud.h"
#include "platform/preferences/file_preferences.h"
#include "support/framework_test.h"

#include <fstream>

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;

/// Every byte of every file in the folder.
std::string ContentsOf(const std::filesystem::path& folder) {
    std::string contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        contents.append(std::istreambuf_iterator<char>(file), {});
    }
    return contents;
}

struct Store : Testing::FrameworkTest {
    // The order counts: a load made before the sets are marked complete does not open the way for
    // saving, even if they are marked afterwards.
    void Load() {
        storage.MarkSetsComplete();
        storage.Load();
    }

    void Holding(std::string_view records) {
        // The carry-over of a plain store ends with this same value under Ex001, so the records
        // set here are read as those of a store already converted.
        preferences.SetInt("Ex001", 999);
        preferences.SetEncrypted("S", records);
    }

    Preferences& preferences = Preferences::Get();
    CloudStorage& storage = Cloud::Storage();
    CloudInt level{"GAME", "GAME_LEVEL", PersistenceType::Highest, 5};
    CloudBool music{"GAME", "GAME_MUSIC", PersistenceType::Latest, true};
    CloudString name{"CLOUD", "CLOUD_NAME", PersistenceType::Latest};
};

TEST_F(Store, ASaveReachesTheDiskAsACompactListOfRecords) {
    // RETIRED belongs to no variable, so the save drops it. The records written follow the order
    // in which the fixture declares its variables, and a string never set becomes null.
    Holding(R"([{"type":"Int","value":"1","name":"RETIRED"}])");
    Load();
    level = 7;
    storage.Save();
    EXPECT_EQ(RecordsOnDisk(), R"([{"type":"Int","value":"7","name":"GAME_LEVEL"},)"
                               R"({"type":"Bool","value":"True","name":"GAME_MUSIC"},)"
                               R"({"type":"String","value":null,"name":"CLOUD_NAME"}])");
}

TEST_F(Store, LoadsTheFirstRecordOfANameByTheVariablesKindAndWithoutItsRule) {
    // The variable is an Int with the rule Highest and starts at 5, yet it ends at 2: the record's
    // type is ignored, the later 9 loses to the first record, and the rule is not applied. The
    // null puts music back to its initial true, while name, which has no record, keeps its text.
    Holding(R"([{"type":"Float","value":"2","name":"GAME_LEVEL"},{"type":"Int","value":"9","name":"GAME_LEVEL"},)"
            R"({"type":"Bool","value":null,"name":"GAME_MUSIC"}])");
    music = false;
    name = "Ada";
    Load();
    EXPECT_EQ(level.Value, 2);
    EXPECT_TRUE(music.Value);
    EXPECT_EQ(name.Text(), "Ada");
}

TEST_F(Store, AnOlderPlainStoreIsCarriedOverInFullThoughTheFirstLoadComesEarly) {
    preferences.SetString("GAME_LEVEL", "12");
    preferences.SetString("GAME_MUSIC", "False");
    preferences.SetString("GAME_COINS", "5000000000");
    preferences.SetFloat("SHARE", 0.25f);
    preferences.SetInt("SEEN", 86400);
    preferences.SetString("CLOUD_NAME", "plain.token.value");
    preferences.SetString("day_1", "claimed");
    preferences.Save(); // as an older installation left it
    // Early on purpose: the variables made below do not exist yet, so converting now would leave
    // their keys behind. The absent Ex001 shows that nothing was converted.
    storage.Load();
    storage.Save();
    EXPECT_FALSE(preferences.HasKey("Ex001"));

    const CloudULong coins("GAME", "GAME_COINS", PersistenceType::Latest);
    const CloudFloat share("GAME", "SHARE", PersistenceType::Latest);
    const CloudDateTime seen("GAME", "SEEN", PersistenceType::Latest);
    const CloudDateTime neverStored("GAME", "NEVER", PersistenceType::Latest);
    Load();

    EXPECT_EQ(preferences.GetInt("Ex001"), 999);
    // The two times can be equal only because the test's clock stands still between the load and
    // this line.
    EXPECT_EQ(neverStored.Value, Calendar::UtcNow());
    EXPECT_THAT(RecordsOnDisk(),
                AllOf(HasSubstr(R"("12","name":"GAME_LEVEL")"), HasSubstr(R"("False")"), HasSubstr(R"("5000000000")"),
                      HasSubstr(R"("0.25")"), HasSubstr(R"("86400")"), HasSubstr(R"("plain.token.value")")));
    // What was carried over is in the clear no more; what belongs to no variable stays.
    const Platform::FilePreferences disk(data.Path());
    for (const char* key : {"GAME_LEVEL", "GAME_MUSIC", "GAME_COINS", "SHARE", "SEEN", "CLOUD_NAME"}) {
        EXPECT_FALSE(disk.HasKey(key)) << key;
    }
    EXPECT_EQ(disk.GetString("day_1"), "claimed");
    // Searches the raw bytes, since a removed key alone would not show that the token is
    // unreadable inside the new list.
    EXPECT_THAT(ContentsOf(data.Path()), Not(HasSubstr("plain.token.value")));
}

TEST_F(Store, NothingIsWrittenUntilEverySetExistsAndHasBeenLoaded) {
    const std::string records = R"([{"type":"ULong","value":"900","name":"GAME_COINS"}])";
    Holding(records);
    storage.Load();
    storage.Save();
    // Made after the load, so it never received the 900; a save that went through would replace
    // the record with the variable's initial value.
    const CloudULong coins("GAME", "GAME_COINS", PersistenceType::Latest);
    storage.MarkSetsComplete();
    storage.Save();
    EXPECT_EQ(preferences.GetEncrypted("S"), records);
}

TEST_F(Store, BadRecordsAreSkippedAndTheOthersLoad) {
    // Records are numbered from 1: the 7 is no object, the second has no name, and "maybe" is no
    // boolean. The whole text is also kept aside under S_DAMAGED_1.
    const std::string records = R"([7,{"value":"1"},{"value":"maybe","name":"GAME_MUSIC"},)"
                                R"({"value":"8","name":"GAME_LEVEL"},{"value":"Ada","name":"CLOUD_NAME"}])";
    Holding(records);
    Load();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("record 1"), HasSubstr("record 2"), HasSubstr("GAME_MUSIC")));
    EXPECT_EQ(level.Value, 8);
    EXPECT_EQ(name.Text(), "Ada");
    EXPECT_EQ(preferences.GetEncrypted("S_DAMAGED_1"), records);
}

TEST_F(Store, AMillionBadRecordsCostAFewLinesOfTheLog) {
    std::string records = R"([{"value":"8","name":"GAME_LEVEL"})";
    for (int record = 0; record < 1000000; ++record) records += ",7";
    Holding(records + "]");
    Load();
    EXPECT_EQ(level.Value, 8);
    // Twenty records are reported one by one and a last line sums up the rest: 1000000 - 20 =
    // 999980.
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(21), Contains(HasSubstr("and 999980 more"))));
}

TEST_F(Store, EveryTextThatIsNoRecordListIsKeptAsideOnceAndNeverLogged) {
    const std::string deep = R"([{"value":"secret","name":"GAME_LEVEL","type":)" + Testing::NestedTooDeep() + "}]";
    // A text cut short, an object where a list belongs, and a list nested too deep. Each is loaded
    // twice but kept once, which is why S_DAMAGED_4 stays unset.
    for (const std::string& text : {std::string(R"([{"value":"secret)"), std::string(R"({"value":"secret"})"), deep}) {
        Holding(text);
        storage.Load();
        Load();
        storage.Save();
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("not a list of records")));
    }
    EXPECT_EQ(preferences.GetEncrypted("S_DAMAGED_1"), R"([{"value":"secret)");
    EXPECT_EQ(preferences.GetEncrypted("S_DAMAGED_2"), R"({"value":"secret"})");
    EXPECT_EQ(preferences.GetEncrypted("S_DAMAGED_3"), deep);
    EXPECT_EQ(preferences.GetEncrypted("S_DAMAGED_4"), std::nullopt);
    EXPECT_EQ(level.Value, 5);
    EXPECT_THAT(log.lines, Each(Not(HasSubstr("secret"))));
}

TEST_F(Store, AMissingListIsLeftAloneAndAnEmptyOneIsFilled) {
    Holding("");
    Load();
    EXPECT_THAT(log.lines, Contains("[cloud-storage] missing data in the storage"));
    EXPECT_EQ(RecordsOnDisk(), "");

    Holding("[]");
    Load();
    // Save was not called here: loading an empty list is enough to write the variables out.
    EXPECT_THAT(RecordsOnDisk(), HasSubstr("GAME_LEVEL"));
}

TEST_F(Store, ASaveWithAPatternKeepsTheOtherRecordsAsTheyWere) {
    name = "Ada";
    Load();
    level = 9;
    name = "Grace";
    // Writes the two GAME_ variables and leaves the CLOUD_NAME record at Ada, so the next load
    // undoes both Grace and the 0.
    storage.Save("GAME_");
    level = 0;
    Load();
    EXPECT_EQ(level.Value, 9);
    EXPECT_EQ(name.Text(), "Ada");
}

} // namespace
