// The game's window as a desktop player meets it, on a virtual X server without a window
// manager: its title, class (the desktop entry's StartupWMClass) and icon; M switching all
// sound; F11 covering the screen with clicks still landing where they should; the size and
// fullscreen remembered in window.txt beside the settings; the close button and SIGTERM ending
// the game as the exit question's "Yes" does.
#include <cstring>

#include "xvfb_support.h"
// After GoogleTest, whose names Xlib's macros (None, Bool ...) would take.
#include <X11/Xlib.h>

namespace {

using test::readFile;
using test::waitFor;

// What a window manager sends when the close button is pressed: WM_DELETE_WINDOW.
bool pressCloseButton(const std::string& display, const std::string& window) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = std::stoul(window);
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    bool sent = XSendEvent(d, e.xclient.window, False, NoEventMask, &e) != 0;
    XCloseDisplay(d);
    return sent;
}

struct DesktopWindowTest : ::testing::Test {
    test::TempFolder dir{"desktop-window"};
    test::VirtualDisplay x;
    std::unique_ptr<test::Process> game;
    std::string window;

    void SetUp() override {
        if (!test::onPath("Xvfb") || !test::onPath("xdotool") || !test::onPath("xprop"))
            GTEST_SKIP() << "needs Xvfb, xdotool and xprop (Debian: xvfb, xdotool, x11-utils)";
        ASSERT_TRUE(x.start()) << "Xvfb did not start";
    }
    std::vector<std::string> moreEnvironment;  // added to the display's for every start
    std::string trace() const { return readFile(dir.file("trace.txt")); }
    void start(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {TOVALUNE_BINARY,          "--assets", TOVALUNE_ASSETS,      "--settings",
                                         dir.file("settings.txt"), "--trace",  dir.file("trace.txt")};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<std::string> environment = x.gameEnvironment();
        environment.insert(environment.end(), moreEnvironment.begin(), moreEnvironment.end());
        game = std::make_unique<test::Process>(args, environment);
        window = x.findWindow("Tovalune", 60);
        if (window.empty()) {
            int code = game->wait(1);
            FAIL() << "no window titled \"Tovalune\"; the game's status " << code << ", its trace: " << trace();
        }
    }
    // Ends the game with SIGTERM; it must end as "Yes" does: status 0, the trace's "end".
    void stop() {
        game->signal(SIGTERM);
        EXPECT_EQ(game->wait(30), 0) << game->err;
        EXPECT_NE(trace().find(" end\n"), std::string::npos) << trace();
    }
    std::string geometry() const {
        std::string out;
        x.tool({"xdotool", "getwindowgeometry", "--shell", window}, &out);
        auto at = [&](const char* key) {
            auto p = out.find(key);
            return p == std::string::npos ? std::string("?")
                                          : out.substr(p + std::strlen(key), out.find('\n', p) - p - std::strlen(key));
        };
        return at("WIDTH=") + "x" + at("HEIGHT=");
    }
    bool becomes(const std::string& size) const {
        return waitFor([&] { return geometry() == size; }, 20);
    }
    void key(const char* name) { EXPECT_EQ(x.tool({"xdotool", "key", "--window", window, name}), 0); }
    // Clicks at a point of the screen until the trace shows `expected` (a busy machine may be slow).
    bool clickAndFind(int sx, int sy, const std::string& expected) {
        for (int tries = 0; tries < 30; ++tries) {
            x.tool({"xdotool", "mousemove", std::to_string(sx), std::to_string(sy), "click", "1"});
            if (waitFor([&] { return trace().find(expected) != std::string::npos; }, 1)) return true;
        }
        return false;
    }
};

TEST_F(DesktopWindowTest, TheWindowIsTheGamesTheSoundKeySwitchesAndTheCloseButtonEndsAsYes) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The icon comes a moment after the window (and its title) appears.
    std::string props;
    EXPECT_TRUE(waitFor(
        [&] {
            x.tool({"xprop", "-id", window, "WM_CLASS", "_NET_WM_ICON"}, &props);
            return props.find("Icon (48 x 48)") != std::string::npos;
        },
        30))
        << props.substr(0, 200);
    EXPECT_NE(props.find("WM_CLASS(STRING) = \"org.tovalune.Tovalune\", \"org.tovalune.Tovalune\""), std::string::npos) << props;
    // The desktop entry names the same class, so the desktop shows the window under the game's icon.
    std::string entry = readFile(std::string(TOVALUNE_ASSETS) + "/../packaging/org.tovalune.Tovalune.desktop");
    EXPECT_NE(entry.find("\nStartupWMClass=org.tovalune.Tovalune\n"), std::string::npos) << entry;

    // M switches all sound off and on again, even on the notice, where no note button shows.
    key("m");
    EXPECT_TRUE(waitFor([&] { return trace().find(" settings musicstaticesss=0\n") != std::string::npos; }, 20)) << trace();
    key("m");
    EXPECT_TRUE(waitFor([&] { return trace().find(" settings musicstaticesss=1\n") != std::string::npos; }, 20)) << trace();
    key("ctrl+m");  // not the sound key
    key("m");
    EXPECT_TRUE(waitFor(
        [&] {
            std::string t = trace();
            return t.find(" settings musicstaticesss=0\n", t.find(" settings musicstaticesss=1\n")) != std::string::npos;
        },
        20))
        << trace();

    ASSERT_TRUE(pressCloseButton(x.display, window));
    EXPECT_EQ(game->wait(30), 0) << game->err;
    EXPECT_NE(trace().find(" end\n"), std::string::npos) << trace();
}

TEST_F(DesktopWindowTest, FullscreenCoversTheScreenWithoutAWindowManagerAndSizeAndFullscreenAreRemembered) {
    // In a sanitizer build, the leak checker's own thread that stops the game's threads at exit
    // crashed in about one run in seven after a full-screen switch under load (SDL, X and Mesa
    // threads still winding down). Address and undefined-behaviour checks stay on; the leak check
    // of a windowed game is the other window tests'.
    moreEnvironment.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(becomes("800x480")) << geometry();
    key("F11");
    ASSERT_TRUE(becomes("1280x800")) << geometry();
    // 1280 x 800 shows the design area at 1.6 pixels a point, with bars of 16 pixels above and below.
    EXPECT_TRUE(clickAndFind(640, 400, "log touch began 0 at 400 240")) << trace();
    EXPECT_TRUE(clickAndFind(64, 32, "log touch began 0 at 40 470")) << trace();
    key("F11");
    EXPECT_TRUE(becomes("800x480")) << geometry();
    EXPECT_EQ(x.tool({"xdotool", "windowsize", "--sync", window, "1000", "600"}), 0);
    EXPECT_TRUE(becomes("1000x600")) << geometry();
    stop();
    EXPECT_EQ(readFile(dir.file("window.txt")), "tovalune-window 1\nsize 1000 600\nfullscreen 0\n");
    EXPECT_EQ(readFile(dir.file("settings.txt")).find("1000"), std::string::npos) << "the store keeps only the game's keys";

    // Next time: the same size; left in fullscreen, the window size is still the one remembered.
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(becomes("1000x600")) << geometry();
    key("F11");
    EXPECT_TRUE(becomes("1280x800")) << geometry();
    stop();
    EXPECT_EQ(readFile(dir.file("window.txt")), "tovalune-window 1\nsize 1000 600\nfullscreen 1\n");

    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(becomes("1280x800")) << geometry();
    key("F11");
    EXPECT_TRUE(becomes("1000x600")) << geometry();
    stop();

    // --size wins over what was remembered.
    ASSERT_NO_FATAL_FAILURE(start({"--size", "900x500"}));
    EXPECT_TRUE(becomes("900x500")) << geometry();
    stop();
}

}  // namespace
