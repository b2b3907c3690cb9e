// Puts the hero icons over the buildings that show a hero once they are finished, as the designers list
// them in content/collections/hero-buildings.json:
//
//   {"heroBuildings": [{"areaId": 1, "buildingId": 2, "characterId": 6}]}
//
// A listed building that the area does not have, or a character that is not in the hero table, is named
// in an error line and gets no icon.
#pragma once

#include <string>
#include <vector>

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::town {
class Area;
}

namespace dunmere::town::ui {

struct HeroBuilding {
    int areaId = 0;
    int buildingId = 0;
    int characterId = 0;
};

struct HeroBuildingsTable {
    static constexpr const char* FILE_NAME = "collections/hero-buildings.json";
    std::vector<HeroBuilding> heroBuildings;
    static HeroBuildingsTable Load(const std::string& file = FILE_NAME);
};

// Builds the icons of the area's listed buildings under the town's icon layer and hands each to the
// building's finished look.
void AttachHeroIcons(Area& area, engine::GameObject& overlay, const HeroBuildingsTable& table = HeroBuildingsTable::Load());

}  // namespace dunmere::town::ui
