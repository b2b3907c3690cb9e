// A list of callbacks of one SDK event; subscribing returns a move-only Subscription that unsubscribes when
// it is dropped, so a unit that dies takes its callbacks with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dunmere::platform::ads {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto cancel = std::exchange(cancel_, {})) cancel();
    }
    explicit operator bool() const { return bool(cancel_); }

private:
    std::function<void()> cancel_;
};

// Emit walks a copy: a callback added during the walk waits for the next event, one removed during the walk
// is not called any more. The signal may die before its subscriptions; they then do nothing.
template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Subscribe(Callback callback) {
        auto slot = std::make_shared<Slot>(Slot{std::move(callback), true});
        slots_->push_back(slot);
        std::weak_ptr<Slots> slots = slots_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([slots, weakSlot] {
            auto mine = weakSlot.lock();
            if (!mine) return;
            mine->live = false;
            if (auto list = slots.lock())
                std::erase_if(*list, [&](const std::shared_ptr<Slot>& s) { return s == mine; });
        });
    }

    void Emit(Args... args) const {
        const auto snapshot = *slots_;
        for (const auto& slot : snapshot)
            if (slot->live) slot->callback(args...);
    }

    size_t Count() const { return slots_->size(); }

private:
    struct Slot {
        Callback callback;
        bool live;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace dunmere::platform::ads
