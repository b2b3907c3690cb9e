#include "board/items/BalloonItemDataSO.hpp"

#include "board/BaseItemPlayerData.hpp"

namespace dunmere::board::items {

void BalloonItemDataSO::ReadMembers(const nlohmann::ordered_json& j) { ReadRecordMember(j, "quantity", quantity); }

}  // namespace dunmere::board::items
