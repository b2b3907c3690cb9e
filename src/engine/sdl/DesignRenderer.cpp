/*
 * Moves each design through three states under mutex_: waiting in pending_ with a turn in queue_,
 * being rendered while rendering_ holds its name, and finished in done_. Run does this on one
 * worker thread and drops the lock while it renders, so Add and Take for other names go on
 * meanwhile. Take hands a result out once, rendering on the caller's thread when the worker has
 * not reached the design.
 */
#include "engine/sdl/DesignRenderer.hpp"

#include <utility>

namespace dunmere::engine::sdl {
namespace {
std::vector<uint8_t> Rendered(const SoundDesign& design) { return EncodeWav(RenderDesign(design), SynthRate); }
}  // namespace

DesignRenderer::~DesignRenderer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        stop_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void DesignRenderer::Add(const std::string& name, SoundDesign design) {
    {
        std::lock_guard lock(mutex_);
        done_.erase(name);
        pending_.insert_or_assign(name, std::move(design));
        queue_.push_back(name);
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

std::optional<std::vector<uint8_t>> DesignRenderer::Take(const std::string& name) {
    std::unique_lock lock(mutex_);
    // Blocks only while this very name is being rendered; renders of other names do not hold the
    // caller up.
    changed_.wait(lock, [&] { return rendering_ != name; });
    if (auto done = done_.find(name); done != done_.end()) {
        auto wav = std::move(done->second);
        done_.erase(done);
        return wav;
    }
    auto pending = pending_.find(name);
    if (pending == pending_.end()) return std::nullopt;
    const SoundDesign design = std::move(pending->second);
    pending_.erase(pending);  // the worker skips it
    lock.unlock();
    return Rendered(design);
}

void DesignRenderer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        const std::string name = std::move(queue_.front());
        queue_.pop_front();
        auto pending = pending_.find(name);
        if (pending == pending_.end()) continue;  // taken over, or queued twice
        const SoundDesign design = std::move(pending->second);
        pending_.erase(pending);
        rendering_ = name;
        lock.unlock();
        auto wav = Rendered(design);
        lock.lock();
        // A design given again while this one rendered is queued anew and replaces it.
        if (!pending_.count(name)) done_.insert_or_assign(name, std::move(wav));
        // Cleared under the same lock that stored the result, so a waiting Take wakes to find it
        // in done_.
        rendering_.clear();
        changed_.notify_all();
    }
}

}  // namespace dunmere::engine::sdl
