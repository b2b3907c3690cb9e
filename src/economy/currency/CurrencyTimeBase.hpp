// CurrencyTimeBase is a currency that refills by itself, one unit per `unitTimeUpdate` seconds, up to its
// default value (the cap), also while the game is closed or paused.
//
// Besides its value it stores, under its key followed by "_Time", the start of the current refill unit
// (a JSON date). The value and that time are always written together in one commit, so a restart after a
// crash at any moment never counts the same refill twice and never invents one.
//
// The countdown is a routine on the shared CoroutineRunner; its start/stop and tick listeners are walked in
// place, the refill listeners over a copy.
#pragma once

#include "economy/currency/Currency.hpp"
#include "engine/Routine.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::economy {

class CurrencyTimeBase : public Currency {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;

    CurrencyTimeBase(int currencyId, std::string key, int cap, int secondsPerUnit);

    int unitTimeUpdate;
    int UnitTimeUpdate() const { return unitTimeUpdate; }
    // Seconds left in the current unit.
    int time = 0;
    // False until Init has run: the change listener starts no countdown before.
    bool canStartTimer = false;

    std::string TimeKey() const { return prefsKey + "_Time"; }
    // The stored start of the current unit; an empty or unreadable text counts as now.
    DateTime LastUpdateTime();
    void SetLastUpdateTime(DateTime value);
    bool IsCountingDown() const { return bool(coroutine); }

    void Init() override;
    void Release() override;
    void RemoveAllCallback() override;

    // The catch-up at start-up: units that became due while the game was closed.
    void AddRemainEnergy();
    void StartTimer();
    void StopTimer();
    // The change listener: starts a unit when the value falls below the cap, stops the countdown at the cap.
    void CheckForTimer();
    // Pause subscriber of TimeManager: on resume, the units that became due while paused.
    void OnGameResume(bool isPause, TimeSpan paused);

    template <typename T, typename R> void RegisterTimerStartOrStop(T* owner, R (T::*method)(bool, bool)) {
        onTimerStartOrStop.Register(owner, method);
    }
    template <typename T, typename R> void RemoveTimerStartOrStop(T* owner, R (T::*method)(bool, bool)) {
        onTimerStartOrStop.Unregister(owner, method);
    }
    template <typename T, typename R> void RegisterTimerTick(T* owner, R (T::*method)(TimeSpan)) {
        onTimerTick.Register(owner, method);
    }
    template <typename T, typename R> void RemoveTimerTick(T* owner, R (T::*method)(TimeSpan)) {
        onTimerTick.Unregister(owner, method);
    }
    template <typename T, typename R> void RegisterOnCurrencyUpdateByTimer(T* owner, R (T::*method)(int)) {
        onCurrencyUpdateByTimer.Register(owner, method);
    }
    template <typename T, typename R> void RemoveOnCurrencyUpdateByTimer(T* owner, R (T::*method)(int)) {
        onCurrencyUpdateByTimer.Unregister(owner, method);
    }
    void RegisterTimerStartOrStop(const engine::Object* owner, std::string key, std::function<void(bool, bool)> cb) {
        onTimerStartOrStop.Register(owner, std::move(key), std::move(cb));
    }
    void RegisterTimerTick(const engine::Object* owner, std::string key, std::function<void(TimeSpan)> cb) {
        onTimerTick.Register(owner, std::move(key), std::move(cb));
    }
    void RegisterOnCurrencyUpdateByTimer(const engine::Object* owner, std::string key, IntCallback cb) {
        onCurrencyUpdateByTimer.Register(owner, std::move(key), std::move(cb));
    }

protected:
    // A change of the value carries the refill time that goes with it: "now" when no countdown runs (the
    // change listener will start a unit from now), the unchanged start of the running unit otherwise.
    void WriteValue(int value) override;
    // One commit of both keys; then the listeners of the value (when asked) and of the time.
    void StoreValueAndTime(int value, DateTime refillStart, bool notifyValue);
    static std::string TimeText(DateTime value);
    engine::Routine Timer();

    engine::RoutineHandle coroutine;
    engine::InPlaceEvent<bool, bool> onTimerStartOrStop;
    engine::InPlaceEvent<TimeSpan> onTimerTick;
    engine::Event<int> onCurrencyUpdateByTimer;
    DateTime lastUpdateTime;
    // Set while a refill writes value and time itself, so the change listener does not start a unit of its own.
    bool refilling_ = false;
};

}  // namespace dunmere::economy
