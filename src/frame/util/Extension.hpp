// Extension holds the frame's small shared operations: the two remaining-time texts, store price labels,
// list shuffling, snake-case analytics values and the date arithmetic of recurring events.
#pragma once

#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Json.hpp"

#include "engine/Math.hpp"
#include "frame/util/GameRandom.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine::ui {
class Canvas;
class RectTransform;
}  // namespace dunmere::engine::ui

namespace dunmere::frame {

class Extension {
public:
    // Places a panel at a screen point, kept inside the safe area with `padding` around it. The bounds
    // are taken in the parent's local units (the safe area divided by the canvas scale), so the panel
    // and the bounds are measured alike.
    static void SetPosition(engine::ui::RectTransform& rectTransform, engine::Vec2 targetPosition,
                            engine::ui::RectTransform& parentRectTransform, const engine::ui::Canvas& parentCanvas,
                            float padding);
    // The safe area's width and height in screen pixels.
    static engine::Vec2 GetGameViewSize();

    // "2d 5h 3m", "5h 3m", "3m 9s" or "9s" (no padding; a negative span reads as negative seconds).
    static std::string FormatString(platform::TimeSpan span);
    // "hh:mm:ss" with the days folded into the hours (49:00:00); each part at least two digits.
    static std::string FormatTimerColon(platform::TimeSpan span);
    // The price label of a store product: the price rounded to two decimals (ties to even) and written in
    // its shortest form after the currency code ("USD 4.99", "EUR 5"); a price text that is not a number
    // is shown as it came.
    static std::string GetIapPriceText(std::string_view priceKey, std::string_view priceValue);
    // Lower case, trimmed, each run of white space turned into one "_".
    static std::string ToSnakeCase(std::string_view input);
    // A data asset's JSON without the members the editor adds ("name", "hideFlags"), written compactly.
    static std::string ToJsonWithoutExtraFields(const nlohmann::ordered_json& dataAsset);

    // Fisher-Yates with GameRandom's draws: from the last position down to the second, swap with a
    // uniformly chosen position at or below it.
    template <typename T> static void Shuffle(std::vector<T>& list) {
        for (size_t i = list.size(); i > 1; --i) std::swap(list[size_t(GameRandom::Index(int(i)))], list[i - 1]);
    }

    // The running occurrence of an event that lasts `durationMinutes` and comes back after a pause of
    // `intervalMinutes`, counted from `referenceDate`, or the next one when now falls in the pause. Now equal
    // to the end still belongs to the running occurrence. A period that is not above zero cannot be counted:
    // it is logged and the occurrence starting at the reference is returned.
    static std::pair<platform::DateTime, platform::DateTime> CalculateEventDates(platform::DateTime referenceDate,
                                                                                 double durationMinutes,
                                                                                 double intervalMinutes);
    static std::pair<platform::DateTime, platform::DateTime> GetEventDatesInternal(platform::DateTime referenceDate,
                                                                                   double durationSeconds,
                                                                                   double intervalSeconds);
    // The same arithmetic with "now" given, for callers that already hold it.
    static std::pair<platform::DateTime, platform::DateTime> EventDatesAt(platform::DateTime now,
                                                                          platform::DateTime referenceDate,
                                                                          platform::TimeSpan duration,
                                                                          platform::TimeSpan interval);
};

}  // namespace dunmere::frame
