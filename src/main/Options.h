#pragma once
// The game binary's command line.
#include <cstdint>
#include <string>

struct Options {
    std::string assets;    // empty: the default asset root
    std::string settings;  // empty: the default settings file
    bool headless = false;
    bool gate = false;  // headless: the window's host, with the grown-ups' gate
    bool hasSeed = false;
    uint64_t seed = 0;
    std::string script;  // empty: none; "-": standard input
    std::string trace;   // empty: none; "-": standard output
    std::string shots;   // empty: the working folder
    std::string record;  // empty: none; else the file a window session's input is written to
    // The window's size in pixels at the start; headless, the size of the offscreen target.
    int width = 800;
    int height = 480;
    bool sizeGiven = false;  // --size wins over the size the window had last time
    bool verbose = false;    // debug lines on standard error too
    bool help = false;
    bool version = false;
};

// Reads argv into `out`; on a bad option returns false with one line saying what is wrong.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);
// The text of --help.
const char* usageText();
constexpr const char* kVersion = "0.1.0";
