#include "orders/daily/DailyTaskData.hpp"

namespace dunmere::orders {

void DailyTaskData::GiveReward() const { GameTaskData::GiveReward(); }

}  // namespace dunmere::orders
