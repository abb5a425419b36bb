// The settings store against a child who switches the phone off mid-write and against files
// that are not what the store wrote: the game always reads the old or the new values, or the
// defaults with one warning, and never stops.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "engine/store/Settings.h"

using engine::Settings;
namespace fs = std::filesystem;

namespace {

const char* const kKeys[] = {"musicstaticesss", "NUMSCEBE", "state", "idao", "idvay", "idquan", "idgiay", "idtui"};

// A file the store would accept but for its entry lines: the count and checksum are right.
std::string sealed(const std::vector<std::string>& entries) {
    std::string lines;
    for (auto& e : entries) lines += e + "\n";
    return engine::Settings::sealed(lines);
}

struct SettingsRobust : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("tovalune-robust-" + std::to_string(::getpid()));
    fs::path file = folder / "settings.txt";
    std::vector<std::string> logged;
    engine::Stage stage;
    engine::Log& log = stage.context().log;  // what the settings warn of
    SettingsRobust() {
        fs::create_directories(folder);
        log.setSink([this](const std::string& l) { logged.push_back(l); });
    }
    ~SettingsRobust() override {
        ::chmod(folder.c_str(), 0755);
        fs::remove_all(folder);
    }
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // Every key holds `value` (the music switch its last bit).
    static void fill(Settings& s, int value) {
        s.setBool(kKeys[0], value & 1);
        for (size_t k = 1; k < std::size(kKeys); ++k) s.setInt(kKeys[k], value);
    }
};

// A write cut off at any moment leaves the values of one complete write: every key agrees,
// and the file reads without a warning.
TEST_F(SettingsRobust, AThousandKilledWritesLeaveTheOldOrTheNewValues) {
    {
        Settings s(log, file.string());
        fill(s, 0);
        ASSERT_TRUE(s.flush());
    }
    // How long one write takes here, so that the kills land all over it.
    auto t0 = std::chrono::steady_clock::now();
    {
        Settings s(log, file.string());
        for (int i = 0; i < 20; ++i) s.flush();
    }
    long writeMicros = std::max(
        50L, long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() / 20));
    std::mt19937 random(13);
    int last = 0;
    for (int kill = 0; kill < 1000; ++kill) {
        // The child says when it has read the file and begins writing, so that the time before
        // the kill falls on its writes however slowly a loaded machine starts it.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            Settings s(log, file.string());
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1) ::_exit(1);
            for (int v = s.getInt("NUMSCEBE", -1) + 1;; ++v) {
                fill(s, v);
                s.flush();
            }
        }
        ::close(ready[1]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::usleep(useconds_t(random() % uint32_t(3 * writeMicros)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        logged.clear();
        Settings after(log, file.string());
        ASSERT_TRUE(logged.empty()) << "kill " << kill << ": " << logged.front();
        int v = after.getInt("NUMSCEBE", -1);
        ASSERT_GE(v, last) << "kill " << kill << " went back to older values";
        for (size_t k = 2; k < std::size(kKeys); ++k) ASSERT_EQ(after.getInt(kKeys[k], -1), v) << "kill " << kill;
        ASSERT_EQ(after.getBool(kKeys[0], false), bool(v & 1)) << "kill " << kill;
        last = v;
    }
    // The kills got through writes, not only before the first one.
    EXPECT_GT(last, 100);
}

// What the other settings tests leave out: wrong types and values under a right checksum,
// binary noise, a file of 100 MB, a folder where the file should be.
TEST_F(SettingsRobust, BadFilesGiveDefaultsOneWarningAndAGoodFileAtTheNextFlush) {
    std::string noise(4096, '\0');
    std::mt19937 random(5);
    for (auto& c : noise) c = char(random());
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a boolean that is not 0 or 1", sealed({"int NUMSCEBE 3", "bool musicstaticesss 7"})},
        {"an integer that is not a number", sealed({"int NUMSCEBE three"})},
        {"an integer with more after it", sealed({"int NUMSCEBE 3x"})},
        {"a fraction", sealed({"int NUMSCEBE 3.5"})},
        {"an integer too big for the store", sealed({"int NUMSCEBE 4294967299"})},
        {"an unknown type", sealed({"float NUMSCEBE 3"})},
        {"a line with a word too many", sealed({"int NUMSCEBE 3 4"})},
        {"a line with no value", sealed({"int NUMSCEBE"})},
        {"binary noise", noise},
        {"binary noise after a good header", "tovalune-settings 1\n" + noise},
        {"the header alone", "tovalune-settings 1\n"},
        {"another version",
         [] {
             std::string file = sealed({"int NUMSCEBE 3"});
             file[18] = '2';  // the header's version (not replace(): GCC 12 -O3 warns falsely there)
             return file;
         }()},
        {"a key twice", sealed({"int NUMSCEBE 3", "int NUMSCEBE 4"})},
        {"a key twice as two types", sealed({"int NUMSCEBE 3", "bool NUMSCEBE 1"})},
        {"a line after the end line", sealed({"int NUMSCEBE 3"}) + "int NUMSCEBE 4\n"},
        {"a second end line", sealed({"int NUMSCEBE 3"}) + "end 1 00000000\n"},
        {"a word after the checksum", sealed({"int NUMSCEBE 3"}).insert(sealed({"int NUMSCEBE 3"}).size() - 1, " x")},
        {"letters after the checksum", sealed({"int NUMSCEBE 3"}).insert(sealed({"int NUMSCEBE 3"}).size() - 1, "zz")},
        {"a blank line at the end", sealed({"int NUMSCEBE 3"}) + "\n"},
        {"no line end after the checksum", sealed({"int NUMSCEBE 3"}).substr(0, sealed({"int NUMSCEBE 3"}).size() - 1)},
        {"a NUL byte after the end", sealed({"int NUMSCEBE 3"}) + std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.text);
        log.resetWarnings();
        logged.clear();
        Settings s(log, file.string());
        EXPECT_EQ(s.getInt("NUMSCEBE", 1), 1);
        EXPECT_TRUE(s.getBool("musicstaticesss", true));
        EXPECT_EQ(logged.size(), 1u);
        s.setInt("NUMSCEBE", 4);
        ASSERT_TRUE(s.flush());
        logged.clear();
        EXPECT_EQ(Settings(log, file.string()).getInt("NUMSCEBE", 1), 4);
        EXPECT_TRUE(logged.empty());
    }
}

TEST_F(SettingsRobust, AHundredMegabyteFileIsNotReadIntoMemory) {
    {
        std::ofstream out(file, std::ios::binary);
        out << sealed({"int NUMSCEBE 3"});
    }
    fs::resize_file(file, 100u << 20);
    // In a child, so that its peak memory says what this one read did.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        std::vector<std::string> lines;
        log.setSink([&](const std::string& l) { lines.push_back(l); });
        Settings s(log, file.string());
        ::getrusage(RUSAGE_SELF, &after);
        bool defaults = s.getInt("NUMSCEBE", 1) == 1 && lines.size() == 1;
        bool small = after.ru_maxrss - before.ru_maxrss < 16 * 1024;  // kilobytes
        ::_exit(defaults && small ? 0 : defaults ? 4 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 3) << "the big file did not give defaults and one warning";
    EXPECT_NE(WEXITSTATUS(status), 4) << "reading the big file took more than 16 MB";
    Settings s(log, file.string());
    s.setInt("NUMSCEBE", 2);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(fs::file_size(file), sealed({"int NUMSCEBE 2"}).size());
}

TEST_F(SettingsRobust, AFolderInPlaceOfTheFileGivesDefaultsAndTheGameGoesOn) {
    fs::create_directories(file);
    Settings s(log, file.string());
    EXPECT_EQ(s.getInt("NUMSCEBE", 1), 1);
    s.setInt("NUMSCEBE", 3);
    s.flush();
    s.flush();
    EXPECT_EQ(s.getInt("NUMSCEBE", 1), 3);
}

// Things that are not files at all where the settings file should be: read without waiting
// and without filling memory, one warning naming what is wrong, the defaults.
TEST_F(SettingsRobust, DevicesAndPipesAreRefusedAtOnce) {
    const fs::path fifo = folder / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        const char* path;
        const char* says;
    };
    for (const Case& c : {Case{"/dev/zero", "is not a regular file"}, Case{"/dev/urandom", "is not a regular file"},
                          Case{fifo.c_str(), "is not a regular file"}, Case{"/proc/self/status", "is damaged"}}) {
        SCOPED_TRACE(c.path);
        log.resetWarnings();
        logged.clear();
        auto t0 = std::chrono::steady_clock::now();
        Settings s(log, c.path);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        EXPECT_EQ(s.getInt("NUMSCEBE", 1), 1);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(c.says), std::string::npos) << logged[0];
    }
}

// Two games on one settings file: each writes under a temporary name of its own, so a reader
// never finds the file empty or half written, and what a killed writer left is cleared away.
TEST_F(SettingsRobust, TwoWritersOnOneFileNeverShowAReaderABrokenFile) {
    {
        Settings s(log, file.string());
        fill(s, 0);
        ASSERT_TRUE(s.flush());
    }
    pid_t writers[2];
    for (pid_t& w : writers) {
        w = ::fork();
        ASSERT_GE(w, 0);
        if (w == 0) {
            log.setSink([](const std::string&) {});
            Settings s(log, file.string());
            for (int v = 1;; ++v) {
                fill(s, v);
                s.flush();
            }
        }
    }
    int broken = 0, reads = 0;
    for (auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
         std::chrono::steady_clock::now() < until; ++reads) {
        log.resetWarnings();
        logged.clear();
        Settings s(log, file.string());
        if (!logged.empty() || s.getInt("NUMSCEBE", -1) < 0) ++broken;
    }
    for (pid_t w : writers) {
        ::kill(w, SIGKILL);
        ::waitpid(w, nullptr, 0);
    }
    EXPECT_EQ(broken, 0) << "in " << reads << " reads";
    EXPECT_GT(reads, 100);
    // The killed writers' temporary files go at the next open.
    Settings again(log, file.string());
    for (auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "settings.txt") << "left behind: " << entry.path();
}

// The whole game on a settings file it can never write: one warning, and every value the game
// stores still holds for the rest of the run.
class ReadOnlySettings : public test::GameFixture {};

TEST_F(ReadOnlySettings, OneWarningAndTheGameRunsOnWithItsValuesInMemory) {
    fs::path folder = fs::temp_directory_path() / ("tovalune-readonly-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0555);
    // Root writes into any folder; /proc takes no new files from anyone.
    if (::access(folder.c_str(), W_OK) == 0) folder = "/proc/self";
    std::vector<std::string> logged;
    stage.context().log.setSink([&](const std::string& l) { logged.push_back(l); });
    stage.settings().open((folder / "settings.txt").string());
    launch();
    seconds(1);
    EXPECT_EQ(GameApp::getScene(), 0);
    for (int i = 0; i < 20; ++i) GameApp::setInt("idao", i);
    GameApp::setMusic(false);
    EXPECT_EQ(GameApp::getInt("idao", 1), 19);
    EXPECT_FALSE(GameApp::isMusicOn());
    long warnings = std::count_if(logged.begin(), logged.end(),
                                  [](auto& l) { return l.rfind("warning:", 0) == 0 && l.find("settings") != std::string::npos; });
    EXPECT_EQ(warnings, 1);
    // The game goes on: the policy notice's OK leads to the logo.
    auto ok = nodesShowing("polycidialog/bt_OK.png");
    ASSERT_FALSE(ok.empty());
    auto box = ok[0]->worldBoundingBox();
    tap(box.x + box.width / 2, box.y + box.height / 2);
    seconds(2);
    EXPECT_EQ(runningScene(), "DevIntroScene");
    ::chmod(folder.c_str(), 0755);
    if (folder != "/proc/self") fs::remove_all(folder);
}

}  // namespace
