/*
 * Starts the two built programs as separate processes through a shell and judges them only by exit
 * status and captured text. The fixture lays out a small installation in a temporary folder, and
 * the tests run their commands from its root. As gtest builds a new fixture for each test, one may
 * delete or overwrite assets without touching the build or another test.
 */
#include "app/launch.h"
#include "playtest/temporary_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The two programs as a player or a script starts them, from a copy of the installation that a test may damage.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        /// Both streams.
        std::string output;
    };

    // The installed assets lie two folders below the root that also holds bin: for
    // /x/share/shardvane the programs come from /x/bin. The copy repeats this layout.
    ProgramTest() {
        const fs::path built = Shardvane::App::InstalledAssets();
        fs::create_directories(assets);
        fs::copy(built, assets, fs::copy_options::recursive);
        fs::create_directory(root.Path() / "bin");
        for (const char* program : {"bin/shardvane", "bin/shardvane-playtest"}) {
            fs::copy_file(built.parent_path().parent_path() / program, root.Path() / program);
        }
    }

    /// With no display, and the copy as the home folder.
    Outcome Run(std::string_view command) const {
        // env -i drops the inherited environment, display variables with it. The shell expands
        // $PWD after the cd, so HOME is the copy. The command goes in unquoted, so that its
        // arguments are split.
        const int result = std::system(
            fmt::format("cd '{}' && env -i HOME=\"$PWD\" {} >output 2>&1 </dev/null", root.Path().string(), command)
                .c_str());
        std::ifstream output(root.Path() / "output");
        // std::system gives a wait status and not the exit code: on Linux an exit with 1 arrives
        // as 256.
        return {WEXITSTATUS(result), {std::istreambuf_iterator<char>(output), {}}};
    }

    // Exactly one newline is allowed, so a usage text after the reason fails, and so does a
    // message without its line end.
    void ExpectRefusal(std::string_view command, const std::string& reason) const {
        const Outcome outcome = Run(command);
        EXPECT_NE(outcome.status, 0) << command;
        EXPECT_THAT(outcome.output, HasSubstr(reason)) << command;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }

    // Members are initialised in the order of their declaration, so the folder has to stand before
    // the path built from it.
    Playtest::TemporaryFolder root;
    fs::path assets = root.Path() / "share/shardvane";
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    EXPECT_THAT(Run("bin/shardvane --help").output, HasSubstr("--language"));
    const Outcome version = Run("bin/shardvane --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, testing::MatchesRegex("shardvane [0-9.]+\n"));
}

TEST_F(ProgramTest, ABadStartEndsWithOneClearLine) {
    ExpectRefusal("bin/shardvane", "no display");
    ExpectRefusal("bin/shardvane --fast", "--fast");
    ExpectRefusal("bin/shardvane --language Elvish", "Elvish");
    ExpectRefusal("bin/shardvane --host example.com", "--host");
    // Plain http only to this machine, however the address dresses up another.
    for (const char* elsewhere :
         {"http://scores.example.org", "http://127.0.0.1.example.org:80", "http://127.0.0.1@example.org",
          "http://127.0.0.1.5", "http://[::1].example.org", "http://1270.0.0.1"}) {
        ExpectRefusal(fmt::format("bin/shardvane --host {}", elsewhere), "--host");
    }
    // An accepted host shows by the next obstacle: the start gets past the address and stops at
    // the display.
    for (const char* here :
         {"http://127.0.0.1:8080/api/", "http://localhost", "http://[::1]:9000", "https://example.org"}) {
        ExpectRefusal(fmt::format("bin/shardvane --host {}", here), "no display");
    }
    ExpectRefusal("bin/shardvane-playtest", "--data");
    ExpectRefusal("bin/shardvane-playtest --data save --size 0x0", "--size");
    // /dev/null is no folder, so nothing can be created beneath it, whatever rights the test runs
    // with.
    ExpectRefusal("bin/shardvane-playtest --data /dev/null/save", "data folder");
}

TEST_F(ProgramTest, ADamagedInstallationEndsWithOneClearLine) {
    fs::remove(assets / "game.properties.txt");
    EXPECT_EQ(Run("bin/shardvane-playtest --data save").status, 0) << "the configuration's second copy stands in";
    // The temporary stream is closed at the end of this statement, so the broken text is on disk
    // before the program reads it.
    std::ofstream(assets / "StreamingAssets/settings/game.properties.txt") << "{";
    // What is wrong with each copy.
    ExpectRefusal("bin/shardvane", "missing Resources/game.properties.txt; StreamingAssets/settings/game.properties "
                                   "is not valid JSON");
    // The configuration is still broken here, and the single line has to name the sound all the
    // same.
    fs::remove(assets / "Sounds/lobby.wav");
    ExpectRefusal("bin/shardvane", "Sounds/lobby.wav");
}

} // namespace
} // namespace Testing
