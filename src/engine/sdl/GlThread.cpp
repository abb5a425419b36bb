/*
 * Passes jobs to a worker thread through a single slot. _busy is true from when post() fills the
 * slot until run() has finished and destroyed the job, and post(), wait() and the destructor sleep
 * until it is false. A job must therefore not post or wait itself: it would wait for its own end.
 */
#include "engine/sdl/GlThread.h"

#include <utility>

#include "engine/sdl/SanitizerSupport.h"

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

}  // namespace

GlThread::GlThread() {
    if (kThreads) _thread = std::thread([this] { run(); });
}

GlThread::~GlThread() {
    if (!kThreads) return;
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return !_busy; });
        _stop = true;
    }
    _changed.notify_all();
    _thread.join();
}

void GlThread::post(std::function<void()> job) {
    if (!kThreads) return job();
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return !_busy; });
        _job = std::move(job);
        _busy = true;
    }
    // Callers and the worker sleep on the same condition, so waking just one could wake the wrong
    // one.
    _changed.notify_all();
}

void GlThread::call(std::function<void()> job) {
    post(std::move(job));
    wait();
}

void GlThread::wait() {
    if (!kThreads) return;
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_busy; });
}

void GlThread::run() {
    releaseSdlThreadStateAtExit();
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [&] { return _busy || _stop; });
        if (!_busy) return;
        std::function<void()> job = std::move(_job);
        lock.unlock();
        job();
        job = nullptr;  // what it holds goes on this thread, before the caller hears it is done
        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

}  // namespace engine
