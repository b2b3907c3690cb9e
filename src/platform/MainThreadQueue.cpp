/*
 * Keeps posted tasks in one vector under a mutex, which is held to add, take or count them but not
 * while a task or the wake handler runs.
 */
#include "platform/MainThreadQueue.hpp"

namespace dunmere::platform {

MainThreadQueue& MainThreadQueue::Main() {
    // Never destroyed: a worker that is still finishing at exit may post into it.
    static auto* queue = new MainThreadQueue;
    return *queue;
}

void MainThreadQueue::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    if (auto* wake = wake_.load()) wake();
}

size_t MainThreadQueue::Pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // With the batch taken out, a task can call Post without deadlocking on mutex_.
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
    return batch.size();
}

void MainThreadQueue::Clear() {
    // Declared before the lock, so the dropped tasks are destroyed after it is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(tasks_);
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace dunmere::platform
