// Two stages alive in one process keep apart what each has: its log and trace, its pictures
// (read under its own asset root, in its own cache) and its sparks' random source. Each stage
// here is made while the other exists, the way a second session starts inside a first one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/Picture.h"
#include "test_support.h"

using namespace engine;

namespace {

// A stage over an asset folder of its own whose "dot.png" is `side` pixels square (as far as
// its header goes, which is all the cache reads), with its log and trace lines kept.
struct Kept {
    std::filesystem::path root;
    test::StageFixture f;
    std::vector<std::string> logged, traced;

    Kept(const std::string& name, unsigned char side)
        : root(std::filesystem::temp_directory_path() / ("tovalune-two-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root);
        test::writePngHeader(root / "dot.png", side, side);
        f.stage.context().assets.setRoot(root.string());
        f.stage.context().log.setSink([this](const std::string& l) { logged.push_back(l); });
        f.stage.context().log.setTraceSink([this](const std::string& l) { traced.push_back(l); });
    }
    ~Kept() { std::filesystem::remove_all(root); }
};

TEST(TwoStages, EachLogsAndLoadsItsPicturesOnItsOwn) {
    Kept a("a", 4);
    Kept b("b", 8);
    // The same path names a different file on each: each reads under its own root.
    Picture* onA = a.f.scene->add(a.f.scene->make<Picture>("dot.png"));
    Picture* onB = b.f.scene->add(b.f.scene->make<Picture>("dot.png"));
    EXPECT_EQ(onA->contentSize(), (Size{4, 4}));
    EXPECT_EQ(onB->contentSize(), (Size{8, 8}));
    // A missing picture on the older stage is told in its log and trace only.
    a.f.scene->add(a.f.scene->make<Picture>("missing.png"));
    ASSERT_EQ(a.logged.size(), 1u);
    EXPECT_NE(a.logged[0].find("missing.png"), std::string::npos) << a.logged[0];
    EXPECT_TRUE(b.logged.empty());
    EXPECT_TRUE(b.traced.empty());
    EXPECT_EQ(a.f.stage.textures().count(), 2u);
    EXPECT_EQ(b.f.stage.textures().count(), 1u);
    // The frames of one are not the other's: the trace time is each stage's own.
    a.f.frames(30);
    b.f.frames(1);
    a.f.stage.context().log.trace("echo a");
    b.f.stage.context().log.trace("echo b");
    EXPECT_EQ(a.traced.back(), "0.500 echo a");
    EXPECT_EQ(b.traced.back(), "0.017 echo b");
}

EmitterSettings scattered() {
    EmitterSettings s;
    s.capacity = 40;
    s.emissionRate = 200;
    s.life = 2;
    s.lifeVariance = 0.5f;
    s.speed = 60;
    s.speedVariance = 40;
    s.angleVariance = 180;
    s.positionVariance = {30, 30};
    s.texture = "bench/missing.png";
    return s;
}

// Where the sparks of `e` are, quad by quad.
std::vector<float> sparkCorners(const ParticleEmitter& e) {
    DrawList list;
    e.draw(list, Affine{}, 1);
    std::vector<float> out;
    for (size_t i = 0; i < list.vertexCount(); ++i) {
        out.push_back(list.vertices()[i].x);
        out.push_back(list.vertices()[i].y);
    }
    return out;
}

// A stage whose warnings (the sparks' picture is missing) go nowhere.
void quiet(test::StageFixture& f) {
    f.stage.context().log.setSink([](const std::string&) {});
}

TEST(TwoStages, SparksDrawFromTheirOwnStagesRandomSource) {
    // What an emitter shows after 20 steps on a stage of its own.
    std::vector<float> alone;
    {
        test::StageFixture f;
        quiet(f);
        auto e = ParticleEmitter::create(f.stage.context(), scattered());
        for (int i = 0; i < 20; ++i) e->advance(1.0f / 60);
        alone = sparkCorners(*e);
    }
    ASSERT_FALSE(alone.empty());
    // The same while another stage's emitter, made later, takes sparks between its steps.
    test::StageFixture first, second;
    quiet(first);
    quiet(second);
    auto mine = ParticleEmitter::create(first.stage.context(), scattered());
    auto other = ParticleEmitter::create(second.stage.context(), scattered());
    for (int i = 0; i < 20; ++i) {
        mine->advance(1.0f / 60);
        other->advance(1.0f / 60);
    }
    EXPECT_EQ(sparkCorners(*mine), alone);
    EXPECT_EQ(sparkCorners(*other), alone);
}

}  // namespace
