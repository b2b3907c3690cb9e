/*
 * Writes the saved board and tutorial records as JSON objects and reads them back member by
 * member. The readers go through ReadMember, so a missing or null member leaves the field as the
 * caller passed it. Two lookups over one table turn tutorial types into names and back, and
 * ShortestFloat prepares a float for writing.
 */
#include <charconv>
#include <cstdlib>
#include <string>

#include "frame/data/BoardPlayerData.hpp"
#include "frame/data/JsonRead.hpp"
#include "frame/data/TutorialPlayerData.hpp"

namespace dunmere::frame {

double ShortestFloat(float value) {
    char buffer[32];
    // to_chars picks the fewest digits that read back as the same float: 1.2f gives "1.2", which
    // then parses as the double 1.2.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    // to_chars writes no terminating null, which strtod needs, hence the string.
    return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

void to_json(nlohmann::ordered_json& j, const CellPlayerData& v) { j = {{"itemData", v.itemData}}; }
void from_json(const nlohmann::ordered_json& j, CellPlayerData& v) { ReadMember(j, "itemData", v.itemData); }
void to_json(nlohmann::ordered_json& j, const CellData& v) { j = {{"cellId", v.cellId}, {"data", v.data}}; }
void from_json(const nlohmann::ordered_json& j, CellData& v) {
    ReadMember(j, "cellId", v.cellId);
    ReadMember(j, "data", v.data);
}
void to_json(nlohmann::ordered_json& j, const BoardPlayerData& v) { j = {{"gridData", v.gridData}}; }
void from_json(const nlohmann::ordered_json& j, BoardPlayerData& v) { ReadMember(j, "gridData", v.gridData); }

namespace {
using tutorial::TutorialType;
// Every name the tutorials use, also those without a tutorial in the game yet, so their records survive.
constexpr std::pair<int, const char*> kTutorialNames[] = {
    {0, "None"},           {1, "FirstOrderServe"}, {2, "CompleteTask1"},   {3, "CompleteTask2"},
    {4, "SourceMerge"},    {5, "FreeEnergy100"},   {6, "FreeEnergy50"},    {9, "UseStorage"},
    {10, "SourceCooldown"}, {11, "FreeHeroReward"}, {19, "FreeDailyDeal"}, {20, "FreeBubblePop"},
    {21, "RewardPass"},    {23, "DogRescueUnlock"}, {24, "EnergyChest"},   {25, "Balloon1"},
    {26, "Balloon2"},      {27, "CollectMaterial"}, {28, "OpenMaterialChest"},
};
}  // namespace

std::string TutorialTypeName(TutorialType type) {
    for (auto [value, name] : kTutorialNames)
        if (value == static_cast<int>(type)) return name;
    // A value outside the table, such as 7, becomes its digits, "7", which TutorialTypeFromName
    // does not turn back into a type.
    return std::to_string(static_cast<int>(type));
}

std::optional<TutorialType> TutorialTypeFromName(const std::string& name) {
    for (auto [value, n] : kTutorialNames)
        if (name == n) return static_cast<TutorialType>(value);
    return std::nullopt;
}

void to_json(nlohmann::ordered_json& j, const TutorialPlayerData& v) {
    j = {{"type", static_cast<int>(v.type)},
         {"state", static_cast<int>(v.state)},
         {"lastRunningStep", v.lastRunningStep},
         {"playedCount", v.playedCount}};
}

void from_json(const nlohmann::ordered_json& j, TutorialPlayerData& v) {
    // Seeded from the record so that an absent member keeps its current value. The casts below
    // check no range, so an unlisted state number is kept as it is.
    int type = static_cast<int>(v.type), state = static_cast<int>(v.state);
    ReadMember(j, "type", type);
    ReadMember(j, "state", state);
    v.type = static_cast<TutorialType>(type);
    v.state = static_cast<TutorialState>(state);
    ReadMember(j, "lastRunningStep", v.lastRunningStep);
    ReadMember(j, "playedCount", v.playedCount);
}

}  // namespace dunmere::frame
