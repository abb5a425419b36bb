// The headless runner: a script drives a fixture scene drawn by the offscreen renderer, the
// trace and tree lines come out as documented; and the game binary's command line.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/headless/HeadlessRunner.h"
#include "engine/scene/Picture.h"
#include "support/Process.h"
#include "sdl_support.h"

namespace {

using test::Rgb;

// A scene with one picture; a tap plays an effect, the back key ends the app.
class FixtureLayer : public engine::Layer {
public:
    // The trace identifies the scene by this string: both "scene FixtureLayer" and the layer's
    // node line in the expected trace come from it, so a change here must be made there too.
    const char* typeName() const override { return "FixtureLayer"; }
    bool init() override {
        engine::Layer::init();
        // The tree line's numbers follow from these: 8 x 4 pixels scaled by 10 give 80 x 40, and
        // centred on (400, 240) the lower corner is 400 - 40 = 360 and 240 - 20 = 220. The order 2
        // and the tag 5 end the same line.
        auto* pic = add(make<engine::Picture>("fix/halves.png"));
        pic->setPosition(400, 240);
        pic->setScale(10);
        pic->setTag(5);
        pic->setZOrder(2);
        listeners().touch.push_back({{},
                                     {},
                                     [this](const std::vector<engine::Touch>& ts, engine::InputEvent&) {
                                         stage->audio().playEffect("fx/tap.mp3");
                                         (void)ts;
                                     },
                                     {}});
        // The key listener is what ends the scripted run: after "key back" the trace closes with
        // "end", and the script's last wait adds nothing to it.
        listeners().keyReleased.push_back([this](engine::Key, engine::InputEvent&) { stage->end(); });
        return true;
    }
    // Borrowed, not owned. It is null until onLaunch() sets it, and both listeners use it
    // unchecked, so it has to be set before any input arrives.
    engine::Stage* stage = nullptr;
};

struct FixtureApp : engine::Application {
    explicit FixtureApp(engine::Stage& s) : stage(s) {}
    // The order matters: the layer gets its stage and context before init() builds the picture and
    // the listeners. Once it has been moved into the scene the local pointer is empty, so any
    // further set-up belongs above that.
    bool onLaunch() override {
        auto layer = std::make_unique<FixtureLayer>();
        layer->stage = &stage;
        layer->attachTo(stage.context());
        layer->init();
        auto scene = engine::Scene::create(stage.context());
        scene->add(std::move(layer));
        stage.runFirstScene(std::move(scene));
        return true;
    }
    engine::Stage& stage;
};

struct RunnerTest : ::testing::Test {
    // Declared first because app and runner are both built from its stage; members are constructed
    // in this order and destroyed in reverse.
    test::RenderFixture f{engine::SdlRenderer::createOffscreen(test::rendererLog(), 800, 480)};
    test::TempFolder shots{"shots"};
    FixtureApp app{f.stage};
    engine::HeadlessRunner runner{f.stage, app};
    std::vector<std::string> trace;

    // The picture file has to exist before onLaunch(), whose init() names it, and the trace sink
    // goes in before it too, so that whatever launching traces is kept.
    RunnerTest() {
        test::writePng(f.assets.file("fix/halves.png"), 8, 4, [](int x, int) { return x < 4 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}; });
        f.stage.context().log.setTraceSink([this](const std::string& l) { trace.push_back(l); });
        runner.setShotsFolder(shots.path.string());
        app.onLaunch();
    }
    // The sink writes into trace, which is destroyed before f and its stage. Taking the sink out
    // first keeps a line traced during teardown from reaching a vector that is gone.
    ~RunnerTest() override { f.stage.context().log.setTraceSink({}); }
    // Plays the script from memory to its end and returns the runner's exit code. What the runner
    // wrote as errors replaces the text in errors, when the caller passes a string for it.
    int run(const std::string& script, std::string* errors = nullptr) {
        std::istringstream in(script);
        std::ostringstream err;
        int code = runner.run(in, err);
        if (errors) *errors = err.str();
        return code;
    }
};

TEST_F(RunnerTest, AScriptDrivesTheSceneAndTheTraceAndTreeLinesFollowTheFormat) {
    ASSERT_NE(f.renderer, nullptr);
    // Times are counted in frames of a sixtieth of a second: the wait takes 30 (0.500), the tap
    // two more (32 / 60 = 0.533) and the key one (33 / 60 = 0.550). The tree, shot and echo take
    // none, which is why the echo still reads 0.533.
    int code =
        run("# a fixture run\n"
            "wait 0.5\n"
            "tap 400 240   # on the picture\n"
            "tree\n"
            "shot middle\n"
            "echo tapped\n"
            "key back\n"
            "wait 5\n");
    EXPECT_EQ(code, 0);
    // A node line holds depth, type, file, x, y, width, height, visible, order and tag; "-" stands
    // for no file and -1 for a tag never set. The whole list is compared, so one extra trace line
    // from the engine fails the test. A shot leaves no line.
    const std::vector<std::string> expected = {
        "0.000 scene FixtureLayer",
        "0.533 effect play fx/tap.mp3",
        "0.533 node 0 Scene - 0 0 800 480 1 0 -1",
        "0.533 node 1 FixtureLayer - 0 0 800 480 1 0 -1",
        "0.533 node 2 Picture fix/halves.png 360 220 80 40 1 2 5",
        "0.533 echo tapped",
        "0.550 end",
    };
    EXPECT_EQ(trace, expected);
    const std::regex line(R"(^\d+\.\d{3} [a-z]+( .*)?$)");
    for (auto& l : trace) EXPECT_TRUE(std::regex_match(l, line)) << l;
    // The shot shows the picture where the tree says it is, in the 800 x 480 design area.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> png(IMG_Load(shots.file("middle.png").c_str()), SDL_FreeSurface);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 800);
    EXPECT_EQ(png->h, 480);
    // The tree's box runs from 360 to 440 across and 220 to 260 down. The probes at 370 and 430
    // lie ten pixels inside its ends, 350 lies ten outside, and row 265 is five past its edge. The
    // box is centred on row 240, so it covers the same rows whichever way y grows.
    EXPECT_TRUE(test::near(test::pixel(png.get(), 370, 240), {255, 0, 0}, 3));
    EXPECT_TRUE(test::near(test::pixel(png.get(), 430, 240), {0, 0, 255}, 3));
    EXPECT_TRUE(test::near(test::pixel(png.get(), 350, 240), {0, 0, 0}, 3));
    EXPECT_TRUE(test::near(test::pixel(png.get(), 400, 265), {0, 0, 0}, 3));
}

TEST_F(RunnerTest, ABadLineStopsTheRunNamingItsNumber) {
    std::string errors;
    // Blank lines and comments count towards the number: "tap 10", with its Y left out, is the
    // fourth line although only the second command.
    EXPECT_EQ(run("wait 0.1\n\n# fine so far\ntap 10\necho never\n", &errors), 2);
    EXPECT_EQ(errors, "script line 4: expected: tap X Y\n");
    // The launch line is still the last one, so the echo after the bad line never ran.
    EXPECT_EQ(trace.back(), "0.000 scene FixtureLayer");
}

TEST_F(RunnerTest, WithoutAShotsFolderAShotWritesNothingAndSaysSoOnce) {
    // A benchmark or a tool that plays a test's script without --shots must not litter the
    // folder it runs in with screenshots.
    f.stage.context().log.resetWarnings();
    std::vector<std::string> logged;
    // The sink holds a reference to the local logged, so it is taken out again before the test
    // returns.
    f.stage.context().log.setSink([&](const std::string& l) { logged.push_back(l); });
    test::TempFolder cwd{"no-shots"};
    // The current folder belongs to the whole process. It is put back before the checks, so that
    // later tests find their relative paths unchanged.
    auto before = std::filesystem::current_path();
    std::filesystem::current_path(cwd.path);
    // A second runner on the same stage, because the fixture's own already has a shots folder set.
    engine::HeadlessRunner plain{f.stage, app};
    std::istringstream in("shot one\nshot two\n");
    std::ostringstream err;
    EXPECT_EQ(plain.run(in, err), 0);
    std::filesystem::current_path(before);
    f.stage.context().log.setSink({});
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path));
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("no --shots folder") != std::string::npos; }),
              1);
}

// The game binary.
struct BinaryTest : ::testing::Test {
    test::TempFolder dir{"binary"};
    // The extra options come after the fixed ones. Settings point into the temporary folder, so a
    // test run neither reads nor changes a player's own.
    std::vector<std::string> args(std::vector<std::string> extra) {
        std::vector<std::string> a = {TOVALUNE_BINARY, "--assets", TOVALUNE_ASSETS, "--settings", dir.file("settings.txt")};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a process is started to read it.
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(dir.file(name)) << text; }
    // A file that cannot be opened reads as empty text, so a check that something is absent proves
    // little without another that something is present.
    static std::string read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(BinaryTest, AScriptFileRunsHeadlessWithTraceAndShots) {
    writeFile("run.txt", "wait 0.25\necho ready\nshot launch\nquit\necho after quit\n");
    test::Process p(args({"--headless", "--seed", "4", "--script", dir.file("run.txt"), "--trace", dir.file("trace.txt"),
                          "--shots", dir.file("shots")}));
    p.closeInput();
    ASSERT_EQ(p.wait(), 0) << p.err;
    std::string trace = read(dir.file("trace.txt"));
    EXPECT_NE(trace.find("0.000 settings NUMSCEBE=0\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("0.250 echo ready\n"), std::string::npos) << trace;
    // The checks above have shown that the trace was written, so this absence means that "quit"
    // stopped the script before its last line.
    EXPECT_EQ(trace.find("after quit"), std::string::npos) << trace;
    // The test only names the shots folder; the run creates it.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> png(IMG_Load(dir.file("shots/launch.png").c_str()), SDL_FreeSurface);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 800);
    EXPECT_EQ(png->h, 480);
}

TEST_F(BinaryTest, StandardInputIsActedOnLineByLineAsItArrives) {
    test::Process p(args({"--headless", "--script", "-", "--trace", "-"}));
    p.write("wait 0.5\necho one\n");
    // Input is still open here, so the echo can only appear if lines are carried out as they come,
    // not once the input has ended.
    ASSERT_TRUE(p.waitForOutput("0.500 echo one\n", 20)) << p.out << p.err;
    // The run waits for more: nothing after the first echo yet.
    EXPECT_EQ(p.out.find("two"), std::string::npos);
    p.write("wait 1\necho two\n");
    // Script time stands still while the run waits for input: 0.5 + 1 gives exactly 1.500, however
    // long the test took to write the second part.
    ASSERT_TRUE(p.waitForOutput("1.500 echo two\n", 20)) << p.out;
    p.closeInput();
    EXPECT_EQ(p.wait(), 0);
}

TEST_F(BinaryTest, BadOptionsAndBadScriptLinesExitWithCodeTwoAndOneLine) {
    writeFile("bad.txt", "shot early\necho fine\nwait soon\n");
    writeFile("with.txt", "with tap 1 2\n");
    // The messages are compared with the whole error output, so a second line or a different
    // prefix fails. Some cases hold two mistakes on purpose and fix which is reported: bad.txt has
    // a bad third line, but without --headless the option is refused first.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--frobnicate"}, "tovalune: unknown option \"--frobnicate\" (see --help)\n"},
        {{"--headless", "--seed"}, "tovalune: --seed needs a value (see --help)\n"},
        {{"--headless", "--seed", "-3"}, "tovalune: --seed needs a whole number of 0 or more, not \"-3\"\n"},
        {{"--script", dir.file("bad.txt")}, "tovalune: --script needs --headless\n"},
        {{"--shots", dir.file("shots")}, "tovalune: --shots needs --headless or --record\n"},
        {{"--headless", "--record", dir.file("r.txt")},
         "tovalune: --record records a window session (a headless run is a script already)\n"},
        {{"--record", dir.file("no/r.txt")},
         "tovalune: cannot write record \"" + dir.file("no/r.txt") + "\": No such file or directory\n"},
        {{"--record", dir.file("")}, "tovalune: cannot write record \"" + dir.file("") + "\": is not a regular file\n"},
        {{"--headless", "--script", dir.file("with.txt")},
         "tovalune: script line 1: expected: with down|move|up X Y [FINGER], or with key back\n"},
        {{"--headless", "--size", "1600"}, "tovalune: --size needs WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"1600\"\n"},
        {{"--headless", "--size", "0x480"}, "tovalune: --size needs WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"0x480\"\n"},
        {{"--headless", "--size", "800x-4"}, "tovalune: --size needs WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"800x-4\"\n"},
        {{"--headless", "--size", "9000x480"},
         "tovalune: --size needs WIDTHxHEIGHT in pixels, 1 to 8192 each, not \"9000x480\"\n"},
        {{"--headless", "--script", dir.file("none.txt")}, "tovalune: script \"" + dir.file("none.txt") + "\" is missing\n"},
        // A script file is checked whole first: line 1 would write a shot, but nothing runs.
        {{"--headless", "--script", dir.file("bad.txt"), "--trace", dir.file("t.txt"), "--shots", dir.file("shots")},
         "tovalune: script line 3: expected: wait SECONDS\n"},
    };
    for (const Case& c : cases) {
        test::Process p(args(c.args));
        p.closeInput();
        EXPECT_EQ(p.wait(), 2) << c.message;
        EXPECT_EQ(p.err, c.message);
    }
    // Checked after all the cases: a refused command line leaves no shots, trace or settings
    // behind, though every run was given a settings path and the last one a trace and a shots
    // folder.
    EXPECT_FALSE(std::filesystem::exists(dir.file("shots")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("t.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("settings.txt")));

    // Read from standard input, the lines before the bad one have run.
    test::Process p(args({"--headless", "--script", "-", "--trace", "-"}));
    // Unlike a file, standard input cannot be checked ahead, so the echo is carried out before the
    // drag, which has three of its five numbers, is refused.
    p.write("echo first\ndrag 1 2 3\n");
    p.closeInput();
    EXPECT_EQ(p.wait(), 2);
    EXPECT_NE(p.out.find("echo first"), std::string::npos);
    EXPECT_NE(p.err.find("tovalune: script line 2: expected: drag X1 Y1 X2 Y2 SECONDS\n"), std::string::npos) << p.err;
}

TEST_F(BinaryTest, HelpAndVersion) {
    test::Process help(args({"--help"}));
    help.closeInput();
    EXPECT_EQ(help.wait(), 0);
    for (const char* word : {"--headless", "--script FILE|-", "--record FILE", "tap X Y", "with LINE",
                             "T node DEPTH TYPE FILE X Y W H VISIBLE Z TAG"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    test::Process version(args({"--version"}));
    version.closeInput();
    EXPECT_EQ(version.wait(), 0);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix and leaves the version itself open.
    EXPECT_EQ(version.out.rfind("tovalune ", 0), 0u);
}

}  // namespace
