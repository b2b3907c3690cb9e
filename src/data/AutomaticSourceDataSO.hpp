// AutomaticSourceDataSO is what designers say about one tier of an automatic source: the charge stacks,
// refill, reset time and advertisement offer of every charged source, the interval between two of its
// own spawns, and its one bag of items (authored as `spawnItems`).
#pragma once

#include "data/SimpleSourceDataSO.hpp"

namespace dunmere::data {

class AutomaticSourceDataSO : public SimpleSourceDataSO {
public:
    // Seconds between two automatic spawns; a value not above 0 is logged and read as 1.
    float defaultCooldownTime = 1;

protected:
    void ReadMembers(const ContentValue& j) override;
};

}  // namespace dunmere::data
