// The game in a real window on a virtual X server: the window is titled "My Game", a mouse
// click arrives as a touch at the design point under it, also after the window is resized.
#include <fstream>
#include <sstream>
#include <thread>

#include "process_support.h"
#include "sdl_support.h"

namespace {

bool onPath(const char* tool) { return test::runCommand({"sh", "-c", std::string("command -v ") + tool}) == 0; }

std::string readFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool waitFor(const std::function<bool()>& done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

TEST(WindowTest, AClickArrivesAsATouchAtItsDesignPointThroughTheLetterbox) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (Debian: xvfb, xdotool)";
    test::TempFolder dir("window");
    // Xvfb picks a free display itself and says which: two runs can never take the same one.
    test::Process xvfb({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForOutput("\n", 20)) << "Xvfb did not start: " << xvfb.err;
    std::string display = ":" + xvfb.out.substr(0, xvfb.out.find('\n'));
    std::vector<std::string> env = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                    "TOVALUNE_LOG_INPUT=1"};
    std::string trace = dir.file("trace.txt");
    test::Process game({TOVALUNE_BINARY, "--assets", TOVALUNE_ASSETS, "--settings", dir.file("settings.txt"), "--trace",
                        trace},
                       env);
    auto xdotool = [&](std::vector<std::string> args, std::string* out = nullptr) {
        args.insert(args.begin(), "xdotool");
        test::Process p(args, {"DISPLAY=" + display});
        p.closeInput();
        int code = p.wait(10);
        if (out) *out = p.out;
        return code;
    };
    std::string window;
    ASSERT_TRUE(waitFor([&] { return xdotool({"search", "--name", "^My Game$"}, &window) == 0 && !window.empty(); }, 60))
        << "no window titled \"My Game\"; game said: " << game.err;
    window = window.substr(0, window.find('\n'));
    // On a busy machine the game may take a while to see a click or a resize: click again until the
    // expected line shows, for up to 30 s.
    auto clickAndFind = [&](int x, int y, const std::string& expected) {
        for (int tries = 0; tries < 30; ++tries) {
            EXPECT_EQ(xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"}), 0);
            if (waitFor([&] { return readFile(trace).find(expected) != std::string::npos; }, 1)) return true;
        }
        return false;
    };
    // 800 x 480: window pixels are design points, y measured from the top.
    EXPECT_TRUE(clickAndFind(200, 120, "log touch began 0 at 200 360")) << readFile(trace);
    EXPECT_TRUE(clickAndFind(200, 120, "log touch ended 0 at 200 360")) << readFile(trace);
    // 1000 x 480: bars of 100 pixels left and right; a click in the left bar lies outside the design area.
    EXPECT_EQ(xdotool({"windowsize", "--sync", window, "1000", "480"}), 0);
    EXPECT_TRUE(clickAndFind(500, 240, "log touch began 0 at 400 240")) << readFile(trace);
    EXPECT_TRUE(clickAndFind(50, 400, "log touch began 0 at -50 80")) << readFile(trace);
    // Closing the window ends the game normally.
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(30), 0) << game.err;
    xvfb.signal(SIGTERM);
    xvfb.wait(5);
}

}  // namespace
