// A window session recorded with --record and replayed headless from the record: the replay
// hears the same scenes, sounds, settings and host calls at the same step, and takes the same
// screenshots, so a step lost or an input delivered one step off shows. A stall of the window
// is made up only in part.
#include <SDL_image.h>

#include <filesystem>

#include "xvfb_support.h"

namespace {

using test::readFile;
using test::waitFor;

// The lines of a trace the game makes, not the platform (renderer, audio device, input log).
std::vector<std::string> gameLines(const std::string& trace) {
    static const char* const kKinds[] = {"scene", "music", "effect", "settings", "host"};
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string time, kind;
        words >> time >> kind;
        for (const char* k : kKinds)
            if (kind == k) lines.push_back(line);
    }
    return lines;
}

// The time of the first trace line of `what` ("end", "scene MenuScene"), or -1.
double timeOf(const std::string& trace, const std::string& what) {
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const size_t space = line.find(' ');
        if (space != std::string::npos && line.compare(space + 1, std::string::npos, what) == 0)
            return std::stod(line.substr(0, space));
    }
    return -1;
}

// The renderer a trace says it draws with ("log drawing with ..."), or "".
std::string renderer(const std::string& trace) {
    const size_t at = trace.find(" log drawing with ");
    return at == std::string::npos ? "" : trace.substr(at, trace.find('\n', at) - at);
}

// The replay's command line from the record's second line, with the settings and output files.
std::vector<std::string> replayCommand(const std::string& record, const std::string& settings) {
    std::istringstream in(readFile(record));
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    std::istringstream words(line.substr(line.find("tovalune") + 8));
    std::vector<std::string> args = {TOVALUNE_BINARY};
    for (std::string w; words >> w;) args.push_back(w == "SETTINGS" ? settings : w);
    return args;
}

// Pixels of two PNGs of one size that differ by more than a level or two in any channel.
long differingPixels(const std::string& a, const std::string& b) {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    Surface sa(IMG_Load(a.c_str()), SDL_FreeSurface), sb(IMG_Load(b.c_str()), SDL_FreeSurface);
    if (!sa || !sb || sa->w != sb->w || sa->h != sb->h) return -1;
    long differ = 0;
    for (int y = 0; y < sa->h; ++y)
        for (int x = 0; x < sa->w; ++x)
            if (!test::near(test::pixel(sa.get(), x, y), test::pixel(sb.get(), x, y), 2)) ++differ;
    return differ;
}

TEST(RecordTest, AWindowSessionReplaysHeadlessWithTheSameTraceAndScreenshots) {
    if (!test::onPath("Xvfb") || !test::onPath("xdotool") || !test::onPath("xprop"))
        GTEST_SKIP() << "needs Xvfb, xdotool and xprop (Debian: xvfb, xdotool, x11-utils)";
    test::TempFolder dir("record");
    test::VirtualDisplay x;
    ASSERT_TRUE(x.start()) << "Xvfb did not start";
    const std::string trace = dir.file("window-trace.txt"), record = dir.file("session.txt");
    test::Process game({TOVALUNE_BINARY, "--assets", TOVALUNE_ASSETS, "--settings", dir.file("settings.txt"), "--seed", "7",
                        "--trace", trace, "--record", record, "--shots", dir.file("window-shots")},
                       x.gameEnvironment());
    const std::string window = x.findWindow("Tovalune", 60);
    ASSERT_FALSE(window.empty()) << "no window titled \"Tovalune\"; game said: " << game.err;
    auto xdotool = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        return x.tool(args);
    };
    auto traced = [&](const std::string& text, double seconds) {
        return waitFor([&] { return readFile(trace).find(text) != std::string::npos; }, seconds);
    };
    // A click may come before the game listens on a busy machine: click until it is heard.
    auto clickUntil = [&](int px, int py, const std::string& expected) {
        for (int tries = 0; tries < 30; ++tries) {
            xdotool({"mousemove", "--window", window, std::to_string(px), std::to_string(py), "click", "1"});
            if (traced(expected, 1)) return true;
        }
        return false;
    };
    auto shot = [&](int n) {
        EXPECT_EQ(xdotool({"key", "--window", window, "F12"}), 0);
        std::string name = "window-shots/shot-";
        name += std::to_string(n);
        const std::string file = dir.file(name + ".png");
        EXPECT_TRUE(waitFor([&] { return std::filesystem::exists(file); }, 20)) << file;
    };
    ASSERT_TRUE(traced("scene PolicyScene", 30)) << readFile(trace);
    // The notice's privacy link (design 200 198) opens the grown-ups' gate, which a click on OK
    // (design 400 48) closes and a second one presses; a shot of the studio logo's sparks on
    // their way, then in the menu a drag, the sound key twice and a shot of the snow.
    ASSERT_TRUE(clickUntil(200, 282, "host openWeb")) << readFile(trace);
    ASSERT_TRUE(clickUntil(400, 432, "scene DevIntroScene")) << readFile(trace);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    shot(1);
    ASSERT_TRUE(traced("scene MenuScene", 30)) << readFile(trace);
    const auto menuSeen = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    xdotool({"mousemove", "--window", window, "300", "200", "mousedown", "1", "mousemove", "--window", window, "420", "260",
             "mousemove", "--window", window, "500", "300", "mouseup", "1"});
    xdotool({"key", "--window", window, "m"});
    ASSERT_TRUE(traced("settings musicstaticesss=0", 20)) << readFile(trace);
    xdotool({"key", "--window", window, "m"});
    ASSERT_TRUE(traced("settings musicstaticesss=1", 20)) << readFile(trace);
    // Stopped for two seconds (as by a debugger), the game makes up a quarter second at most:
    // its clock runs on from where it was rather than racing to catch up.
    game.signal(SIGSTOP);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    game.signal(SIGCONT);
    shot(2);
    const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - menuSeen).count();
    game.signal(SIGTERM);
    ASSERT_EQ(game.wait(30), 0) << game.err;
    const double gameSeconds = timeOf(readFile(trace), "end") - timeOf(readFile(trace), "scene MenuScene");
    EXPECT_LT(gameSeconds, realSeconds - 1.0) << "game " << gameSeconds << " s in " << realSeconds << " s";
    EXPECT_GT(gameSeconds, 0.5);

    const std::string script = readFile(record);
    for (const char* line :
         {"down 200 198\n", "down 400 48\n", "\nshot shot-1\n", "\nkey sound\n", "\nshot shot-2\n", "\nquit\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << " in\n" << script;
    std::vector<std::string> replay = replayCommand(record, dir.file("replay-settings.txt"));
    for (std::string a : {std::string("--assets"), std::string(TOVALUNE_ASSETS), std::string("--trace"),
                          dir.file("replay-trace.txt"), std::string("--shots"), dir.file("replay-shots")})
        replay.push_back(a);
    test::Process headless(replay);
    headless.closeInput();
    ASSERT_EQ(headless.wait(120), 0) << headless.err << script;

    const std::vector<std::string> heard = gameLines(readFile(trace));
    EXPECT_EQ(gameLines(readFile(dir.file("replay-trace.txt"))), heard) << script;
    EXPECT_GT(heard.size(), 10u);
    // The same renderer draws the same pictures.
    ASSERT_EQ(renderer(readFile(dir.file("replay-trace.txt"))), renderer(readFile(trace)));
    for (const char* name : {"shot-1", "shot-2"}) {
        const std::string file = std::string("/") + name + ".png";
        EXPECT_EQ(differingPixels(dir.file("window-shots") + file, dir.file("replay-shots") + file), 0) << name;
    }
}

}  // namespace
