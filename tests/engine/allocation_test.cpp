// What must not touch the heap once it has run before: a cached picture's lookup, an action or a
// scheduled call started again after the last one was released. The test binary's operator new
// counts the allocations of this thread while a CountAllocations is alive.
// The replaced operator new and delete are malloc and free: GCC cannot tell they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/core/SmallPool.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/input/Listener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"
#include "test_support.h"

namespace {
thread_local long* t_count = nullptr;
}

void* operator new(std::size_t n) {
    if (t_count) ++*t_count;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::SmallPool;

struct CountAllocations {
    long count = 0;
    CountAllocations() { t_count = &count; }
    ~CountAllocations() { t_count = nullptr; }
};

TEST(SmallPool, HandsBackTheBlockOfItsSizeAndKeepsSizesApart) {
    void* a = SmallPool::allocate(40);
    void* b = SmallPool::allocate(40);
    EXPECT_NE(a, b);
    const size_t before = SmallPool::freeBlocks(40);
    SmallPool::release(a, 40);
    EXPECT_EQ(SmallPool::freeBlocks(40), before + 1);
    // 33 to 48 bytes share a block size; 16 bytes is another one.
    void* small = SmallPool::allocate(16);
    EXPECT_NE(small, a);
    EXPECT_EQ(SmallPool::allocate(33), a);
    EXPECT_EQ(SmallPool::freeBlocks(40), before);
    // Larger than the pool's largest block: straight from the heap and back.
    void* big = SmallPool::allocate(SmallPool::kLargest + 1);
    SmallPool::release(big, SmallPool::kLargest + 1);
    for (void* p : {a, b}) SmallPool::release(p, 40);
    SmallPool::release(small, 16);
}

TEST(SmallPool, ReservedBlocksAreHandedOutWithoutTheHeap) {
    // What other tests left on the list of this size may be there too: it only adds to the count.
    constexpr size_t kSize = 200, kCount = 5;
    SmallPool::reserve(kSize, kCount);
    EXPECT_GE(SmallPool::freeBlocks(kSize), kCount);
    void* blocks[kCount];
    {
        CountAllocations count;
        for (void*& b : blocks) b = SmallPool::allocate(kSize);
        EXPECT_EQ(count.count, 0);
        // A reserve that finds enough waiting takes nothing more.
        for (void* b : blocks) SmallPool::release(b, kSize);
        SmallPool::reserve(kSize, kCount);
        EXPECT_EQ(count.count, 0);
    }
    for (void*& b : blocks) b = SmallPool::allocate(kSize);
    for (size_t i = 0; i < kCount; ++i) {
        // Apart, whole and aligned as the heap's own blocks are (actions hold 16-byte aligned members).
        EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % alignof(std::max_align_t), 0u) << i;
        std::memset(blocks[i], int(i), kSize);
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(std::abs(static_cast<char*>(blocks[i]) - static_cast<char*>(blocks[j])), ptrdiff_t(kSize));
    }
    for (void* b : blocks) SmallPool::release(b, kSize);
}

TEST(NoAllocation, ACachedPictureIsLookedUpWithoutBuildingAString) {
    engine::Stage stage;
    stage.context().log.setSink([](const std::string&) {});
    auto& cache = stage.textures();
    const std::string path = "some/folder/a-picture-with-a-long-name.png";
    const engine::TextureId id = cache.load(path);
    CountAllocations count;
    EXPECT_EQ(cache.load(std::string_view(path)), id);
    EXPECT_EQ(cache.load("some/folder/a-picture-with-a-long-name.png"), id);
    EXPECT_EQ(count.count, 0);
}

TEST(NoAllocation, APicturesFirstUseReadsItsHeaderWithoutTheHeap) {
    // Long paths under a long root: no string of them fits in a std::string's own room.
    const auto root =
        std::filesystem::temp_directory_path() / ("tovalune-first-use-of-pictures-with-long-names-" + std::to_string(::getpid()));
    constexpr int kPictures = 60;
    auto path = [](int i) { return "some/folder/a-picture-with-a-long-name-" + std::to_string(i) + ".png"; };
    std::vector<std::string> paths;
    for (int i = 0; i < kPictures; ++i) {
        paths.push_back(path(i));
        test::writePngHeader(root / paths.back(), (unsigned char)(i + 1), 7);
    }
    {
        engine::Stage stage;
        stage.context().assets.setRoot(root.string());
        auto& cache = stage.textures();
        std::vector<engine::TextureId> ids(kPictures);
        {
            CountAllocations count;
            for (int i = 0; i < kPictures; ++i) ids[size_t(i)] = cache.load(paths[size_t(i)]);
            EXPECT_EQ(count.count, 0);
        }
        for (int i = 0; i < kPictures; ++i) {
            const engine::TextureInfo& info = cache.info(ids[size_t(i)]);
            EXPECT_EQ(info.path, paths[size_t(i)]);
            EXPECT_EQ(info.width, i + 1) << info.path;
            EXPECT_EQ(info.height, 7);
            EXPECT_FALSE(info.missing);
            EXPECT_EQ(cache.load(paths[size_t(i)]), ids[size_t(i)]);
        }
    }
    std::filesystem::remove_all(root);
}

struct NoAllocationOnStage : ::testing::Test {
    test::StageFixture f;
    engine::Node* node = nullptr;
    void SetUp() override { node = f.scene->add(std::make_unique<engine::Node>()); }
};

TEST_F(NoAllocationOnStage, AnActionStartedAgainTakesTheBlockOfTheLastOne) {
    node->runAction(engine::moveTo(0.1f, {10, 0}));
    f.seconds(0.2);
    ASSERT_EQ(node->actionCount(), 0u);
    CountAllocations count;
    node->runAction(engine::moveTo(0.1f, {20, 0}));
    EXPECT_EQ(count.count, 0);
    f.seconds(0.2);
    EXPECT_EQ(node->position(), engine::Vec2(20, 0));
}

TEST_F(NoAllocationOnStage, ASequenceWithACallbackOfFourPointersStartedAgainTakesNoHeapBlock) {
    int runs = 0;
    int* a = &runs;
    engine::Node* n = node;
    auto start = [&] {
        node->runAction(engine::sequence(engine::moveTo(0.05f, {10, 0}), engine::delay(0.05f), engine::call([a, n, b = a, m = n] {
                                             ++*a;
                                             if (n != m || a != b) ++*a;
                                         })));
    };
    start();
    f.seconds(0.2);
    ASSERT_EQ(runs, 1);
    {
        CountAllocations count;
        start();
        EXPECT_EQ(count.count, 0);
    }
    f.seconds(0.2);
    EXPECT_EQ(runs, 2);
}

TEST_F(NoAllocationOnStage, AScheduledCallMadeAgainTakesTheBlockOfTheLastOne) {
    int runs = 0;
    node->scheduleOnce([&runs](float) { ++runs; }, 0.05f, "again");
    f.seconds(0.1);
    ASSERT_EQ(runs, 1);
    {
        CountAllocations count;
        node->scheduleOnce([&runs](float) { ++runs; }, 0.05f, "again");
        EXPECT_EQ(count.count, 0);
    }
    f.seconds(0.1);
    EXPECT_EQ(runs, 2);
}

TEST_F(NoAllocationOnStage, TheFirstTouchAndKeyOfAStageTakeNoAllocation) {
    // Listeners on several nodes, so that the lists of the dispatcher hold more than one.
    int touches = 0, keys = 0;
    for (int i = 0; i < 3; ++i) {
        auto* n = f.scene->add(std::make_unique<engine::Node>());
        auto seen = [&touches](const std::vector<engine::Touch>&, engine::InputEvent&) { ++touches; };
        n->listeners().touch.push_back({seen, nullptr, seen, nullptr});
        n->listeners().claim.push_back({[](const engine::Touch&) { return false; }, nullptr, nullptr, nullptr});
        n->listeners().keyReleased.push_back([&keys](engine::Key, engine::InputEvent&) { ++keys; });
    }
    f.frames(1);
    {
        CountAllocations count;
        f.stage.touchBegan(0, {10, 10});
        f.stage.touchEnded(0, {10, 10});
        f.stage.keyReleased(engine::Key::Back);
        f.frames(1);
        EXPECT_EQ(count.count, 0);
    }
    EXPECT_EQ(touches, 6);
    EXPECT_EQ(keys, 3);
}

TEST_F(NoAllocationOnStage, APictureAndABurstMadeInPlayTakeNoHeapBlock) {
    f.stage.context().log.setSink([](const std::string&) {});
    const std::string path = "some/folder/a-picture-with-a-long-name.png";
    engine::EmitterSettings sparks;
    sparks.capacity = 300;
    sparks.emissionRate = 600;
    f.stage.textures().load(sparks.texture);
    engine::ParticleEmitter::prepare(f.stage.context(), sparks);
    // The stage has drawn the picture before, and the scene has had three children: its list of
    // them has room for three again.
    auto* earlier = f.scene->add(engine::Picture::create(f.stage.context(), path));
    auto* other = f.scene->add(std::make_unique<engine::Node>());
    f.frames(1);
    earlier->removeFromParent();
    other->removeFromParent();
    f.frames(1);
    engine::ParticleEmitter* burst = nullptr;
    {
        CountAllocations count;
        auto* picture = f.scene->add(engine::Picture::create(f.stage.context(), path));
        burst = f.scene->add(engine::ParticleEmitter::create(f.stage.context(), sparks));
        f.frames(10);
        EXPECT_EQ(count.count, 0);
        EXPECT_EQ(picture->file(), path);
        EXPECT_GT(burst->liveCount(), 0u);
    }
    // A burst gone gives its room back to the next one.
    burst->removeFromParent();
    f.frames(2);
    {
        CountAllocations count;
        burst = f.scene->add(engine::ParticleEmitter::create(f.stage.context(), sparks));
        f.frames(10);
        EXPECT_EQ(count.count, 0);
        EXPECT_GT(burst->liveCount(), 0u);
    }
}

TEST_F(NoAllocationOnStage, RemovingANodeAfterAnEarlierRemovalTakesNoAllocation) {
    auto* second = f.scene->add(std::make_unique<engine::Node>());
    node->removeFromParent();
    f.frames(1);
    CountAllocations count;
    second->removeFromParent();
    EXPECT_EQ(count.count, 0);
}

}  // namespace
