// A script's checks: how `expect`, `expect-no` and `expect-node` lines read, what they find in
// the trace and the tree, and how a failed one ends the run.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/Script.h"
#include "test_support.h"

namespace {

using engine::Expectation;

// A node that shows a named picture without a file behind it.
class Shows : public engine::Node {
public:
    explicit Shows(std::string file) : _file(std::move(file)) { setContentSize({20, 10}); }
    // This name is what the `expect-node` lines find the node by.
    std::string shownFile() const override { return _file; }

private:
    std::string _file;
};

struct NoApp : engine::Application {
    bool onLaunch() override { return true; }
};

// Half a second in, a line is logged (traced as "log ping") and the star is hidden.
struct ExpectTest : ::testing::Test {
    test::StageFixture f;
    NoApp app;
    engine::Node* group = nullptr;
    engine::Node* star = nullptr;
    std::vector<std::string> trace;
    std::unique_ptr<engine::HeadlessRunner> runner;

    ExpectTest() {
        // Set before the runner starts to watch, because a trace sink set later replaces the one
        // in place.
        f.stage.context().log.setTraceSink([this](const std::string& l) { trace.push_back(l); });
        runner = std::make_unique<engine::HeadlessRunner>(f.stage, app);
        runner->watchTrace();
        group = f.scene->add(std::make_unique<engine::Node>());
        group->setPosition(100, 50);
        group->setOpacity(128);
        star = group->add(std::make_unique<Shows>("fix/star.png"));
        star->setPosition(10, 5);
        // The size is 20 x 10, so a centre anchor lies 10, 5 from the node's corner. The checks
        // expect the anchor's place on the stage: 100 + 10, 50 + 5.
        star->setAnchor({0.5f, 0.5f});
        // In the tree but not visible, which tells `hidden` apart from `gone`.
        f.scene->add(std::make_unique<Shows>("fix/moon.png"))->setVisible(false);
        // Runs on stage time, which passes while a script waits. Checks without `wait` or `within`
        // do not bring it on, so the star is still shown after a whole row of them.
        f.scene->scheduleOnce(
            [this](float) {
                f.stage.context().log.debug("ping");
                star->setVisible(false);
            },
            0.5f);
    }
    ~ExpectTest() override {
        runner.reset();
        // The sink writes to `trace`, and members are destroyed in reverse order: `trace` goes
        // before the stage and its log, so the sink must be off by then.
        f.stage.context().log.setTraceSink({});
    }

    // Gives 0 when the script ran through and 1 when a check failed, with the message in `errors`.
    // Calls in one test share the runner: stage time and the last trace line found carry over,
    // while script lines are numbered from 1 again.
    int run(const std::string& script, std::string* errors = nullptr) {
        std::istringstream in(script);
        std::ostringstream err;
        const int code = runner->run(in, err);
        if (errors) *errors = err.str();
        return code;
    }
};

TEST(ExpectLines, ReadAsWrittenOrRefusedWithTheirUsage) {
    const char* kNodeUsage = "expected: expect-node [within S] FILE shown|hidden|gone|at X Y|opacity N";
    struct Case {
        const char* line;
        bool good;
        Expectation::Kind kind;
        // For a good line, the text or file to look for; for a refused one, the whole error
        // message.
        const char* text;
        double within;
    };
    // Blanks at the end of a text are dropped and runs of them become one, so "settings
    // NUMSCEBE=1 " is looked for with a single blank. The refused lines sit just past a limit: 601
    // seconds against 600, opacity 256 against 255, and 1e39, which is more than a float can hold
    // (about 3.4e38).
    const Case cases[] = {
        {"expect scene MenuScene", true, Expectation::Trace, "scene MenuScene", 0},
        {"expect within 2.5 settings  NUMSCEBE=1 ", true, Expectation::Trace, "settings NUMSCEBE=1", 2.5},
        {"expect-no effect play", true, Expectation::NoTrace, "effect play", 0},
        {"expect-no within 2 end", true, Expectation::NoTrace, "within 2 end", 0},  // no waiting for an absence
        {"expect-node a/b.png shown", true, Expectation::NodeShown, "a/b.png", 0},
        {"expect-node within 1 a/b.png gone", true, Expectation::NodeGone, "a/b.png", 1},
        {"expect-node a/b.png at 10 20.5", true, Expectation::NodeAt, "a/b.png", 0},
        {"expect-node a/b.png opacity 255", true, Expectation::NodeOpacity, "a/b.png", 0},
        {"expect", false, {}, "expected: expect [within SECONDS] TEXT", 0},
        {"expect within 2", false, {}, "expected: expect [within SECONDS] TEXT", 0},
        {"expect within soon x", false, {}, "expected: expect within SECONDS ...", 0},
        {"expect within 601 x", false, {}, "within takes at most 600 seconds", 0},
        {"expect within -1 x", false, {}, "within needs a time of 0 or more seconds", 0},
        {"expect-node a/b.png", false, {}, kNodeUsage, 0},
        {"expect-node a/b.png at 10", false, {}, kNodeUsage, 0},
        {"expect-node a/b.png at 10 1e39", false, {}, kNodeUsage, 0},
        {"expect-node a/b.png opacity 256", false, {}, kNodeUsage, 0},
        {"expect-node a/b.png shown now", false, {}, kNodeUsage, 0},
    };
    for (const Case& c : cases) {
        engine::ScriptCommand cmd;
        std::string error;
        ASSERT_EQ(engine::parseScriptLine(c.line, cmd, error), c.good) << c.line;
        if (!c.good) {
            EXPECT_EQ(error, c.text) << c.line;
            continue;
        }
        EXPECT_EQ(cmd.kind, engine::ScriptCommand::Expect) << c.line;
        EXPECT_EQ(cmd.expectation.kind, c.kind) << c.line;
        EXPECT_EQ(cmd.expectation.text, c.text) << c.line;
        EXPECT_EQ(cmd.expectation.within, c.within) << c.line;
    }
}

TEST_F(ExpectTest, ATraceLineIsWaitedForWithinItsTimeAndFoundOnlyOnce) {
    std::string errors;
    // Found in the frame it is written in: the run goes on from there, not from the limit.
    EXPECT_EQ(run("expect within 2 log ping\necho after\n", &errors), 0) << errors;
    EXPECT_EQ(trace.back(), "0.500 echo after");
    // A line that was found does not count again, and the time is only looked at after it.
    EXPECT_EQ(run("expect log ping\n", &errors), 1);
    // The search starts behind "log ping", found by the run before, so the echo is the only line
    // left to name.
    EXPECT_EQ(errors,
              "script line 1: expected a trace line with \"log ping\"; the last line traced since the one found was \"0.500 echo "
              "after\"\n");
    // The last line is "0.500 echo after", yet this fails: the time in front of a line is not part
    // of what is matched.
    EXPECT_EQ(run("expect 0.500\n", &errors), 1);
}

TEST_F(ExpectTest, AFailedCheckEndsTheRunAtItsLine) {
    std::string errors;
    EXPECT_EQ(run("wait 0.1\n# not yet\nexpect within 0.2 log ping\necho never\n", &errors), 1);
    EXPECT_EQ(errors,
              "script line 3: expected a trace line with \"log ping\" within 0.2 s; nothing was traced since the start or the "
              "last line found\n");
    EXPECT_TRUE(trace.empty()) << "the run stops at the failed check, before its echo";
}

TEST_F(ExpectTest, AnAbsenceLooksAtWhatCameSinceTheLastLineFound) {
    std::string errors;
    // One second is past the ping. The first absence holds and lets the run go on; the second
    // fails.
    EXPECT_EQ(run("wait 1\nexpect-no end\nexpect-no log ping\n", &errors), 1);
    EXPECT_EQ(errors, "script line 3: expected no trace line with \"log ping\"; it was traced\n");
    // A failed `expect-no` does not use the line up: `expect` still finds it here. Only then does
    // it lie behind the search, and the same absence holds.
    EXPECT_EQ(run("expect log ping\nexpect-no log ping\nexpect-no end\n", &errors), 0) << errors;
}

TEST_F(ExpectTest, NodesAreFoundByTheirPictureAsThePlayerSeesThem) {
    struct Case {
        const char* line;
        const char* failure;  // nullptr: the check holds
    };
    // A place may be a little off: 110.9 54.1 is 0.9 away on both axes and passes, 112 is 2 away
    // and fails. A picture with no node at all counts as hidden as well as gone, but `at` needs a
    // node to compare, so the sun fails there.
    const Case cases[] = {
        {"expect-node fix/star.png shown", nullptr},
        {"expect-node fix/star.png at 110 55", nullptr},
        {"expect-node fix/star.png at 110.9 54.1", nullptr},
        {"expect-node fix/star.png at 112 55", "expected fix/star.png at 112 55; shown at 110 55"},
        // Drawn at the parent's opacity.
        {"expect-node fix/star.png opacity 128", nullptr},
        {"expect-node fix/star.png opacity 255", "expected fix/star.png at opacity 255; shown opacity 128"},
        {"expect-node fix/star.png hidden", "expected fix/star.png hidden; 1 shown"},
        {"expect-node fix/moon.png hidden", nullptr},
        {"expect-node fix/moon.png shown", "expected fix/moon.png shown; 1 in the tree, none shown"},
        {"expect-node fix/moon.png gone", "expected no node showing fix/moon.png; 1 in the tree"},
        {"expect-node fix/sun.png gone", nullptr},
        {"expect-node fix/sun.png hidden", nullptr},
        {"expect-node fix/sun.png at 0 0", "expected fix/sun.png at 0 0; none in the tree"},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_EQ(run(std::string(c.line) + "\n", &errors), c.failure ? 1 : 0) << c.line;
        EXPECT_EQ(errors, c.failure ? "script line 1: " + std::string(c.failure) + "\n" : "") << c.line;
    }
    // A hidden parent hides what it holds; `within` waits for it.
    group->setVisible(false);
    EXPECT_EQ(run("expect-node fix/star.png hidden\n"), 0);
    // With the group shown again, only the scheduled call can hide the star. It does so at 0.5 s,
    // inside the limit of 1 s, and the echo's time shows that the run went on at once.
    group->setVisible(true);
    EXPECT_EQ(run("expect-node within 1 fix/star.png hidden\necho hidden\n"), 0);
    EXPECT_EQ(trace.back(), "0.500 echo hidden");
}

TEST(TraceWatch, PassesEveryLineOnAndPutsTheSinkBackUnlessReplaced) {
    std::vector<std::string> seen;
    engine::Log log;  // whose trace it is
    log.setTraceSink([&](const std::string& l) { seen.push_back(l); });
    {
        engine::TraceWatch watch(log);
        log.trace("one");
        // take() uses the line up, so seen() no longer finds it.
        EXPECT_TRUE(watch.take("one"));
        EXPECT_FALSE(watch.seen("one"));
    }
    log.trace("two");
    // "one" reached this sink through the watch, and "two" directly after the watch had ended.
    EXPECT_EQ(seen.size(), 2u);
    {
        engine::TraceWatch watch(log);
        // The sink is replaced while the watch is alive, so the watch's end must not bring the old
        // one back.
        log.setTraceSink({});
    }
    EXPECT_FALSE(log.tracing()) << "a sink set after the watch stays";
}

}  // namespace
