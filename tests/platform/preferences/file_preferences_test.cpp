/*
 * Saves preferences to a temporary folder and reads them back through new FilePreferences objects,
 * which stand for restarts of the game. Between the two the tests damage the file, change the
 * password, limit the file size or kill the writing process. SaveLevel stores one number both
 * plainly and encrypted, and SavedLevel reads both again, so a state of which only half was saved
 * shows itself. The error log must name each recovery, and the folder's raw bytes show what was
 * kept or removed.
 */
#include "platform/preferences/file_preferences.h"

#include "platform/preferences/cipher.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace Platform {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// While one exists, no file of this process can grow past a few bytes.
class FullDisk {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops, since an ordinary process could not raise the hard one again.
        // Twenty bytes are fewer than the 24 of the file's first line, so no save can finish.
        const rlimit tight{.rlim_cur = 20, .rlim_max = _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        // The limit goes back first: with the old handler restored earlier, a write in between
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

std::string Contents(const fs::path& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

class FilePreferencesTest : public Testing::EngineTest {
protected:
    std::unique_ptr<FilePreferences> Start(std::string_view password = "password") const {
        auto preferences = std::make_unique<FilePreferences>(folder.Path());
        preferences->OpenEncrypted(password, "salt");
        return preferences;
    }

    static void SaveLevel(FilePreferences& preferences, int level) {
        preferences.SetInt("level", level);
        preferences.SetEncrypted("level", std::to_string(level));
        preferences.Save();
    }

    /// After a restart; both kinds of entry must agree on it.
    int SavedLevel() const {
        // With nothing saved both sides give 0, so a missing level counts as agreement too.
        const auto preferences = Start();
        EXPECT_EQ(preferences->GetEncrypted("level").value_or("0"), std::to_string(preferences->GetInt("level")));
        return preferences->GetInt("level");
    }

    std::vector<std::string> ContentsOfEveryFile() const {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(folder.Path())) contents.push_back(Contents(entry));
        return contents;
    }

    Playtest::TemporaryFolder folder;
    // Built from the folder's path, so it must stay declared after the folder.
    const fs::path file = folder.Path() / FilePreferences::kFileName;
};

TEST_F(FilePreferencesTest, WhatIsSavedSurvivesARestartAndNoEncryptedValueIsReadable) {
    // Three bytes of UTF-8, a zero and a byte that is never valid UTF-8. The length is given
    // because the literal would otherwise end at the zero.
    const std::string bytes("水\0\xff", 5);
    const auto before = Start();
    before->SetInt("int", INT_MIN);
    before->SetFloat("float", 2);
    before->SetString("text", bytes);
    before->SetInt("gone", 1);
    before->SetEncrypted("token", "a secret");
    before->Save();
    before->DeleteKey("gone");
    before->Save();
    before->SetInt("unsaved", 1);

    // Opened without the password: plain entries are readable at once, encrypted ones stay hidden.
    FilePreferences after(folder.Path());
    EXPECT_EQ(after.GetInt("int"), INT_MIN);
    EXPECT_EQ(after.GetFloat("float"), 2);
    EXPECT_EQ(after.GetString("text"), bytes);
    // An entry of another type counts as absent, so the default comes back.
    EXPECT_EQ(after.GetInt("float", 7), 7);
    EXPECT_FALSE(after.HasKey("gone") || after.HasKey("unsaved") || after.HasKey("token"));

    // A save made before the password is known carries the encrypted entries along.
    after.SetInt("int", 1);
    after.Save();
    EXPECT_EQ(Start()->GetEncrypted("token"), "a secret");
    EXPECT_THAT(ContentsOfEveryFile(), Each(Not(AnyOf(HasSubstr("secret"), HasSubstr("token")))));
}

TEST_F(FilePreferencesTest, ADeletedEntryStaysInNoCopyOnTheDisk) {
    const auto preferences = Start();
    preferences->SetString("token", "in.the.clear");
    preferences->Save();
    // Another save while the token still exists, so that an earlier copy of the file can hold it
    // as well as the current one.
    SaveLevel(*preferences, 1);
    ASSERT_THAT(ContentsOfEveryFile(), Contains(HasSubstr("in.the.clear")));

    preferences->DeleteKey("token");
    preferences->Save();

    EXPECT_THAT(ContentsOfEveryFile(), Each(Not(HasSubstr("in.the.clear"))));
    EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(FilePreferencesTest, OpeningAgainKeepsUnsavedChanges) {
    const auto preferences = Start();
    SaveLevel(*preferences, 1);
    preferences->SetEncrypted("level", "2");

    // The disk still says 1; reading it again here must not replace the pending 2.
    preferences->OpenEncrypted("password", "salt");

    EXPECT_EQ(preferences->GetEncrypted("level"), "2");
}

TEST_F(FilePreferencesTest, AnUnchangedStateIsNotWrittenAgain) {
    SaveLevel(*Start(), 3);
    const std::string written = Contents(file);

    const auto preferences = Start();
    // Changed to 4 and back to 3 before the save, so the state equals the one on disk. The check
    // below also demands that no second file appeared.
    preferences->SetInt("level", 4);
    SaveLevel(*preferences, 3);

    EXPECT_THAT(ContentsOfEveryFile(), ElementsAre(written));
}

TEST_F(FilePreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    // Emptied, cut in half, and one bit flipped in two places. The flip just behind the key turns
    // the stored 2 into a 3, which is still well formed, so only the checksum can notice it.
    const std::vector<std::function<void(std::string&)>> damages{
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes[bytes.find("level") + 5] ^= 1; },
        [](std::string& bytes) { bytes.back() ^= 1; },
    };
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        // Two saves leave 2 in the file and 1 in the copy before it, so falling back must give 1.
        SaveLevel(*Start(), 1);
        SaveLevel(*Start(), 2);
        // The damage is done in place in the list, which thus holds the exact bytes to look for at
        // the end.
        damage(damaged.emplace_back(Contents(file)));
        std::ofstream(file, std::ios::binary) << damaged.back();

        EXPECT_EQ(SavedLevel(), 1);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
        SaveLevel(*Start(), 3);
        EXPECT_EQ(SavedLevel(), 3);
    }
    EXPECT_THAT(ContentsOfEveryFile(), IsSupersetOf(damaged));

    // Too large to be ours: not even read.
    SaveLevel(*Start(), 4);
    SaveLevel(*Start(), 5);
    fs::resize_file(file, DurableFile::kMaxBytes + 1);
    EXPECT_EQ(SavedLevel(), 4);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("too large")));
}

TEST_F(FilePreferencesTest, ContentsThatAreNotEntriesAreDamageThoughTheChecksumHolds) {
    using Json = nlohmann::json;
    const auto cbor = [](const Json& json) {
        std::string bytes;
        Json::to_cbor(json, bytes);
        return bytes;
    };
    // Wraps bytes as a CBOR byte string; without it a string would be stored as text, which one
    // payload below does on purpose.
    const auto blob = [](std::string_view bytes) { return Json::binary({bytes.begin(), bytes.end()}); };
    const Cipher cipher("password", "salt");
    const std::string entries = cbor({{"level", 9}});
    // Well-formed CBOR with 200000 arrays inside each other, enough to exhaust the stack of a
    // reader that recurses without a limit.
    const std::string deep = "\xa1\x65level" + std::string(200000, '\x81') + '\0';
    const auto pair = [&](const Json& plain, const Json& sealed) { return cbor(Json::array({plain, sealed})); };
    Json many = Json::object(); // each entry a whole day's claim, for a hundred years
    for (int day = 0; day < 36500; ++day) many[fmt::format("DAY_{}", day)] = 1;
    // The first few are not a pair of byte strings at all. In the later ones one half is wrong and
    // the other valid: not a map, a list or map as value, a number beyond int, too deep, text for
    // bytes, or too many entries.
    const std::string payloads[] = {
        "\x1c",
        cbor({{"level", 9}}),
        cbor({1, 2}),
        pair(blob(cbor({1})), blob(cipher.Seal(entries))),
        pair(blob(cbor({{"level", {9}}})), blob(cipher.Seal(entries))),
        pair(blob(cbor({{"level", {{"a", 9}}}})), blob(cipher.Seal(entries))),
        pair(blob(cbor({{"level", 1LL << 40}})), blob(cipher.Seal(entries))),
        pair(blob(deep), blob(cipher.Seal(entries))),
        pair(blob(entries), cipher.Seal(entries)),
        pair(blob(entries), blob(cipher.Seal(cbor({9})))),
        pair(blob(entries), blob(cipher.Seal(deep))),
        pair(blob(cbor(many)), blob(cipher.Seal(entries))),
        pair(blob(entries), blob(cipher.Seal(cbor(many)))),
    };
    // The checksum is computed over the payload as it is, so a refusal must come from the
    // contents.
    const auto lay = [this](std::string_view payload) {
        std::ofstream(file, std::ios::binary) << "Shardvane preferences 1\n" << Checksum(payload) << payload;
    };
    // Proves that this hand-made layout is accepted; otherwise the payloads below could be refused
    // for their first line alone.
    lay(pair(blob(cbor({{"level", 7}})), blob(cipher.Seal(cbor({{"level", "7"}})))));
    EXPECT_EQ(SavedLevel(), 7) << "a file laid out as the game writes it";

    for (const std::string& payload : payloads) {
        SaveLevel(*Start(), 1);
        SaveLevel(*Start(), 2);
        lay(payload);

        // The valid halves say 9, so a payload taken in part would not pass for the copy's 1.
        EXPECT_EQ(SavedLevel(), 1);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
    }
}

TEST_F(FilePreferencesTest, FilesThatThePasswordDoesNotOpenAreNeverOverwritten) {
    SaveLevel(*Start("another"), 1);
    // The second save makes a copy, so two files resist the password and two errors are expected.
    SaveLevel(*Start("another"), 2);
    const std::vector<std::string> foreign = ContentsOfEveryFile();

    FilePreferences preferences(folder.Path());
    preferences.SetInt("early", 1);
    preferences.OpenEncrypted("password", "salt");

    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("does not open"))));
    EXPECT_FALSE(preferences.HasKey("level"));
    EXPECT_TRUE(preferences.HasKey("early"));
    // Several saves in a row, so that replacing the file and its copy by turns would reach both
    // foreign files if they were not kept apart.
    for (const int level : {5, 6, 7}) SaveLevel(preferences, level);
    EXPECT_EQ(SavedLevel(), 7);
    EXPECT_THAT(ContentsOfEveryFile(), IsSupersetOf(foreign));
}

TEST_F(FilePreferencesTest, AFullDiskKeepsTheOldFileAndTheNextSaveCatchesUp) {
    const auto preferences = Start();
    SaveLevel(*preferences, 1);
    const std::string written = Contents(file);
    {
        // The limit holds for every file of the process, a redirected test report included, so the
        // scope closes before the checks.
        const FullDisk full;
        SaveLevel(*preferences, 2);
    }

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_THAT(ContentsOfEveryFile(), ElementsAre(written));
    EXPECT_EQ(preferences->GetInt("level"), 2);
    // Nothing has changed since the failed save, which therefore must not have marked the state as
    // written.
    preferences->Save();
    EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(FilePreferencesTest, AFolderThatCannotBeWrittenLetsTheGameGoOn) {
    std::ofstream(folder.Path() / "file") << "not a folder";
    // A path through a regular file fails for every user, whereas missing permissions would not
    // stop root.
    FilePreferences preferences(folder.Path() / "file" / "data");
    preferences.OpenEncrypted("password", "salt");

    SaveLevel(preferences, 2);

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(preferences.GetEncrypted("level"), "2");
}

TEST_F(FilePreferencesTest, KilledAtAnyMomentItHasTheOldStateOrTheNew) {
    SaveLevel(*Start(), 1);
    int level = 1;
    for (int round = 0; round < 20; ++round) {
        const auto preferences = Start();
        // The child inherits the opened preferences and saves ever higher levels; its counter is
        // its own, so the parent's stays at the last level read.
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        while (game == 0) SaveLevel(*preferences, ++level); // NOLINT(bugprone-infinite-loop): until it is killed
        // The delay grows from 0 to 19 * 317 = 6023 microseconds, so the kill falls at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(317 * round));
        kill(game, SIGKILL);
        // The child must be gone before the folder is read, or it could still be writing.
        waitpid(game, nullptr, 0);

        // Puts the saved level in place and returns the previous one. Equal is allowed, as the
        // child may die before its first save is complete.
        const int before = std::exchange(level, SavedLevel());
        EXPECT_GE(level, before);
    }
}

} // namespace
} // namespace Platform
