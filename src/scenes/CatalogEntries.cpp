#include "scenes/CatalogEntries.hpp"

#include <filesystem>

#include "board/ItemFactory.hpp"
#include "economy/AdManager.hpp"
#include "economy/IAPManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/HapticFeedbackManager.hpp"
#include "frame/ResourceManager.hpp"
#include "frame/SceneManager.hpp"
#include "frame/SoundManager.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"
#include "frame/ui/NoInternetView.hpp"
#include "frame/ui/TransitionView.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/TreasureHuntManager.hpp"
#include "scenes/ManagerCatalog.hpp"
#include "scenes/SceneBuilding.hpp"
#include "services/FirebaseManager.hpp"
#include "services/GameUpdateManager.hpp"
#include "services/TermsOfServiceManager.hpp"
#include "town/AreaAssetStateManager.hpp"
#include "town/AreaManager.hpp"

namespace dunmere::scenes {

namespace {
template <typename T> void Plain(const char* name) {
    ManagerCatalog::Register(name, [](engine::GameObject& g) { g.AddComponent<T>(); });
}

std::filesystem::path ContentFile(const std::string& name) { return std::filesystem::path(DUNMERE_CONTENT_DIR) / name; }

void BuildGlobalViews(engine::GameObject& g) {
    auto& registry = g.AddComponent<frame::ui::GlobalUIManager>();
    AddView<frame::ui::LoadingView>(g, registry, "LoadingView", true);
    AddView<frame::ui::TransitionView>(g, registry, "TransitionView", false);
    AddView<frame::ui::NoInternetView>(g, registry, "NoInternetView", false);
    AddView<frame::ui::GameQuitView>(g, registry, "GameQuitView", false);
}
}  // namespace

void RegisterCatalogEntries() {
    ManagerCatalog::Register("GlobalUIManager", BuildGlobalViews);
    ManagerCatalog::Register("SoundManager", [](engine::GameObject& g) {
        g.AddComponent<frame::SoundManager>().listFmodSoundEvents =
            frame::SoundManager::LoadSoundTable(ContentFile(frame::SoundManager::SOUND_TABLE));
    });
    ManagerCatalog::Register("HapticFeedbackManager", [](engine::GameObject& g) {
        g.AddComponent<frame::HapticFeedbackManager>().LoadLengths(ContentFile(frame::HapticFeedbackManager::VIBRATION_TABLE));
    });
    Plain<services::TermsOfServiceManager>("TermsOfServiceManager");
    Plain<services::FirebaseManager>("FirebaseManager");
    Plain<services::GameUpdateManager>("GameUpdateManager");
    Plain<economy::IAPManager>("IAPManager");
    Plain<economy::AdManager>("AdManager");
    Plain<frame::GameManager>("GameManager");
    Plain<frame::SceneManager>("SceneManager");
    Plain<frame::ResourceManager>("ResourceManager");
    Plain<board::ItemFactory>("ItemFactory");
    Plain<town::AreaAssetStateManager>("AreaAssetStateManager");
    Plain<town::AreaManager>("AreaManager");
    Plain<liveops::TreasureHuntManager>("TreasureHuntManager");
    Plain<liveops::BalloonRiseEventManager>("BalloonRiseEventManager");
    Plain<liveops::RewardRoadEventManager>("RewardRoadEventManager");
    Plain<frame::GameplayLoader>("GameplayLoader");
}

}  // namespace dunmere::scenes
