#pragma once
// A thread of its own for the GL work of the engine's drawing path, so that the main thread
// hands a frame over and goes on with the next one while this draws it. One job at a time:
// handing one over, or running one and waiting for it, first waits for the job before. Where
// threads cannot be started (a browser page built without them) every job runs at once on the
// caller's thread.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class GlThread {
public:
    GlThread();
    // Waits for the last job, then ends the thread.
    ~GlThread();
    GlThread(const GlThread&) = delete;
    GlThread& operator=(const GlThread&) = delete;

    // Hands `job` over and returns.
    void post(std::function<void()> job);
    // Runs `job` on the thread and returns when it is done.
    void call(std::function<void()> job);
    // Returns when the job handed over last is done.
    void wait();

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::function<void()> _job;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace engine
