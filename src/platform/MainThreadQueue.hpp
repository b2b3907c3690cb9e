// Hands work from other threads to the main thread: Post from anywhere, Pump once a frame on the main thread.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace dunmere::platform {

class MainThreadQueue {
public:
    // The queue that World::Step pumps right after input, so results posted during a frame arrive at the
    // next.
    static MainThreadQueue& Main();

    void Post(std::function<void()> task);
    // Runs the tasks posted before this call, in order; a task posted while pumping waits for the next Pump.
    // Returns how many ran.
    size_t Pump();
    // Drops the tasks not yet run (used by tests between cases).
    void Clear();
    size_t Pending() const;
    // Called (on the posting thread) after every Post, so a frame loop that sleeps while nothing is due
    // wakes for the result; null for none.
    void SetWakeHandler(void (*wake)()) { wake_.store(wake); }

private:
    std::atomic<void (*)()> wake_{nullptr};
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace dunmere::platform
