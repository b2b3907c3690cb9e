/*
 * Reads the boosters' own members from content, giving the tap count and the seconds a lower bound
 * of 0 and no tighter upper one.
 */
#include "board/boosters/BoosterDataSOs.hpp"

#include <limits>

namespace dunmere::board::boosters {

void TapPlusBoosterDataSO::ReadMembers(const data::ContentValue& j) {
    j.ReadBounded("numberOfTapToAdd", numberOfTapToAdd, 0, std::numeric_limits<int>::max());
    j.ReadMember("effectedSources", effectedSources);
}

void TimerBoosterDataSO::ReadMembers(const data::ContentValue& j) {
    j.ReadBounded("boosterTime", boosterTime, 0, std::numeric_limits<int>::max());
}

}  // namespace dunmere::board::boosters
