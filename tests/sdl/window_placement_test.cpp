// The window's remembered size and fullscreen: a small file beside the settings, read back as
// written, and anything else in it (damaged, foreign, absurd sizes) taken as nothing remembered.
#include <fstream>

#include "engine/sdl/WindowPlacement.h"
#include "sdl_support.h"

namespace {

using engine::WindowPlacement;

TEST(WindowPlacementTest, TheFileLiesBesideTheSettingsAndReadsBackAsWritten) {
    EXPECT_EQ(engine::windowPlacementFile("/home/a/.local/share/tovalune/tovalune/settings.txt"),
              "/home/a/.local/share/tovalune/tovalune/window.txt");
    EXPECT_EQ(engine::windowPlacementFile("settings.txt"), "window.txt");
    EXPECT_EQ(engine::windowPlacementFile(""), "");  // settings in memory only: nothing remembered either

    test::TempFolder dir("placement");
    std::string file = dir.file("window.txt");
    EXPECT_FALSE(engine::readWindowPlacement(file));
    for (WindowPlacement p : {WindowPlacement{1000, 600, false}, WindowPlacement{480, 288, true}}) {
        ASSERT_TRUE(engine::writeWindowPlacement(file, p));
        EXPECT_EQ(engine::readWindowPlacement(file), p);
    }
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    EXPECT_FALSE(engine::writeWindowPlacement(dir.file("no-such-folder/window.txt"), {800, 480, false}));
}

TEST(WindowPlacementTest, AnythingButOurOwnLinesMeansNothingRemembered) {
    test::TempFolder dir("placement");
    std::string file = dir.file("window.txt");
    const char* bad[] = {
        "",
        "size 800 480\nfullscreen 0\n",                               // no header
        "tovalune-window 2\nsize 800 480\nfullscreen 0\n",            // another format
        "tovalune-window 1\nsize 800\nfullscreen 0\n",                // half a size
        "tovalune-window 1\nsize 0 480\nfullscreen 0\n",              // no width
        "tovalune-window 1\nsize 800 99999\nfullscreen 0\n",          // absurd height
        "tovalune-window 1\nsize 800 480 12\nfullscreen 0\n",         // more than a size
        "tovalune-window 1\nsize 800 480\nfullscreen 2\n",            // neither on nor off
        "tovalune-window 1\nsize 800 480\n",                          // fullscreen untold
        "tovalune-window 1\nsize wide tall\nfullscreen 0\n",          // not numbers
        "tovalune-window 1\nsize 800 480\nfullscreen 0\ncolour 3\n",  // a line of someone else's
    };
    for (const char* text : bad) {
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(engine::readWindowPlacement(file)) << text;
    }
    std::ofstream(file, std::ios::trunc) << "tovalune-window 1\n\nfullscreen 1\nsize 1024 614\n";
    EXPECT_EQ(engine::readWindowPlacement(file), (WindowPlacement{1024, 614, true}));
}

}  // namespace
