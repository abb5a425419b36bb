#pragma once
// The real game on the real assets, headless: a session with the null renderer and a recording
// audio player, a fresh settings file, the trace collected in memory, a fixed random seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "scenes/SceneTable.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/headless/TreeDump.h"
#include "engine/stage/Stage.h"

namespace test {

class GameFixture : public ::testing::Test {
protected:
    // Everything the engine keeps belongs to the stage, so a fresh one starts clean.
    GameFixture() {
        stage.context().log.setSink([](const std::string&) {});
    }

    // The whole game from launch.
    void launch() { app.onLaunch(); }
    // One scene on its own, as if the previous one had handed over.
    void open(SceneId id) { stage.runFirstScene(createScene(stage.context(), id)); }

    void run(const std::string& line) {
        engine::ScriptCommand c;
        std::string error;
        ASSERT_TRUE(engine::parseScriptLine(line, c, error)) << error;
        runner.execute(c);
    }
    void seconds(double s) { runner.frames(s); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runner.oneFrame();
    }
    void tap(float x, float y) { run("tap " + std::to_string(x) + " " + std::to_string(y)); }
    void back() { run("key back"); }

    std::string runningScene() const {
        auto* s = stage.runningScene();
        return s ? s->layerName() : "";
    }
    // Trace lines (without their time) that contain `text`.
    std::vector<std::string> traced(const std::string& text) const {
        std::vector<std::string> out;
        for (auto& l : trace)
            if (l.find(text) != std::string::npos) out.push_back(l.substr(l.find(' ') + 1));
        return out;
    }
    bool wasTraced(const std::string& text) const { return !traced(text).empty(); }
    // Time of the first trace line containing `text`, or -1.
    double timeOf(const std::string& text) const {
        for (auto& l : trace)
            if (l.find(text) != std::string::npos) return std::stod(l.substr(0, l.find(' ')));
        return -1;
    }
    // The running scene's tree as `node` lines.
    std::vector<std::string> tree() const {
        std::vector<std::string> out;
        if (auto* s = stage.runningScene()) engine::dumpTree(*s, [&](const std::string& l) { out.push_back(l); });
        return out;
    }
    // Nodes anywhere in the running scene for which `pred` holds, in drawing order.
    std::vector<engine::Node*> findNodes(const std::function<bool(engine::Node*)>& pred) const {
        std::vector<engine::Node*> out;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (pred(n)) out.push_back(n);
            for (auto* c : n->children()) walk(c);
        };
        if (auto* s = stage.runningScene()) walk(s);
        return out;
    }
    std::vector<engine::Node*> nodesShowing(const std::string& file) const {
        return findNodes([&](engine::Node* n) { return n->shownFile() == file; });
    }

    engine::RecordingAudioPlayer audio;
    engine::HeadlessSession session{
        engine::SessionSetup().withAssets(TOVALUNE_ASSETS).withAudio(&audio).withSeed(7).keepingTrace()};
    engine::Stage& stage = session.stage();
    std::vector<std::string>& trace = session.trace();
    GameApp app{stage, &firstScene};
    engine::HeadlessRunner runner{stage, app};
};

}  // namespace test
