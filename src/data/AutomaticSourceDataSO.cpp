#include "data/AutomaticSourceDataSO.hpp"

#include <string>

namespace dunmere::data {

void AutomaticSourceDataSO::ReadMembers(const ContentValue& j) {
    SimpleSourceDataSO::ReadMembers(j);
    j.ReadMember("defaultCooldownTime", defaultCooldownTime);
    ReadSpawnItems(j["spawnItems"], spawnItemDatas);
    // The routine waits this long every turn; zero would spawn every frame.
    if (!(defaultCooldownTime > 0)) {
        j["defaultCooldownTime"].Error("automatic source " + std::to_string(itemId.categoryId) + "_" +
                                       std::to_string(itemId.tier) + ": " + std::to_string(defaultCooldownTime) +
                                       " is not above 0; 1 second is used");
        defaultCooldownTime = 1;
    }
}

}  // namespace dunmere::data
