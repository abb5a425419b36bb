// The host answers its alerts on a thread of its own while the game runs: every answer is
// handed to the main thread, and acted on there in the order the host sent them.
#include <atomic>
#include <chrono>
#include <thread>

#include "GameFixture.h"

namespace {

class AlertThread : public test::GameFixture {};

TEST_F(AlertThread, TenThousandAnswersFromAnotherThreadAreHandledOnTheMainThreadInOrder) {
    constexpr int kAnswers = 10000;
    launch();
    seconds(1);
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> handled;  // touched only on the main thread
    std::atomic<int> offMain{0};
    std::atomic<bool> sent{false};
    std::thread host([&] {
        for (int i = 0; i < kAnswers; ++i) {
            // The host's entry: hand the answer over, as the JNI entry does.
            stage.post([&, i] {
                if (std::this_thread::get_id() != mainThread) ++offMain;
                handled.push_back(i);
                // The exit question's "No" (a click), or an alert the game does not know.
                app.alertViewPressed(i % 3 == 0 ? 5 : 11, 1);
            });
            if (i % 97 == 0) std::this_thread::yield();
        }
        sent = true;
    });
    // The game runs on meanwhile, and spends a while in the background too.
    // Frames are cheap here: the bound is the wall clock, so that a host thread the system
    // holds back for a moment is not taken for a lost answer.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int frame = 0; !sent || handled.size() < size_t(kAnswers); ++frame) {
        if (frame == 30) app.onBackground();
        if (frame == 90) app.onForeground();
        frames(1);
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the answers stopped arriving: " << handled.size() << " handled";
    }
    host.join();
    EXPECT_EQ(offMain.load(), 0);
    ASSERT_EQ(handled.size(), size_t(kAnswers));
    for (int i = 0; i < kAnswers; ++i) ASSERT_EQ(handled[size_t(i)], i);
    // Dialog 11 clicks; dialog 5 does nothing.
    EXPECT_EQ(traced("effect play sounds/home/category_selection_1.mp3").size(), size_t(kAnswers - (kAnswers + 2) / 3));
    EXPECT_FALSE(stage.hasEnded());
    // The confirming answer from the host's thread ends the game.
    std::thread([&] { stage.post([&] { app.alertViewPressed(11, 2); }); }).join();
    frames(1);
    EXPECT_TRUE(stage.hasEnded());
}

}  // namespace
