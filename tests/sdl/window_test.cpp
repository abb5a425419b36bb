// The game in a real window on a virtual X server: the window is titled "Tovalune", a mouse
// click arrives as a touch at the design point under it, also after the window is resized.
#include "xvfb_support.h"

namespace {

using test::readFile;
using test::waitFor;

TEST(WindowTest, AClickArrivesAsATouchAtItsDesignPointThroughTheLetterbox) {
    if (!test::onPath("Xvfb") || !test::onPath("xdotool") || !test::onPath("xprop"))
        GTEST_SKIP() << "needs Xvfb, xdotool and xprop (Debian: xvfb, xdotool, x11-utils)";
    test::TempFolder dir("window");
    test::VirtualDisplay x;
    ASSERT_TRUE(x.start()) << "Xvfb did not start";
    std::string trace = dir.file("trace.txt");
    test::Process game({TOVALUNE_BINARY, "--assets", TOVALUNE_ASSETS, "--settings", dir.file("settings.txt"), "--trace", trace},
                       x.gameEnvironment());
    auto xdotool = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        return x.tool(args);
    };
    std::string window = x.findWindow("Tovalune", 60);
    ASSERT_FALSE(window.empty()) << "no window titled \"Tovalune\"; game said: " << game.err;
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
    // SIGTERM ends the game normally.
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(30), 0) << game.err;
}

}  // namespace
