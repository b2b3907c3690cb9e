// BubbleSpawnConfigData is the tuning of bubbles: the level that unlocks them, how long a bubble lasts,
// the length of the interval slots, and per band of player levels the energy to spend first and the
// three limits (on the board, in the session, in the interval). A negative limit means no limit.
#pragma once

#include <string>
#include <vector>

namespace dunmere::board::bubbles {

struct BubbleLimitData {
    int startLevel = 0, endLevel = 0;
    int energy = 0;
    int maxBubbleOnGrid = 0;
    int bubbleInSession = 0;
    int bubbleInInterval = 0;
};

struct BubbleSpawnConfigData {
    inline static const std::string CONFIG_FILE = "board/bubbles.json";

    int unlockAtLevel = 0;
    // Seconds.
    int bubbleBurstTime = 0;
    // Minutes.
    int limitResetInterval = 0;
    std::vector<BubbleLimitData> bubbleLimitDatas;

    // Reads the members that are there; each value that does not read keeps its default with an error line.
    static BubbleSpawnConfigData Parse(const std::string& text, const std::string& file = CONFIG_FILE);
    static BubbleSpawnConfigData Load();
};

}  // namespace dunmere::board::bubbles
