// The queue through which the stand-ins of outside SDKs (advertising, store) hand their answers to the game
// on the main thread, one frame after the call that caused them, as the real SDKs do.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace dunmere::platform::ads {

class CallQueue {
public:
    void Post(std::function<void()> call) { calls_.push_back(std::move(call)); }

    // Runs what was posted before this call began; calls posted while it runs wait for the next Drain, so a
    // callback that asks again (a reload after a failed load) cannot spin within one frame.
    void Drain() {
        std::vector<std::function<void()>> batch;
        batch.swap(calls_);
        for (auto& call : batch) call();
    }

    bool Empty() const { return calls_.empty(); }
    void Clear() { calls_.clear(); }

private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace dunmere::platform::ads
