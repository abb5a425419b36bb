#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/stage/Stage.h"

using namespace engine;

namespace {

// The host's alert answer logs from the host's thread while the main thread logs and traces:
// the sinks must never be entered by two threads at once.
TEST(Log, SinksAreNeverEnteredByTwoThreadsAtOnce) {
    Stage stage;
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    auto sink = [&](const std::string&) {
        if (++inside > 1) overlapped = true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        --inside;
    };
    stage.context().log.setSink(sink);
    stage.context().log.setTraceSink(sink);
    auto work = [&stage] {
        for (int i = 0; i < 20; ++i) {
            stage.context().log.debug("line %d", i);
            stage.context().log.trace("echo line");
        }
    };
    std::thread host(work);
    work();
    host.join();
    EXPECT_FALSE(overlapped);
}

}  // namespace
