/*
 * Builds the bubble tuning from JSON text and chooses between the remote record and the content
 * file. Text that cannot be parsed, or a file that cannot be read, gives a default-constructed
 * configuration.
 */
#include "board/bubbles/BubbleSpawnConfigData.hpp"

#include "data/ContentFile.hpp"
#include "data/ContentReader.hpp"

namespace dunmere::board::bubbles {

namespace {
constexpr const char* WITHOUT = "no bubbles are made";
}

BubbleSpawnConfigData ParseBubbleSpawnConfig(const std::string& text, const std::string& file) {
    BubbleSpawnConfigData config;
    const auto reader = data::ContentReader::Parse(text, file, WITHOUT);
    if (!reader.Ok()) return config;
    const data::ContentValue j = reader.Root();
    j.ReadMember("unlockAtLevel", config.unlockAtLevel);
    j.ReadMember("bubbleBurstTime", config.bubbleBurstTime);
    j.ReadMember("limitResetInterval", config.limitResetInterval);
    // Each band starts from a fresh BubbleLimitData, so a member left out takes its default and
    // not the previous band's value. Bands keep the order of the file.
    for (const data::ContentValue& band : j["bubbleLimitDatas"].Elements()) {
        BubbleLimitData limits;
        band.ReadMember("startLevel", limits.startLevel);
        band.ReadMember("endLevel", limits.endLevel);
        band.ReadMember("energy", limits.energy);
        band.ReadMember("maxBubbleOnGrid", limits.maxBubbleOnGrid);
        band.ReadMember("bubbleInSession", limits.bubbleInSession);
        band.ReadMember("bubbleInInterval", limits.bubbleInInterval);
        config.bubbleLimitDatas.push_back(limits);
    }
    return config;
}

BubbleSpawnConfigData LoadBubbleSpawnConfig() {
    const BubbleSpawnConfigData& remote = data::RemoteAsset<BubbleSpawnConfigData>();
    // The remote record replaces the content as a whole, never member by member: one that sets
    // unlockAtLevel but has no band is ignored.
    if (!remote.bubbleLimitDatas.empty()) return remote;
    const auto text = data::ReadContentFile(BUBBLE_CONFIG_FILE, "bubble configuration");
    return text ? ParseBubbleSpawnConfig(*text) : BubbleSpawnConfigData{};
}

}  // namespace dunmere::board::bubbles
