/*
 * Loads the reward road's themes and points tables from content, leaving out bad entries with an
 * error line, and answers lookups on them. Lookups bend rather than fail: an unknown theme falls
 * back to FALLBACK_THEME and a step index is held within the list, so null comes back only when
 * there is nothing to fall back on.
 */
#include "liveops/road/RewardRoadData.hpp"

#include <charconv>

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "data/RewardJson.hpp"

namespace dunmere::liveops {

const RewardRoadEventTargetData* RewardRoadEventData::GetEventTargetData(int index) const {
    // With three steps, index -2 gives the first, 1 the second and 7 the last. Null means the
    // theme has no steps.
    if (eventTargetDatas.empty()) return nullptr;
    if (index < 0) index = 0;
    return index < StepCount() ? &eventTargetDatas[index] : &eventTargetDatas.back();
}

const RewardRoadEventData* RewardRoadContent::Theme(int themeId) const {
    // The fallback theme may itself be absent, for instance when the content file did not open, so
    // callers must handle null.
    const auto it = eventThemeData.find(PlayableTheme(themeId));
    return it == eventThemeData.end() ? nullptr : &it->second;
}

int RewardRoadContent::PlayableTheme(int themeId) const {
    return eventThemeData.contains(themeId) ? themeId : FALLBACK_THEME;
}

int RewardRoadContent::SumPoints(const std::map<int, int>& points, const std::vector<board::ItemId>& items) {
    int sum = 0;
    // Items whose tier is not in the table add nothing. With points {1: 1, 2: 3}, items of tiers
    // 1, 2, 2 and 5 give 1 + 3 + 3 + 0 = 7.
    for (const board::ItemId& item : items)
        if (const auto it = points.find(item.tier); it != points.end()) sum += it->second;
    return sum;
}

namespace {

// A points table by tier: a negative entry would take points away, so it is left out.
std::map<int, int> ReadPoints(const data::ContentValue& table) {
    std::map<int, int> points;
    table.Read(points);
    for (auto it = points.begin(); it != points.end();) {
        // Tiers start at 1, and 0 points is a valid entry.
        if (it->first >= 1 && it->second >= 0) {
            ++it;
            continue;
        }
        table.Error(fmt::format("tier {} with {} points is left out", it->first, it->second));
        // erase returns the next entry, which is why the loop header does not advance the
        // iterator.
        it = points.erase(it);
    }
    return points;
}

RewardRoadEventData ReadTheme(const data::ContentValue& value) {
    RewardRoadEventData theme;
    value.ReadMember("title", theme.title);
    value.ReadMember("tokenSprite", theme.tokenSprite);
    value.ReadMember("iconSprite", theme.iconSprite);
    value.ReadMember("colour", theme.colour);
    for (const data::ContentValue& stepValue : value["eventTargetDatas"].Elements()) {
        RewardRoadEventTargetData step;
        stepValue.ReadMember("targetPoints", step.targetPoints);
        stepValue.ReadMember("toastText", step.toastText);
        std::string why;
        // why receives the reason when the reward cannot be read, for the error line below.
        step.targetReward = data::ReadReward(stepValue["targetReward"].Raw(), &why);
        // A step of no points would be paid at every batch of points; one without its reward pays nothing.
        if (step.targetPoints <= 0 || !step.targetReward) {
            stepValue.Error(step.targetReward ? "a step needs points above 0; left out" : why + "; the step is left out");
            continue;
        }
        // Steps keep their order in the file, and a left-out step closes the gap: if the second of
        // three is bad, index 1 is the file's third.
        theme.eventTargetDatas.push_back(std::move(step));
    }
    return theme;
}

}  // namespace

RewardRoadContent RewardRoadContent::LoadContent() {
    RewardRoadContent content;
    const data::ContentReader reader = data::ContentReader::Open(FILE_NAME, "the reward road stays off");
    // Empty content makes Theme return null for any id.
    if (!reader.Ok()) return content;
    const data::ContentValue root = reader.Root();
    for (const auto& [name, value] : root["eventThemeData"].Members()) {
        int id = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
        // The whole name must be a number of at least 1: "12a" stops before its end, an empty name
        // fails to parse and "0" is too small.
        if (ec != std::errc() || end != name.data() + name.size() || id < 1) {
            value.Error("a theme is named by its number; left out");
            continue;
        }
        // Names such as "7" and "07" give the same id, and the later one read replaces the
        // earlier.
        content.eventThemeData[id] = ReadTheme(value);
    }
    content.mergeWisePoints = ReadPoints(root["mergeWisePoints"]);
    content.orderTierWisePoints = ReadPoints(root["orderTierWisePoints"]);
    return content;
}

}  // namespace dunmere::liveops
