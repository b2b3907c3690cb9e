// The assets of the boosters: the tap-plus booster's free taps and the tapped-source categories it acts
// on; the timer booster's seconds when new.
#pragma once

#include <vector>

#include "data/BaseItemDataSO.hpp"

namespace dunmere::board::boosters {

class TapPlusBoosterDataSO : public data::BaseItemDataSO {
public:
    int numberOfTapToAdd = 0;
    std::vector<int32_t> effectedSources;

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

class TimerBoosterDataSO : public data::BaseItemDataSO {
public:
    int boosterTime = 0;

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

}  // namespace dunmere::board::boosters
