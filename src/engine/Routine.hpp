// Routine is a timed routine written as a C++20 coroutine and started on a Component:
//
//   Routine Blink(...) {
//       co_await NextFrame{};          // resume next frame
//       co_await WaitSeconds{0.5f};    // scaled game time
//       co_await WaitRealtime{1.0f};   // unscaled time
//       co_await WaitUntil{[&] { return ready; }};  // tested once a frame
//       co_await OtherRoutine();       // runs the nested routine to its end
//   }
//
// A started routine runs to its first suspension at once; afterwards the World resumes it once a frame
// after Update. It stops when its host component is destroyed or its object deactivated.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace dunmere::engine {

struct RoutineTask;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inline; the awaiting routine continues when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine for StopRoutine; stays harmless after the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Tested once a frame (first test in the next frame unless already true).
//
// g++ 12 may destroy the temporaries of a co_await expression twice. So that this can never free
// anything twice, the awaiter is trivially destructible (its predicate lives on the heap and passes to the
// routine's bookkeeping when the routine suspends), and a callable written inside the co_await
// expression must be trivially destructible too: capture by reference or plain values, as in
//   co_await WaitUntil{[&] { return ready; }};
// A predicate that owns something (a shared_ptr, a string, a std::function) is made outside the co_await
// expression with WaitUntil::Owning, e.g. `auto loaded = WaitUntil::Owning([op] { ... }); co_await loaded;`
// or returned from a function. Move-only; an awaiter that is made but never awaited leaks its predicate.
class WaitUntil {
public:
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, WaitUntil>>>
    explicit WaitUntil(F&& predicate) : predicate_(new std::function<bool()>(std::forward<F>(predicate))) {
        static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                      "a predicate that owns state must be made with WaitUntil::Owning outside co_await");
    }
    static WaitUntil Owning(std::function<bool()> predicate) { return WaitUntil(new std::function<bool()>(std::move(predicate))); }

    WaitUntil(WaitUntil&& o) noexcept : predicate_(std::exchange(o.predicate_, nullptr)) {}
    WaitUntil& operator=(WaitUntil&&) = delete;
    WaitUntil(const WaitUntil&) = delete;
    WaitUntil& operator=(const WaitUntil&) = delete;
    ~WaitUntil() = default;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}

private:
    explicit WaitUntil(std::function<bool()>* owned) : predicate_(owned) {}
    std::function<bool()>* predicate_;
};

// Resumes when WaitUntil's opposite holds (the same rule for the callable applies).
template <typename F> WaitUntil WaitWhile(F&& predicate) {
    static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                  "a predicate that owns state must be made with WaitUntil::Owning outside co_await");
    return WaitUntil::Owning([p = std::forward<F>(predicate)] { return !p(); });
}

static_assert(std::is_trivially_destructible_v<WaitUntil>,
              "awaiters must survive being destroyed twice as co_await temporaries");

}  // namespace dunmere::engine
