// TimeManager keeps the one current time of the game: the server time of the last successful internet
// check, moved on by the device's monotonic clock, shifted by the player's UTC offset as it was at the first
// start. It ticks once a second once that time is known, and passes application pause and resume on with
// the time spent paused.
//
//   Now()                          the current time; a date in year 1 until the first check succeeds
//   StartTimer(serverUtc)          anchors the clock (the internet check calls it) and starts the tick
//   RegisterTimerTickEvent(...)    once a second with Now; a new subscriber is also called at once
//   RegisterOnTimerPause(...)      (true, ~0) on pause, (false, time paused) on resume
//
// Both lists walk a copy taken when a pass starts: a subscriber removed during a tick still runs in it, one
// added runs from the next tick on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.hpp"
#include "engine/Routine.hpp"
#include "frame/Manager.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::frame {

class TimeManager : public SerializedManager<TimeManager> {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;
    using TickEvent = engine::Event<DateTime>;
    using PauseEvent = engine::Event<bool, TimeSpan>;

    static constexpr const char* UserTimeZoneOffsetKey = "UserTimeZoneOffset";
    // Refresh periods outside 1..1440 minutes cannot cut a day into slots.
    static constexpr int MinRefreshMinutes = 1;
    static constexpr int MaxRefreshMinutes = 1440;

    static DateTime Now() { return GetCurrentTime(); }
    static DateTime GetCurrentTime();
    static DateTime GetCurrentUtcTime();
    // Whole seconds of the monotonic clock since boot; none when the clock cannot be read.
    static std::optional<int64_t> GetCurrentSystemTickTime();
    // The offset stored at the first start; computed from the device's standard offset and stored (through
    // the save gate) when absent. A stored text that does not read as a span is logged and replaced.
    static TimeSpan UserTimeZoneOffSet();
    // The "[-]hh:mm:ss" text the offset is stored as.
    static std::string OffsetText(TimeSpan offset);

    // Anchors the clock at a server time (UTC) and starts the tick when it is not running yet.
    static void StartTimer(DateTime serverUtc);
    // The anchor of the last StartTimer (the zero date before the first).
    static DateTime StartTime();
    bool IsTicking() const { return bool(timeCoroutine); }

    template <typename T, typename R> void RegisterTimerTickEvent(T* owner, R (T::*method)(DateTime)) {
        if (timerTickEvent.Contains(owner, method)) return;
        timerTickEvent.Register(owner, method);
        (owner->*method)(Now());
    }
    void RegisterTimerTickEvent(const engine::Object* owner, const std::string& key, TickEvent::Callback callback);
    template <typename T, typename R> void DeRegisterTimerTickEvent(T* owner, R (T::*method)(DateTime)) {
        timerTickEvent.Unregister(owner, method);
    }
    void DeRegisterTimerTickEvent(const engine::Object* owner, const std::string& key) {
        timerTickEvent.Unregister(owner, key);
    }

    template <typename T, typename R> void RegisterOnTimerPause(T* owner, R (T::*method)(bool, TimeSpan)) {
        onTimerPause.Register(owner, method);
    }
    void RegisterOnTimerPause(const engine::Object* owner, const std::string& key, PauseEvent::Callback callback) {
        onTimerPause.Register(owner, key, std::move(callback));
    }
    template <typename T, typename R> void DeregisterOnTimerPause(T* owner, R (T::*method)(bool, TimeSpan)) {
        onTimerPause.Unregister(owner, method);
    }
    void DeregisterOnTimerPause(const engine::Object* owner, const std::string& key) { onTimerPause.Unregister(owner, key); }

    // The start of the next slot of a day cut into slots of `refreshInMinutes` (counted from midnight); when
    // that is not later than now, the same time a day later. A period outside 1..1440 is logged and the
    // designers' period `designerMinutes` is used instead (a whole day if that is invalid too).
    static DateTime GetNextRefreshTime(int refreshInMinutes, int designerMinutes = MaxRefreshMinutes);
    static DateTime NextRefreshTimeAt(DateTime now, int refreshInMinutes, int designerMinutes = MaxRefreshMinutes);
    // The period those two use, in minutes: the next refresh time is never further away than that.
    static int UsableRefreshMinutes(int refreshInMinutes, int designerMinutes = MaxRefreshMinutes);

    // Passes a pause or resume on to the subscribers (the engine calls it through OnApplicationPause).
    void HandlePause(bool paused);

    // Forgets the anchor, as at process start (tests that build a new game in one process).
    static void ResetClockForTests();

    size_t TickSubscriberCount() const { return timerTickEvent.Count(); }

protected:
    void OnManagerDestroy() override;
    void OnApplicationPause(bool paused) override { HandlePause(paused); }
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Tick();
    void EnsureTicking();

    engine::RoutineHandle timeCoroutine;
    DateTime pauseTime;
    bool pausedInThisProcess_ = false;
    TickEvent timerTickEvent;
    PauseEvent onTimerPause;
};

}  // namespace dunmere::frame
