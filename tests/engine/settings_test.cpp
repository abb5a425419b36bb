/*
 * Checks that settings survive being written to a file and read back, and that a bad file costs no
 * more than the stored values. Values are set on one Settings object, flush() writes them, and a
 * second object over the same path reads them, so what is compared has passed through the file.
 * Other tests put bytes into the file directly, or kill a process while it is writing. Lines
 * captured from the log show whether a read warned.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "engine/store/ReplaceFile.h"
#include "engine/store/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Order of members matters: `log` refers into `stage`, and `logged` comes before `stage` so that
// it outlives the log whose sink fills it.
struct SettingsFile : ::testing::Test {
    fs::path file = fs::temp_directory_path() / ("tovalune-settings-" + std::to_string(::getpid()) + ".txt");
    std::vector<std::string> logged;
    Stage stage;
    engine::Log& log = stage.context().log;  // what the settings warn of
    SettingsFile() {
        fs::remove(file);
        log.setSink([this](const std::string& l) { logged.push_back(l); });
    }
    ~SettingsFile() override {
        fs::remove(file);
        // A write cut short can leave its temporary file beside the real one.
        fs::remove(temporaryNameFor(file.string()));
    }
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string read() {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SettingsFile, RoundTripWithDefaults) {
    {
        Settings s(log, file.string());
        EXPECT_EQ(s.getInt("NUMSCEBE", 1), 1);
        EXPECT_TRUE(s.getBool("musicstaticesss", true));
        s.setInt("NUMSCEBE", 4);
        s.setBool("musicstaticesss", false);
        s.setInt("idao", -3);
        EXPECT_TRUE(s.flush());
    }
    Settings again(log, file.string());
    EXPECT_EQ(again.getInt("NUMSCEBE", 1), 4);
    EXPECT_FALSE(again.getBool("musicstaticesss", true));
    EXPECT_EQ(again.getInt("idao", 1), -3);
    // The first object found no file at all, and that is no reason to warn.
    EXPECT_TRUE(logged.empty());
}

// The end line's checksum is zlib's CRC-32 of the lines before it (this one made by zlib).
TEST_F(SettingsFile, AFileSealedWithZlibsChecksumReads) {
    // Written out by hand, not by flush(), so a format change made to writer and reader alike
    // would still fail here.
    write("tovalune-settings 1\nint NUMSCEBE 3\nint idao 4\nbool musicstaticesss 0\nend 3 e491da2e\n");
    Settings s(log, file.string());
    EXPECT_EQ(s.getInt("NUMSCEBE", 1), 3);
    EXPECT_EQ(s.getInt("idao", 1), 4);
    EXPECT_FALSE(s.getBool("musicstaticesss", true));
    EXPECT_TRUE(logged.empty());
}

// A browser page saves the file to its storage after each flush: told only once the file holds
// what was set, and not when it could not be written.
TEST_F(SettingsFile, FlushedCallbackFollowsEachWrittenFile) {
    Settings s(log, file.string());
    std::vector<std::string> seen;
    // Reads the file inside the callback, so `seen` holds what was on disk at that moment.
    s.setOnFlushed([&] { seen.push_back(read()); });
    s.setInt("NUMSCEBE", 3);
    EXPECT_TRUE(s.flush());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("int NUMSCEBE 3"), std::string::npos) << seen[0];
    s.open((fs::temp_directory_path() / "no-such-folder-tovalune" / "settings.txt").string());
    s.setInt("NUMSCEBE", 4);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(SettingsFile, DamagedFilesMeanDefaultsAndOneWarning) {
    Settings good(log, file.string());
    good.setInt("NUMSCEBE", 3);
    good.flush();
    std::string text = read();
    std::string flipped = text;
    // Turns the stored 3 into a 4, which is still a well-formed line; only the checksum gives it
    // away, and the default 1 must come back, not 4.
    flipped[text.find('3')] = '4';
    for (const std::string& bad : {text.substr(0, text.size() / 2), flipped, std::string("\x01\xff garbage"), std::string()}) {
        write(bad);
        // One log serves all rounds, so its warnings and the captured lines start afresh in each.
        log.resetWarnings();
        logged.clear();
        Settings s(log, file.string());
        EXPECT_EQ(s.getInt("NUMSCEBE", 1), 1);
        EXPECT_EQ(logged.size(), 1u);
        s.setInt("NUMSCEBE", 0);
        EXPECT_TRUE(s.flush());
        EXPECT_EQ(Settings(log, file.string()).getInt("NUMSCEBE", 1), 0);  // the next flush wrote a good file
    }
}

TEST_F(SettingsFile, AWriteKilledHalfwayLeavesAReadableFile) {
    {
        Settings s(log, file.string());
        s.setInt("NUMSCEBE", 0);
        s.flush();
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot run on into the rest of the test; only the
    // kill ends it.
    if (child == 0) {
        Settings s(log, file.string());
        for (int i = 0;; ++i) {
            s.setInt("NUMSCEBE", i % 5);
            // Fifty more keys make each write longer, and a kill in the middle of one likelier.
            for (int k = 0; k < 50; ++k) s.setInt("key" + std::to_string(k), i);
            s.flush();
        }
    }
    usleep(150 * 1000);
    kill(child, SIGKILL);
    int status = 0;
    // Once this returns the child is gone, and nothing can change the file while it is read.
    waitpid(child, &status, 0);
    logged.clear();
    Settings after(log, file.string());
    // The child stores i % 5, so 0 to 4; the default -1 lies outside that and would mean the value
    // was lost.
    int n = after.getInt("NUMSCEBE", -1);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 4);
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
