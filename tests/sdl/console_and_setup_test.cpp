// The game binary as a player runs it from a console: debug lines only on request (the trace
// keeps them all), and set-ups that cannot work say so: a folder that is not the game's
// assets ends the run with one line and status 2, a preference folder that cannot be made
// gives one warning and the game plays on with its settings in memory.
#include <fstream>
#include <sstream>

#include "support/Process.h"
#include "sdl_support.h"

namespace {

std::string readFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

struct ConsoleTest : ::testing::Test {
    test::TempFolder dir{"console"};
    // Runs the game headless in `dir` on `script`; `extra` goes after the usual options (a later
    // --assets wins).
    int run(const std::string& script, std::vector<std::string> extra, std::vector<std::string> env, std::string& err,
            bool withSettings = true) {
        std::ofstream(dir.file("run.script")) << script;
        std::vector<std::string> args = {
            TOVALUNE_BINARY,        "--assets", TOVALUNE_ASSETS,      "--headless", "--seed", "1", "--script",
            dir.file("run.script"), "--trace",  dir.file("trace.txt")};
        if (withSettings) args.insert(args.end(), {"--settings", dir.file("settings.txt")});
        args.insert(args.end(), extra.begin(), extra.end());
        // From the test's own folder, so that a file written in the working folder shows.
        std::string command = "cd '" + dir.path.string() + "' && exec \"$@\"";
        args.insert(args.begin(), {"sh", "-c", command, "sh"});
        env.push_back("SDL_RENDER_DRIVER=software");
        test::Process p(args, env);
        p.closeInput();
        int code = p.wait(120);
        err = p.err;
        return code;
    }
};

// Into the dressing room and one tap on the trousers, whose flight writes the scene's "LOG" line.
constexpr const char* kToAFlyingItem =
    "wait 1\ntap 400 48\nwait 4\ntap 568 130\nwait 2.5\ntap 370 174\nwait 4\n"
    "tap 400 45\nwait 0.5\ntap 170 286\nwait 0.5\nquit\n";

TEST_F(ConsoleTest, DebugLinesReachTheConsoleOnlyWhenAskedForAndTheTraceAlways) {
    struct Case {
        const char* name;
        std::vector<std::string> args, env;
        bool shown;
    } cases[] = {
        {"plain", {}, {}, false},
        {"--verbose", {"--verbose"}, {}, true},
        {"TOVALUNE_LOG=debug", {}, {"TOVALUNE_LOG=debug"}, true},
        {"TOVALUNE_LOG=warning", {}, {"TOVALUNE_LOG=warning"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string err;
        ASSERT_EQ(run(kToAFlyingItem, c.args, c.env, err), 0) << err;
        std::string trace = readFile(dir.file("trace.txt"));
        ASSERT_NE(trace.find(" scene MapPlay0\n"), std::string::npos) << trace;
        EXPECT_NE(trace.find(" log LOG "), std::string::npos) << trace;
        if (c.shown) EXPECT_NE(err.find("[tovalune] LOG "), std::string::npos) << err;
        else EXPECT_EQ(err, "");
    }
}

TEST_F(ConsoleTest, AFolderThatIsNotTheGamesAssetsEndsTheRunWithOneLineAndStatusTwo) {
    std::filesystem::create_directories(dir.path / "empty");
    std::filesystem::create_directories(dir.path / "other/polycidialog");
    test::writePng(dir.file("other/logo.png"), 4, 4, [](int, int) { return test::Rgb{0, 0, 255}; });
    for (const char* folder : {"empty", "other", "none-such"}) {
        SCOPED_TRACE(folder);
        std::string err;
        EXPECT_EQ(run("wait 1\nquit\n", {"--assets", dir.file(folder)}, {}, err), 2);
        EXPECT_EQ(err, "tovalune: \"" + dir.file(folder) +
                           "\" is not the game's assets folder: it has no polycidialog/Background.png (use --assets DIR)\n");
        EXPECT_FALSE(std::filesystem::exists(dir.file("settings.txt")));
    }
}

TEST_F(ConsoleTest, OneMissingPictureOfTheFirstSceneIsStillAPlaceholderWithOneWarning) {
    // The game's own first-scene pictures, less the notice.
    std::filesystem::create_directories(dir.path / "few/polycidialog");
    for (const char* picture : {"polycidialog/Background.png", "polycidialog/bt_OK.png"})
        std::filesystem::copy_file(std::string(TOVALUNE_ASSETS) + "/" + picture, dir.file(std::string("few/") + picture));
    std::string err;
    ASSERT_EQ(run("wait 0.5\ntree\nquit\n", {"--assets", dir.file("few")}, {}, err), 0) << err;
    std::string trace = readFile(dir.file("trace.txt"));
    EXPECT_NE(trace.find(" Picture polycidialog/parents_desktop.png "), std::string::npos) << trace;
    auto lines = linesOf(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_EQ(lines[0].rfind("[tovalune] warning: ", 0), 0u) << err;
    EXPECT_NE(lines[0].find("polycidialog/parents_desktop.png"), std::string::npos) << err;
}

TEST_F(ConsoleTest, APreferenceFolderThatCannotBeMadeGivesOneWarningAndTheSettingsLiveInMemory) {
    // A file where the data folder should go: no one, root included, can make folders under it.
    std::ofstream(dir.file("home")) << "not a folder\n";
    std::string err;
    ASSERT_EQ(run("wait 1\ntap 400 48\nwait 4\nquit\n", {},
                  {"HOME=" + dir.file("home"), "XDG_DATA_HOME=" + dir.file("home") + "/data"}, err, false),
              0)
        << err;
    auto lines = linesOf(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_EQ(lines[0].rfind("[tovalune] warning: cannot make the preference folder: ", 0), 0u) << err;
    EXPECT_NE(lines[0].find("; the settings are kept in memory only"), std::string::npos) << err;
    std::string trace = readFile(dir.file("trace.txt"));
    // The game played on: the menu came, its writes reached the store, and nothing became a file.
    EXPECT_NE(trace.find(" scene MenuScene\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" settings musicstaticesss=1\n"), std::string::npos) << trace;
    EXPECT_FALSE(std::filesystem::exists(dir.file("settings.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("home") + "/data"));
}

}  // namespace
