/*
 * Turns the command line into an Options value by looking up each argument in one table, which
 * says whether a value follows and which field it sets. Seeds and sizes go through parsers that
 * leave their targets alone on failure. Rules that tie options together are checked once the whole
 * line is read, so --script may come before --headless. The first problem ends the parse with one
 * line of text, and fields set before it stay set. The help text is separate from the table, so a
 * new option needs an entry in both.
 */
#include "main/Options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace {

// A new field needs a row in kOptions and a case in parseOptions: that switch has no default, so a
// field without a case would be accepted and change nothing.
enum class Field { Assets, Settings, Headless, Gate, Seed, Script, Trace, Shots, Record, Size, Verbose, Help, Version };

struct OptionRule {
    std::string_view name;
    bool takesValue;
    Field field;
};

// Names must stay unique, since the lookup runs through the whole table and the later of two equal
// rows would win. The order of rows is otherwise free and need not follow the enum.
constexpr OptionRule kOptions[] = {
    {"--assets", true, Field::Assets},    {"--settings", true, Field::Settings}, {"--headless", false, Field::Headless},
    {"--seed", true, Field::Seed},        {"--script", true, Field::Script},     {"--trace", true, Field::Trace},
    {"--shots", true, Field::Shots},      {"--size", true, Field::Size},         {"--verbose", false, Field::Verbose},
    {"--record", true, Field::Record},    {"--gate", false, Field::Gate},        {"--help", false, Field::Help},
    {"--version", false, Field::Version},
};

bool parseSeed(const std::string& text, uint64_t& seed) {
    // strtoull takes a minus sign and wraps the result, so "-1" would become 18446744073709551615.
    // Empty text has to be caught here too: it would pass the end check below as 0.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    // A successful strtoull leaves errno as it was, so an old error would look like an overflow of
    // this number if it were not cleared.
    errno = 0;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // Overflow shows only in errno, trailing text only in `end`: "12a" stops at the "a" and is
    // refused, and so is "abc", where nothing is converted and `end` stays at the start.
    if (errno != 0 || *end != '\0') return false;
    seed = v;
    return true;
}

// "WIDTHxHEIGHT", each side 1 to kMaxSide pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    // The same limit is written out in the --size error text and in the help, so the three have to
    // change together.
    constexpr long kMaxSide = 8192;
    const size_t x = text.find('x');
    // Both sides need at least one character: "x480" has its x at 0, and "800x" has it at 3 with a
    // size of 4, so 3 + 1 reaches the end.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    long sides[2] = {0, 0};
    // The split is at the first x, so "800x480x2" gives "800" and "480x2", and the second part
    // fails the digit check.
    const std::string parts[2] = {text.substr(0, x), text.substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        // Digits only keeps out signs and spaces that strtol would accept. Five digits at most
        // keep the value at 99999 or less, which fits any long, so strtol cannot overflow and
        // needs no errno check.
        if (parts[i].find_first_not_of("0123456789") != std::string::npos || parts[i].size() > 5) return false;
        sides[i] = std::strtol(parts[i].c_str(), nullptr, 10);
        if (sides[i] < 1 || sides[i] > kMaxSide) return false;
    }
    // Written only after both sides have passed, so "800x0" leaves the width as well as the height
    // unchanged.
    width = int(sides[0]);
    height = int(sides[1]);
    return true;
}

}  // namespace

// Options are applied from left to right, so when one is given twice the later value wins.
// Starting at 1 skips the program name; with no arguments `out` keeps its defaults.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const OptionRule* rule = nullptr;
        // The whole argument has to equal a name: "--seed=5" or a shortened "--verb" is an unknown
        // option.
        for (const OptionRule& r : kOptions)
            if (r.name == arg) rule = &r;
        if (!rule) {
            error = "unknown option \"" + std::string(arg) + "\" (see --help)";
            return false;
        }
        std::string value;
        if (rule->takesValue) {
            // An empty value is refused like a missing one, because an empty string in Options
            // means that the option was not given.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                error = std::string(arg) + " needs a value (see --help)";
                return false;
            }
            // Moves past the value so that the loop does not read it as an option. Whatever comes
            // next is taken: "--trace --headless" names a trace file "--headless" and does not
            // turn headless on.
            value = argv[++i];
        }
        switch (rule->field) {
            case Field::Assets: out.assets = value; break;
            case Field::Settings: out.settings = value; break;
            case Field::Headless: out.headless = true; break;
            case Field::Gate: out.gate = true; break;
            case Field::Seed:
                if (!parseSeed(value, out.seed)) {
                    error = "--seed needs a whole number of 0 or more, not \"" + value + "\"";
                    return false;
                }
                // Set apart from the seed itself because 0 is a valid seed; without the flag, main
                // takes one from the clock.
                out.hasSeed = true;
                break;
            case Field::Script: out.script = value; break;
            case Field::Trace: out.trace = value; break;
            case Field::Shots: out.shots = value; break;
            case Field::Record: out.record = value; break;
            case Field::Size:
                if (!parseSize(value, out.width, out.height)) {
                    error = "--size needs WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"" + value + "\"";
                    return false;
                }
                out.sizeGiven = true;
                break;
            case Field::Verbose: out.verbose = true; break;
            case Field::Help: out.help = true; break;
            case Field::Version: out.version = true; break;
        }
    }
    // A window takes no script; its shots are the ones a recording takes.
    if (!out.headless && (!out.script.empty() || (!out.shots.empty() && out.record.empty()))) {
        // With no script, only the shots can have brought the check here; with both given, the
        // script is the one named.
        error = out.script.empty() ? "--shots needs --headless or --record" : "--script needs --headless";
        return false;
    }
    // Waits until after the loop like the check above, since either option may come first.
    if (out.headless && !out.record.empty()) {
        error = "--record records a window session (a headless run is a script already)";
        return false;
    }
    return true;
}

// The text has static storage, so the caller neither copies nor frees it.
const char* usageText() {
    return R"(Usage: tovalune [OPTIONS]

Options:
  --assets DIR      asset root (default: the installed data folder, else ./assets)
  --settings FILE   settings store file (default: a file in the user's preference folder)
  --headless        no window and no audio device; virtual clock at exactly 1/60 s a frame
  --seed N          seed of the random source (default: from the clock)
  --script FILE|-   input script; '-' reads standard input one line at a time, acting on each
                    line as it arrives (a script file is checked whole before anything runs)
  --trace FILE|-    write the trace, one line per observable event
  --shots DIR       folder for the PNGs that `shot` writes: the game's area as the window
                    shows it, without bars (800 x 480 at the default size)
  --size WxH        the window's size in pixels at the start, headless the size of what is
                    drawn (default 800x480); from 1.5 pixels per design point on, as at
                    1600x960, the pictures come from the twice-size set
  --record FILE     in the window: write the session's input (touches, keys, going to the
                    background and back) to FILE as a script whose headless replay, with the
                    seed, size and settings its first lines name, plays the same steps; F12
                    adds a `shot` line (and with --shots DIR writes DIR/NAME.png at once)
  --gate            headless: the policy link and the more-games button wait behind the
                    grown-ups' gate, as in the window (its replays need it); nothing is opened
  --verbose         also print the debug log (host requests, the scenes' LOG lines) on
                    standard error; warnings always show (TOVALUNE_LOG=debug does the same)
  --help            this text
  --version         the version

Script lines ('#' starts a comment; coordinates in design points, 800 x 480, origin bottom left):
  wait S                    advance S seconds of virtual time, frame by frame
  tap X Y                   touch begins and ends at (X, Y) in one frame each
  drag X1 Y1 X2 Y2 S        touch begins at 1, moves in a straight line for S seconds, ends at 2
  down X Y [F] | move X Y [F] | up X Y [F]
                            one touch event each, in the next frame; F the finger, 0 to 9
                            (default 0), so that several fingers can be down at once
  key back | key sound      the back key is released | the sound key (M) is pressed
  with LINE                 LINE a down, move, up or key back line: its event waits for the
                            next line that runs a frame, so that several arrive in one frame
  background | foreground   the app leaves or returns to the screen
  shot NAME                 write DIR/NAME.png of what the screen shows now
  tree                      write the running scene's node tree to the trace
  echo TEXT                 write `T echo TEXT` to the trace
  quit                      end the run

Checks, for tests: a check that does not hold ends the run with exit code 1 and one line,
"script line N: what was expected; what was seen". `within S` keeps stepping frames for up to
S seconds until the check holds (default 0: it must hold now).
  expect [within S] TEXT    a trace line written since the one the last `expect` found (or
                            since the start) has TEXT in it, after its time (`tree` lines
                            are not looked at: expect-node is for the tree)
  expect-no TEXT            no trace line since then has TEXT in it
  expect-node [within S] FILE shown | hidden | gone | at X Y | opacity N
                            a shown node (it and every parent visible) shows the picture
                            FILE; no shown node does; no node in the tree does; a shown one
                            has the middle of its box within 1 point of (X, Y); a shown one is
                            drawn at opacity N (0 to 255, its parents' included)

Trace lines: `T KIND DETAILS`, T the virtual time in seconds with three decimals:
  0.000 scene PolicyScene                   the running scene changed (class name)
  1.017 music play FILE loop|once           | music stop | music pause | music resume
  1.017 effect play FILE                    | effect stopall
  0.000 host METHOD                         every outgoing host call
  0.000 settings KEY=VALUE                  every settings write; `settings flush` for a flush
  2.050 log TEXT                            every line of the debug log
  3.000 end                                 the app was asked to end
  T node DEPTH TYPE FILE X Y W H VISIBLE Z TAG   one line per node of a `tree`

In the window: F11 or Alt+Enter switches fullscreen; Escape or Backspace is the back key; M
switches all sound on or off; F12, while recording, takes a screenshot. The window can be resized; the game keeps its 800 x 480 area
whole, with bars where needed. Its size and fullscreen are remembered in window.txt beside the
settings file (--size wins). Closing the window ends the game as "Yes" to its exit question does.

Settings (the music switch, the map number) live in settings.txt in SDL's preference folder
for "tovalune", normally ~/.local/share/tovalune/tovalune/settings.txt.

Environment: TOVALUNE_LOG_INPUT=1 logs (and so traces) every touch the window receives;
TOVALUNE_POLICY_URL=URL is the privacy page the policy link opens (default: the one shipped);
TOVALUNE_MORE_GAMES_URL=URL is the page the more-games button opens (default: none). Both wait
behind a grown-ups' gate: hold its button for 3 seconds; a tap outside it goes back.

A bad option or script line stops the run with exit code 2 and one line saying what is wrong;
a script's check that fails, with exit code 1.
)";
}
