/*
 * Checks that a session recorded as a script plays back the same. The same events go to a live
 * game and to a ScriptWriter, whose lines are collected into one script; a HeadlessRunner then
 * runs that script on a second, fresh game. Both games log what they hear, stamped with the step,
 * and the two logs must be equal line by line. Events belong to the step that follows them, so the
 * order of events and steps matters on the recording side. A last test checks the number and wait
 * formats on their own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScriptWriter.h"
#include "test_support.h"

using namespace engine;

namespace {

// What the game sees of its input: each touch and key with the step it arrived in, the steps
// at which it went to the background and back, and how many steps ran in all.
struct Heard : Application {
    test::StageFixture f;
    std::vector<std::string> lines;

    Heard() {
        TouchListener l;
        // Makes one listener for each touch phase. `what` is kept as a bare pointer, which holds
        // because the phases are string literals.
        auto hear = [this](const char* what) {
            return [this, what](const std::vector<Touch>& touches, InputEvent&) {
                for (const Touch& t : touches) {
                    std::string line = what;
                    ((line += ' ') += ScriptWriter::number(t.location.x)) += ' ';
                    // Coordinates are logged in the script's own number format, which reads back
                    // to the same float, so a coordinate changed on the way through the script
                    // shows up as a different line.
                    say(line += ScriptWriter::number(t.location.y));
                }
            };
        };
        l.began = hear("began");
        l.moved = hear("moved");
        l.ended = hear("ended");
        l.cancelled = hear("cancelled");
        f.scene->listeners().touch.push_back(l);
        f.scene->listeners().keyReleased.push_back([this](Key, InputEvent&) { say("key"); });
    }
    bool onLaunch() override { return true; }
    // Stops the loop itself, and onForeground() starts it again, so a session with a background
    // event needs a later foreground one if its touches are to be heard.
    void onBackground() override {
        say("background");
        f.stage.stopLoop();
    }
    void onForeground() override {
        say("foreground");
        f.stage.startLoop();
    }
    void onSoundKey() override { say("sound key"); }
    // Stage time is turned back into a step number: 0.05 s * 60 is step 3. It is rounded, not cut
    // off, because a sum of sixtieths can end up just below a whole number.
    void say(const std::string& what) { lines.push_back(std::to_string(std::lround(f.stage.time() * 60)) + " " + what); }
};

// One window event, handed to the stage (or the app) and to the writer alike.
struct Event {
    enum Kind { Began, Moved, Ended, Back, Background, Foreground, Sound };
    // Not explicit, and with defaults for id and place, so that sessions can be written as bare
    // braces and the kinds without a touch need only their name.
    Event(Kind k, int touchId = 0, Vec2 at = {}) : kind(k), id(touchId), p(at) {}
    Kind kind;
    int id;
    Vec2 p;
};
using Session = std::vector<std::vector<Event>>;  // the events pumped before each step

// Appends to `script` and returns the live game's log. An empty inner list is still a step, one
// without events. App events such as Background are called on the game directly, since no window
// is there to send them.
std::vector<std::string> playInWindow(const Session& session, std::string& script) {
    Heard game;
    ScriptWriter writer([&](const std::string& line) { script += line + "\n"; });
    for (const auto& pumped : session) {
        for (const Event& e : pumped) {
            switch (e.kind) {
                case Event::Began:
                    game.f.stage.touchBegan(e.id, e.p);
                    writer.touchBegan(e.id, e.p);
                    break;
                case Event::Moved:
                    game.f.stage.touchMoved(e.id, e.p);
                    writer.touchMoved(e.id, e.p);
                    break;
                case Event::Ended:
                    game.f.stage.touchEnded(e.id, e.p);
                    writer.touchEnded(e.id, e.p);
                    break;
                case Event::Back:
                    game.f.stage.keyReleased(Key::Back);
                    writer.keyBack();
                    break;
                case Event::Background:
                    game.onBackground();
                    writer.background();
                    break;
                case Event::Foreground:
                    game.onForeground();
                    writer.foreground();
                    break;
                case Event::Sound:
                    game.onSoundKey();
                    writer.soundKey();
                    break;
            }
        }
        // The step runs first and is then reported to the writer, after the events pumped before
        // it; reported earlier, those events would be recorded one step late.
        game.f.frames(1);
        writer.stepRan();
    }
    writer.finish();
    // Stamped with the final step, as in replayHeadless(), so equal logs also mean equally many
    // steps, even where nothing was heard at the end.
    game.say("end");
    return game.lines;
}

std::vector<std::string> replayHeadless(const std::string& script) {
    Heard game;
    HeadlessRunner runner(game.f.stage, game);
    std::istringstream in(script);
    std::ostringstream errors;
    // A script the runner rejects fails here with its errors and full text; the log so far is
    // still returned and compared.
    EXPECT_EQ(runner.run(in, errors), 0) << errors.str() << script;
    game.say("end");
    return game.lines;
}

// Value-initialised: that many empty event lists, each a step in which nothing arrives.
Session idle(size_t steps) { return Session(steps); }
Session operator+(Session a, const Session& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ScriptWriter, AReplayDeliversEveryEventInTheStepItCameInAndRunsAsManySteps) {
    using E = Event;
    // 1/3 has no short decimal form and -7 is negative, so `c` tries both the digits and the sign
    // of written coordinates.
    const Vec2 a{100.5f, 200.25f}, b{640, 80}, c{1.0f / 3, -7};
    const struct {
        const char* what;
        Session session;
    } cases[] = {
        {"nothing but steps", idle(5)},
        {"input before the first step, and a last step without any", Session{{{E::Began, 1, a}}, {{E::Ended, 1, a}}} + idle(1)},
        {"a click down and up within one step", idle(3) + Session{{{E::Began, 0, a}, {E::Ended, 0, a}}} + idle(2)},
        {"a drag with several moves in one step and none in the next",
         Session{{{E::Began, 0, a}}, {{E::Moved, 0, b}, {E::Moved, 0, c}}, {}, {{E::Moved, 0, a}}, {{E::Ended, 0, b}}}},
        {"two fingers, one lifted and a third put down in the same step",
         Session{{{E::Began, 5, a}, {E::Began, 6, b}},
                 {{E::Moved, 6, c}, {E::Ended, 5, a}, {E::Began, 7, c}},
                 {{E::Ended, 6, b}, {E::Ended, 7, a}}}},
        {"the back key with a touch, and the sound key between steps",
         Session{{{E::Began, 0, a}, {E::Back}}, {{E::Sound}, {E::Ended, 0, a}}, {{E::Sound}}}},
        {"a touch pumped before the background is dropped, later ones are heard",
         Session{{{E::Began, 0, a}, {E::Background}}} + idle(4) +
             Session{{{E::Foreground}, {E::Began, 1, b}}, {{E::Ended, 1, b}}}},
        {"a touch held through the background is cancelled, not ended",
         Session{{{E::Began, 0, a}}, {{E::Background}}, {{E::Ended, 0, a}, {E::Foreground}}, {}}},
        {"a pause longer than one wait line may be",
         Session{{{E::Began, 0, a}}} + idle(36000 * 2 + 7) + Session{{{E::Ended, 0, a}}}},
    };
    for (const auto& c : cases) {
        std::string script;
        // Must come before the replay, as this call fills `script`.
        const std::vector<std::string> live = playInWindow(c.session, script);
        EXPECT_EQ(replayHeadless(script), live) << c.what << "\n" << script;
    }
}

TEST(ScriptWriter, NumbersAndWaitsReadBackExactly) {
    // Compares as floats, where -0 equals 0, so writing -0 as "0" passes here too.
    for (float v : {0.0f, -0.0f, 1.0f, 0.1f, 123.456f, 1.0f / 3, -799.99f, 3e-7f})
        EXPECT_EQ(std::strtof(ScriptWriter::number(v).c_str(), nullptr), v) << ScriptWriter::number(v);
    EXPECT_EQ(ScriptWriter::number(-0.0f), "0");
    EXPECT_EQ(ScriptWriter::waitLines(90), std::vector<std::string>{"wait 1.5"});
    // 1/60 s is 0.01667, written as 0.017; times 60 that is 1.02, still nearest to one step.
    EXPECT_EQ(ScriptWriter::waitLines(1), std::vector<std::string>{"wait 0.017"});
    // One line holds at most 600 s, which is 36000 steps, so the one step left over gets a line of
    // its own.
    EXPECT_EQ(ScriptWriter::waitLines(36001), (std::vector<std::string>{"wait 600", "wait 0.017"}));
    EXPECT_TRUE(ScriptWriter::waitLines(0).empty());
}

}  // namespace
