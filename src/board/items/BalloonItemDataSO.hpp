// BalloonItemDataSO is the asset of a balloon: the shared item members and the event tokens a tap gives.
#pragma once

#include <cstdint>

#include "data/BaseItemDataSO.hpp"

namespace dunmere::board::items {

class BalloonItemDataSO : public data::BaseItemDataSO {
public:
    int32_t quantity = 0;

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

}  // namespace dunmere::board::items
