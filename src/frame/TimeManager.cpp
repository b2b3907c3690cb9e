#include "frame/TimeManager.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/Routine.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "platform/Platform.hpp"

namespace dunmere::frame {
namespace {

using platform::DateTime;
using platform::TimeSpan;

struct Anchor {
    DateTime startTime;      // server time of the last successful check; the zero date before
    int64_t startTick = 0;   // monotonic whole seconds read when startTime was set
};

Anchor& TheAnchor() {
    static Anchor anchor;
    return anchor;
}

// The last offset text read and what it parsed to, so a tick does not parse the same text forty times.
struct OffsetCache {
    std::string text;
    TimeSpan span;
    bool valid = false;
    bool unsaved = false;  // computed while the save gate was closed
};

OffsetCache& TheOffsetCache() {
    static OffsetCache cache;
    return cache;
}

}  // namespace

std::optional<int64_t> TimeManager::GetCurrentSystemTickTime() {
    auto ms = platform::Platform::Clock().ElapsedRealtimeMs();
    if (!ms) return std::nullopt;
    return *ms / 1000;
}

DateTime TimeManager::GetCurrentUtcTime() {
    try {
        auto tick = GetCurrentSystemTickTime();
        if (!tick) throw std::runtime_error("the monotonic clock cannot be read");
        const Anchor& a = TheAnchor();
        return a.startTime + TimeSpan::FromTicks((*tick - a.startTick) * TimeSpan::TicksPerSecond);
    } catch (const std::exception& e) {
        spdlog::warn("CustomeTImer GetCurrentUtcTime : {}", e.what());
        return platform::Platform::Clock().UtcNow();
    }
}

DateTime TimeManager::GetCurrentTime() {
    try {
        return GetCurrentUtcTime() + UserTimeZoneOffSet();
    } catch (const std::exception& e) {
        spdlog::warn("CustomeTImer GetCurrentTime : {}", e.what());
        return platform::Platform::Clock().LocalNow();
    }
}

std::string TimeManager::OffsetText(TimeSpan offset) {
    // Offsets stay below a day, so the span's own text is "[-]hh:mm:ss" without days or fraction.
    return TimeSpan::FromTicks(offset.Ticks() / TimeSpan::TicksPerSecond * TimeSpan::TicksPerSecond).ToString();
}

TimeSpan TimeManager::UserTimeZoneOffSet() {
    const std::string text = PlayerPrefsHelper::GetString(UserTimeZoneOffsetKey, "");
    OffsetCache& cache = TheOffsetCache();
    if (cache.valid && cache.text == text) {
        // The clock is read before the player data opens the gate; the offset is kept as soon as it can be,
        // or it would follow the device's zone at every start instead of staying as it was at the first.
        if (cache.unsaved && PlayerPrefsHelper::SaveData()) {
            cache.unsaved = false;
            PlayerPrefsHelper::SetString(UserTimeZoneOffsetKey, text);
        }
        return cache.span;
    }
    if (!text.empty()) {
        if (auto parsed = TimeSpan::Parse(text)) {
            cache = {text, *parsed, true};
            return *parsed;
        }
        spdlog::error("UserTimeZoneOffset \"{}\" is not a time span; the device's standard offset replaces it", text);
    }
    const TimeSpan offset = platform::Platform::Clock().StandardUtcOffset();
    const std::string stored = OffsetText(offset);
    PlayerPrefsHelper::SetString(UserTimeZoneOffsetKey, stored);
    cache = {stored, offset, true, !PlayerPrefsHelper::SaveData()};
    return offset;
}

void TimeManager::StartTimer(DateTime serverUtc) {
    Anchor& a = TheAnchor();
    a.startTime = serverUtc;
    a.startTick = GetCurrentSystemTickTime().value_or(0);
    if (TimeManager* tm = Instance()) tm->EnsureTicking();
}

DateTime TimeManager::StartTime() { return TheAnchor().startTime; }

void TimeManager::ResetClockForTests() {
    TheAnchor() = Anchor{};
    TheOffsetCache() = OffsetCache{};
}

void TimeManager::EnsureTicking() {
    if (timeCoroutine) return;
    timeCoroutine = StartRoutine(Tick());
}

engine::Routine TimeManager::Tick() {
    for (;;) {
        timerTickEvent.Invoke(Now());
        co_await engine::WaitSeconds{1.0};
    }
}

void TimeManager::RegisterTimerTickEvent(const engine::Object* owner, const std::string& key,
                                         TickEvent::Callback callback) {
    if (timerTickEvent.Contains(owner, key)) return;
    timerTickEvent.Register(owner, key, callback);
    callback(Now());
}

void TimeManager::HandlePause(bool paused) {
    if (paused) {
        pauseTime = Now();
        pausedInThisProcess_ = true;
    } else if (!pausedInThisProcess_) {
        // Counted from the zero date this would be two thousand years of refills and timers.
        spdlog::warn("TimeManager: a resume without a pause before it is passed on as no time spent away");
        onTimerPause.Invoke(false, TimeSpan::Zero);
        return;
    }
    const TimeSpan span = Now() - pauseTime;
    onTimerPause.Invoke(paused, span);
}

void TimeManager::OnManagerDestroy() {
    if (timeCoroutine) StopRoutine(timeCoroutine);
    timeCoroutine = {};
}

DateTime TimeManager::GetNextRefreshTime(int refreshInMinutes, int designerMinutes) {
    return NextRefreshTimeAt(Now(), refreshInMinutes, designerMinutes);
}

int TimeManager::UsableRefreshMinutes(int refreshInMinutes, int designerMinutes) {
    auto valid = [](int m) { return m >= MinRefreshMinutes && m <= MaxRefreshMinutes; };
    if (valid(refreshInMinutes)) return refreshInMinutes;
    return valid(designerMinutes) ? designerMinutes : MaxRefreshMinutes;
}

DateTime TimeManager::NextRefreshTimeAt(DateTime now, int refreshInMinutes, int designerMinutes) {
    const int m = UsableRefreshMinutes(refreshInMinutes, designerMinutes);
    if (m != refreshInMinutes)
        spdlog::warn("GetNextRefreshTime: a refresh period of {} minutes cannot cut a day; using {}", refreshInMinutes, m);
    const int minuteOfDay = now.Hour() * 60 + now.Minute();
    const int slotsPerDay = MaxRefreshMinutes / m;
    const int nextSlot = (minuteOfDay / m + 1) % slotsPerDay;
    const int minutes = nextSlot * m;
    const DateTime candidate = now.Date() + TimeSpan(minutes / 60, minutes % 60, 0);
    return candidate <= now ? candidate + TimeSpan(1, 0, 0, 0) : candidate;
}

}  // namespace dunmere::frame
