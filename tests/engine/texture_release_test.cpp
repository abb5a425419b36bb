// The texture cache lets go of what no running scene uses once a replacement is over, and the
// preloader gets pictures ready on a worker for the scene that begins next.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Preloader.h"
#include "engine/scene/Picture.h"
#include "test_support.h"

namespace {

using engine::Picture;
using engine::Scene;
using engine::TextureCache;
using engine::TextureId;

// A stage over a folder of files that are PNGs as far as their header goes (the cache reads
// no more).
class PictureFolder {
public:
    PictureFolder() : _root(std::filesystem::temp_directory_path() / ("tovalune-release-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_root);
        f.stage.context().assets.setRoot(_root.string());
        f.stage.context().log.setSink([](const std::string&) {});
    }
    ~PictureFolder() { std::filesystem::remove_all(_root); }
    void add(const std::string& path, int w = 16, int h = 8) {
        test::writePngHeader(_root / path, (unsigned char)w, (unsigned char)h);
    }

    // The picture's id in the stage's cache, read on first use.
    TextureId id(const std::string& path) { return f.stage.textures().load(path); }

    test::StageFixture f;

private:
    std::filesystem::path _root;
};

TEST(TextureReleaseTest, OnlyWhatTheNewestSceneAskedForOrShowsOrIsKeptStays) {
    PictureFolder folder;
    for (const char* p : {"old.png", "shared.png", "shown.png", "kept.png", "new.png"}) folder.add(p);
    TextureCache& cache = folder.f.stage.textures();
    folder.f.stage.context().log.setTraceTime(1);
    const TextureId old = folder.id("old.png"), shared = folder.id("shared.png"), kept = folder.id("kept.png");
    // Shown by a picture that is on no tree: what it shows is in use all the same.
    auto shownPicture = Picture::create(folder.f.stage.context(), "shown.png");
    const TextureId shown = shownPicture->texture();
    cache.keepForNextScene(kept);
    folder.f.stage.context().log.setTraceTime(2);
    cache.beginScene(2);
    const TextureId fresh = folder.id("new.png");
    folder.id("shared.png");  // asked for again by the new scene
    const uint64_t before = cache.releases();

    EXPECT_EQ(cache.oldSceneGone(), 1u);
    EXPECT_TRUE(cache.isReleased(old));
    for (TextureId id : {shared, shown, kept, fresh}) EXPECT_FALSE(cache.isReleased(id)) << cache.info(id).path;
    EXPECT_EQ(cache.releases(), before + 1);
    // Nothing more to release: the counter a renderer watches stays.
    EXPECT_EQ(cache.oldSceneGone(), 0u);
    EXPECT_EQ(cache.releases(), before + 1);
    // Asked for again, a released picture is back, with the same entry and size.
    EXPECT_EQ(folder.id("old.png"), old);
    EXPECT_FALSE(cache.isReleased(old));
    EXPECT_EQ(cache.info(old).width, 16);
    // The old scene is gone: its last holder letting go releases the entry at once.
    shownPicture.reset();
    EXPECT_TRUE(cache.isReleased(shown));
    EXPECT_EQ(cache.releases(), before + 2);
}

TEST(TextureReleaseTest, AHolderLettingGoReleasesOnlyOnceTheOldSceneIsGone) {
    PictureFolder folder;
    for (const char* p : {"a.png", "b.png"}) folder.add(p);
    TextureCache& cache = folder.f.stage.textures();
    folder.f.stage.context().log.setTraceTime(1);
    auto& context = folder.f.stage.context();
    auto a = Picture::create(context, "a.png"), twin = Picture::create(context, "a.png"), b = Picture::create(context, "b.png");
    const TextureId idA = a->texture(), idB = b->texture();
    EXPECT_EQ(cache.holders(idA), 2u);
    // Changing what a picture shows moves its hold.
    b->setPicture("a.png");
    EXPECT_EQ(cache.holders(idA), 3u);
    EXPECT_EQ(cache.holders(idB), 0u);
    b->setPicture("b.png");
    // Within its own scene a picture that goes releases nothing.
    a.reset();
    EXPECT_FALSE(cache.isReleased(idA));
    // Nor while the old scene is still there, after the new one began.
    folder.f.stage.context().log.setTraceTime(2);
    cache.beginScene(2);
    b.reset();
    EXPECT_FALSE(cache.isReleased(idB));
    EXPECT_EQ(cache.oldSceneGone(), 1u);
    EXPECT_TRUE(cache.isReleased(idB));
    EXPECT_FALSE(cache.isReleased(idA));
    twin.reset();
    EXPECT_TRUE(cache.isReleased(idA));
}

// The fade shows the old scene for its first half only: from then on its own pictures go, though
// its tree is still there, so that their memory is free before the new scene's are made; what
// both show stays.
TEST(TextureReleaseTest, TheOldScenesPicturesGoOnceTheFadeNoLongerShowsIt) {
    PictureFolder folder;
    // More pictures than a frame destroys: the old tree goes over several frames.
    constexpr int kOld = 40;
    for (int i = 0; i < kOld; ++i) folder.add("a" + std::to_string(i) + ".png");
    for (const char* p : {"both.png", "b.png"}) folder.add(p);
    test::StageFixture& f = folder.f;
    for (int i = 0; i < kOld; ++i) f.scene->add(Picture::create(f.stage.context(), "a" + std::to_string(i) + ".png"));
    f.scene->add(Picture::create(f.stage.context(), "both.png"));
    f.seconds(1);
    auto next = Scene::create(f.stage.context());
    next->add(Picture::create(f.stage.context(), "both.png"));
    next->add(Picture::create(f.stage.context(), "b.png"));
    f.stage.replaceScene(std::move(next), 1.0f);
    TextureCache& cache = f.stage.textures();
    auto released = [&] {
        std::set<std::string> paths;
        for (size_t i = 0; i < cache.count(); ++i)
            if (cache.isReleased(TextureId(i))) paths.insert(std::string(cache.info(TextureId(i)).path));
        return paths;
    };
    std::set<std::string> expected;
    for (int i = 0; i < kOld; ++i) expected.insert("a" + std::to_string(i) + ".png");
    f.seconds(0.45);
    EXPECT_EQ(released(), std::set<std::string>{}) << "while the old scene is shown";
    f.seconds(0.1);
    EXPECT_TRUE(f.stage.isFading());
    EXPECT_EQ(released(), expected) << "past the middle of the fade";
    f.seconds(1.0);
    EXPECT_FALSE(f.stage.isFading());
    EXPECT_EQ(released(), expected) << "once the old tree is gone";
}

// Decodes nothing but notes where it was asked to. With `drawing` set, each frame is drawn on
// a thread of its own for that long after render() hands it over, as on the GL path, and its
// texture calls wait for that.
class FakeRenderer final : public engine::Renderer {
public:
    engine::Affine designToTarget() const override { return {}; }
    void render(const engine::DrawList&, const TextureCache&, float) override {
        _drawnBy = std::chrono::steady_clock::now() + drawing;
    }
    bool keepsTextures() const override { return true; }
    void waitForDrawing() const override { std::this_thread::sleep_until(_drawnBy); }
    bool hasTexture(const TextureCache&, TextureId id) const override {
        waitForDrawing();
        return adopted.count(id) > 0;
    }
    std::unique_ptr<engine::DecodedPicture> decode(const TextureCache&, const engine::TextureInfo& info) const override {
        std::lock_guard lock(mutex);
        decodedOn.insert(std::this_thread::get_id());
        decoded.insert(std::string(info.path));
        return std::make_unique<engine::DecodedPicture>();
    }
    void adopt(const TextureCache&, TextureId id, std::unique_ptr<engine::DecodedPicture> picture) override {
        waitForDrawing();
        if (picture) adopted.insert(id);
    }
    std::chrono::milliseconds drawing{0};
    mutable std::mutex mutex;
    mutable std::set<std::thread::id> decodedOn;
    mutable std::set<std::string> decoded;
    std::set<TextureId> adopted;

private:
    std::chrono::steady_clock::time_point _drawnBy;
};

TEST(PreloaderTest, DecodesOnAWorkerAndKeepsThePicturesForTheNextScene) {
    PictureFolder folder;
    folder.add("map/a.png");
    folder.add("map/deeper/b.png");
    folder.add("map/notes.txt");
    folder.add("one.png");
    folder.add("ready.png");
    FakeRenderer renderer;
    renderer.adopted.insert(folder.id("ready.png"));  // has its texture already: not decoded again
    engine::Preloader preloader(folder.f.stage.context(), {"map", "one.png", "ready.png", "missing.png"}, &renderer);
    EXPECT_EQ(preloader.total(), 5u);
    for (int frame = 0; frame < 600 && !preloader.done(); ++frame) {
        preloader.step(0.004);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(preloader.done());
    EXPECT_EQ(renderer.decoded, (std::set<std::string>{"map/a.png", "map/deeper/b.png", "one.png"}));
    EXPECT_EQ(renderer.decodedOn.count(std::this_thread::get_id()), 0u);
    EXPECT_EQ(renderer.adopted.size(), 4u);

    // A scene begins later and asks for none of them; when the old one goes they stay.
    TextureCache& cache = folder.f.stage.textures();
    folder.f.stage.context().log.setTraceTime(5);
    cache.beginScene(5);
    cache.oldSceneGone();
    for (const char* p : {"map/a.png", "map/deeper/b.png", "one.png", "ready.png"})
        EXPECT_FALSE(cache.isReleased(cache.load(p))) << p;
}

TEST(PreloaderTest, WithoutTexturesOfItsOwnARendererGetsNothingPrepared) {
    PictureFolder folder;
    folder.add("map/a.png");
    engine::NullRenderer null;
    engine::Preloader preloader(folder.f.stage.context(), {"map"}, &null);
    engine::Preloader none(folder.f.stage.context(), {"map"}, nullptr);
    preloader.step(1);
    EXPECT_TRUE(preloader.done());
    EXPECT_EQ(preloader.total(), 0u);
    EXPECT_TRUE(none.done());
    EXPECT_EQ(folder.f.stage.textures().count(), 0u);
}

// A step whose budget is gone before it adopts anything, or one that finds the renderer still
// drawing the last frame for longer than the whole budget (the GL path on two busy cores),
// still gets pictures ready: the wait is not the step's work, and each step adopts one at least.
TEST(PreloaderTest, GetsAllReadyWhenTheBudgetIsGoneOrTheRendererIsStillDrawing) {
    struct Case {
        const char* name;
        std::chrono::milliseconds drawing;
        double budgetSeconds;
        int frames;  // by which all are ready; 40 entered one a step would take 40 and more
    };
    constexpr Case kCases[] = {
        {"no budget", std::chrono::milliseconds(0), 0, 90},
        {"still drawing", std::chrono::milliseconds(20), 0.01, 20},
    };
    for (const Case& c : kCases) {
        PictureFolder folder;
        for (int i = 0; i < 40; ++i) folder.add("many/" + std::to_string(i) + ".png");
        FakeRenderer renderer;
        renderer.drawing = c.drawing;
        engine::Preloader preloader(folder.f.stage.context(), {"many"}, &renderer);
        int frames = 0;
        for (; frames < c.frames && !preloader.done(); ++frames) {
            renderer.render({}, folder.f.stage.textures(), 0);
            preloader.step(c.budgetSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(preloader.done()) << c.name << ": " << preloader.ready() << " of 40 after " << frames << " frames";
        EXPECT_EQ(renderer.adopted.size(), 40u) << c.name;
    }
}

TEST(PreloaderTest, GoingAwayBeforeTheEndStopsTheWorker) {
    PictureFolder folder;
    for (int i = 0; i < 50; ++i) folder.add("many/" + std::to_string(i) + ".png");
    FakeRenderer renderer;
    {
        engine::Preloader preloader(folder.f.stage.context(), {"many"}, &renderer);
        preloader.step(0.004);
    }
    EXPECT_LE(renderer.adopted.size(), 8u);
}

}  // namespace
