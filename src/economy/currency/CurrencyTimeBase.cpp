/*
 * Keeps a value topped up one unit at a time and remembers when the current unit began. Init
 * settles the time spent closed, then listens for changes; from there the Timer routine adds
 * units, CheckForTimer starts or ends the countdown after a change, and OnGameResume settles
 * pauses. Their writes go through StoreValueAndTime, and `coroutine` being set is what tells a
 * running countdown from none. Two flags hold the listener back: canStartTimer until Init has
 * caught up, and refilling_ while a catch-up writes its own refill start.
 */
#include "economy/currency/CurrencyTimeBase.hpp"

#include <algorithm>
#include <cmath>

#include "platform/JsonParse.hpp"
#include <spdlog/spdlog.h>

#include "economy/currency/CurrencyNeighbours.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"
#include "frame/util/CoroutineRunner.hpp"

namespace dunmere::economy {

using frame::PlayerPrefsHelper;
using frame::TimeManager;

CurrencyTimeBase::CurrencyTimeBase(int id, std::string key, int cap, int secondsPerUnit)
    : Currency(id, std::move(key), cap), unitTimeUpdate(secondsPerUnit) {}

std::string CurrencyTimeBase::TimeText(DateTime value) { return nlohmann::json(value.ToIsoString()).dump(); }

// Also refreshes the cached lastUpdateTime, which CheckForTimer compares with the clock. The
// fallback to now is not written to the store here.
CurrencyTimeBase::DateTime CurrencyTimeBase::LastUpdateTime() {
    const std::string text = PlayerPrefsHelper::GetString(TimeKey(), "");
    if (text.empty()) return lastUpdateTime = TimeManager::Now();
    std::optional<DateTime> parsed;
    if (const auto json = platform::ParseJson<nlohmann::json>(text); json && json->is_string())
        parsed = DateTime::ParseIso(json->get<std::string>());
    if (!parsed) {
        spdlog::error("{} holds \"{}\", which is not a date; the refill counts from now", TimeKey(), text);
        return lastUpdateTime = TimeManager::Now();
    }
    return lastUpdateTime = *parsed;
}

void CurrencyTimeBase::SetLastUpdateTime(DateTime value) { StoreValueAndTime(Value(), value, false); }

void CurrencyTimeBase::StoreValueAndTime(int value, DateTime refillStart, bool notifyValue) {
    lastUpdateTime = refillStart;
    PlayerPrefsHelper::WriteTogether(prefsKey, value, TimeKey(), TimeText(refillStart));
    // Listeners run after both keys are written, so one that reads the store finds a matching
    // pair.
    if (notifyValue) PlayerPrefsHelper::OnValueChange(prefsKey);
    PlayerPrefsHelper::OnValueChange(TimeKey());
}

void CurrencyTimeBase::WriteValue(int value) {
    const DateTime refillStart = (!coroutine && canStartTimer) ? TimeManager::Now() : LastUpdateTime();
    StoreValueAndTime(value, refillStart, true);
}

void CurrencyTimeBase::Init() {
    if (unitTimeUpdate <= 0) {
        spdlog::error("{}: a refill interval of {} s is a content error; one unit per minute is used", prefsKey,
                      unitTimeUpdate);
        // AddRemainEnergy and OnGameResume divide by this, so it must be above zero before they
        // run.
        unitTimeUpdate = 60;
    }
    Currency::Init();
    // Runs while canStartTimer is false, so a WriteValue up to here keeps the stored refill start
    // and the time spent closed still counts.
    AddRemainEnergy();
    RegisterOnCurrencyChangeEvent(this, "CheckForTimer", [this](int) { CheckForTimer(); });
    canStartTimer = true;
    if (TimeManager* tm = TimeManager::Instance())
        tm->RegisterOnTimerPause(this, &CurrencyTimeBase::OnGameResume);
    else
        spdlog::error("{}: no TimeManager, so pauses are not caught up", prefsKey);
}

void CurrencyTimeBase::Release() {
    Currency::Release();
    StopTimer();
    RemoveOnCurrencyChangeEvent(this, "CheckForTimer");
    if (TimeManager* tm = TimeManager::Instance()) tm->DeregisterOnTimerPause(this, &CurrencyTimeBase::OnGameResume);
    canStartTimer = false;
}

void CurrencyTimeBase::RemoveAllCallback() {
    Currency::RemoveAllCallback();
    onTimerStartOrStop.Clear();
    onTimerTick.Clear();
    onCurrencyUpdateByTimer.Clear();
}

void CurrencyTimeBase::AddRemainEnergy() {
    const int value = Value();
    if (value >= defaultValue) return;
    const DateTime now = TimeManager::Now();
    double elapsed = (now - LastUpdateTime()).TotalSeconds();
    // A refill time in the future (the clock was anchored differently) starts a full unit.
    if (elapsed < 0) elapsed = 0;
    // With 60 s per unit and 150 s elapsed this gives 2 units and a rest of 30 s: the new unit is
    // dated 30 s back and the countdown starts at 30.
    const double units = std::floor(static_cast<float>(elapsed / unitTimeUpdate));
    const int rest = static_cast<int>(elapsed - units * unitTimeUpdate);
    if (units > 0) {
        const DateTime refillStart = now - TimeSpan::FromSeconds(rest);
        if (value + units < defaultValue) {
            const int added = static_cast<int>(units);
            onCurrencyEarned.Invoke(added);
            refilling_ = true;
            StoreValueAndTime(value + added, refillStart, true);
            refilling_ = false;
        } else {
            refilling_ = true;
            StoreValueAndTime(defaultValue, refillStart, true);
            refilling_ = false;
        }
    }
    if (Value() < defaultValue) {
        time = unitTimeUpdate - std::max(rest, 0);
        StartTimer();
    }
}

void CurrencyTimeBase::StartTimer() {
    StopTimer();
    frame::CoroutineRunner* runner = frame::CoroutineRunner::Instance();
    if (!runner) return;
    coroutine = runner->CoroutineStart(Timer());
}

void CurrencyTimeBase::StopTimer() {
    if (coroutine)
        if (frame::CoroutineRunner* runner = frame::CoroutineRunner::Existing()) runner->CoroutineStop(coroutine);
    coroutine = {};
}

engine::Routine CurrencyTimeBase::Timer() {
    onTimerStartOrStop.Invoke(true, false);
    int left = time;
    while (left > 0) {
        // The tick comes before the wait: from time 3 the listeners hear 2, 1 and 0, and the unit
        // is added a second after the 0.
        --left;
        onTimerTick.Invoke(TimeSpan(0, 0, left));
        --time;
        co_await engine::WaitSeconds{1.0};
    }
    // Must be cleared before WriteValue: with it set, the write would keep the old refill start,
    // and the listener would take the countdown as still running and start no next unit.
    coroutine = {};
    // No countdown runs now, so the new value goes to the store with "now" as the start of the next unit.
    WriteValue(Value() + 1);
    CurrencyNeighbours::ResourceSource(frame::CurrencyConstants::ENERGY_ID, 1, "Core", "Autofill");
    onCurrencyUpdateByTimer.Invoke(1);
}

// A change that stays below the cap during a countdown does nothing here, so spending twice in a
// row does not restart the unit.
void CurrencyTimeBase::CheckForTimer() {
    if (refilling_) return;
    if (!coroutine && canStartTimer) {
        // WriteValue has already stamped "now" when the value changed through this asset.
        if (const DateTime now = TimeManager::Now(); lastUpdateTime != now) SetLastUpdateTime(now);
        if (Value() >= defaultValue) {
            onTimerStartOrStop.Invoke(false, false);
        } else {
            time = unitTimeUpdate;
            StartTimer();
        }
    } else if (coroutine && Value() >= defaultValue) {
        onTimerStartOrStop.Invoke(false, false);
        StopTimer();
    }
}

void CurrencyTimeBase::OnGameResume(bool isPause, TimeSpan paused) {
    const int value = Value();
    if (value >= defaultValue || isPause) return;
    const double p = paused.TotalSeconds();
    if (p < time) {
        // The routine counts down its own copy of time, so a shorter wait takes a new routine.
        StopTimer();
        time -= static_cast<int>(p);
        StartTimer();
        return;
    }
    // With 20 s left, 60 s per unit and a 150 s pause, the first unit uses 20 s, over is 130 and k
    // is 2: 3 units are added and 50 s remain, the new unit being dated 10 s back.
    const long long over = static_cast<long long>(p) - time;
    const long long k = over / unitTimeUpdate;
    const long long added = k + 1;
    StopTimer();
    const DateTime now = TimeManager::Now();
    if (value + added >= defaultValue) {
        // At the cap the change listener stamps "now" and tells the countdown listeners it stopped.
        StoreValueAndTime(defaultValue, now, true);
        // Reports only what fitted under the cap, not the whole of added.
        onCurrencyUpdateByTimer.Invoke(defaultValue - value);
        return;
    }
    const int left = unitTimeUpdate - static_cast<int>(over - k * unitTimeUpdate);
    // Without the flag the listener would find no countdown, stamp now over this refill start and
    // lose the seconds already counted.
    refilling_ = true;
    StoreValueAndTime(value + static_cast<int>(added), now - TimeSpan::FromSeconds(unitTimeUpdate - left), true);
    refilling_ = false;
    onCurrencyUpdateByTimer.Invoke(static_cast<int>(added));
    time = left;
    if (Value() < defaultValue) StartTimer();
}

}  // namespace dunmere::economy
