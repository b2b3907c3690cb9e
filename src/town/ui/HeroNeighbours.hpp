// What the town's hero views ask of the story, the collection screen and the help popup, each in one
// place: the hero's display name from the story's characters, opening the collection on its hero tab, a
// building's story so far and the upgrade help.
#pragma once

#include <cstdint>
#include <string>

namespace dunmere::town {
class BaseBuilding;
}

namespace dunmere::town::ui {

struct HeroNeighbours {
    // The hero's name as the story's characters write it; the character's own name when they have none.
    static std::string HeroName(int32_t characterId);
    // Hides the upgrade popup, then opens the collection screen on its hero tab.
    static void ShowHeroTab();
    static void ShowBuildingConversation(BaseBuilding* building);
    static void ShowHowToUpgrade();
};

}  // namespace dunmere::town::ui
