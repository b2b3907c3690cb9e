/*
 * Forwards the hero views' requests to the singletons that serve them; a request whose singleton
 * is missing does nothing, except that a name falls back to the enum's.
 */
#include "town/ui/HeroNeighbours.hpp"

#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "orders/OrderTypes.hpp"
#include "platform/JsonRecord.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"
#include "town/story/StoryManager.hpp"
#include "town/ui/HowToUpgradeView.hpp"

namespace dunmere::town::ui {

std::string HeroNeighbours::HeroName(int32_t characterId) {
    const auto* story = story::StoryManager::Instance();
    std::string name = story ? story->GetCharacterData(orders::CharacterId(characterId)).characterName : std::string();
    // Covers both a missing story manager and a character whose story name is empty.
    return name.empty() ? std::string(platform::json_detail::EnumName(orders::CharacterId(characterId))) : name;
}

void HeroNeighbours::ShowHeroTab() {
    // The upgrade popup is hidden even when there is no collection screen to open after it.
    frame::ui::HomeNeighbours::HideBuildingUpgradeView();
    if (auto* collection = discovery::ui::DiscoveryView::Instance())
        collection->ShowTabView(discovery::ui::DiscoveryTabType::Hero);
}

void HeroNeighbours::ShowBuildingConversation(BaseBuilding* building) {
    if (auto* story = story::StoryManager::Instance(); story && building) story->ShowCurrentBuildingConversation(building);
}

void HeroNeighbours::ShowHowToUpgrade() {
    if (auto* registry = frame::ui::MainUIManager::Instance()) registry->ShowView<HowToUpgradeView>();
}

}  // namespace dunmere::town::ui
