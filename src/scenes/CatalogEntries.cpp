/*
 * Fills the ManagerCatalog with builders: functions that put a manager's components on the object
 * they are given. Some modules register their own managers; the others are registered here,
 * through Plain where adding the component is enough and with a lambda where it also needs content
 * or hooks. Builders run later, when BuildIntroScene finds them by name, so this has to be called
 * before that scene is built, and the content files are opened only then.
 */
#include "scenes/CatalogEntries.hpp"

#include <filesystem>

#include "data/ContentReader.hpp"

#include "board/BoardScene.hpp"
#include "board/ItemFactory.hpp"
#include "economy/AdManager.hpp"
#include "economy/IAPManager.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "engine/GameObject.hpp"
#include "frame/GameManager.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/HapticFeedbackManager.hpp"
#include "frame/ResourceManager.hpp"
#include "frame/SceneManager.hpp"
#include "frame/SoundManager.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "orders/OrderManagers.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/TreasureHuntManager.hpp"
#include "liveops/hotsale/HotSaleManager.hpp"
#include "liveops/offers/IAPOfferManager.hpp"
#include "scenes/ContentFiles.hpp"
#include "scenes/GlobalViews.hpp"
#include "scenes/global/DeveloperPanel.hpp"
#include "scenes/ManagerCatalog.hpp"
#include "scenes/main/OfferViews.hpp"
#include "scenes/main/SettingsScreen.hpp"
#include "services/GameUpdateManager.hpp"
#include "services/RateUsManager.hpp"
#include "services/ServiceManagers.hpp"
#include "services/SessionManager.hpp"
#include "services/TermsOfServiceManager.hpp"
#include "town/AreaAssetStateManager.hpp"
#include "town/AreaManager.hpp"
#include "town/discovery/DiscoveryManagers.hpp"
#include "town/story/StoryManager.hpp"

namespace dunmere::scenes {

namespace {
// Registers a builder that adds a T and sets nothing on it. The name is looked up as text, so it
// must be spelled exactly as in the boot list; a mismatch shows up only as a logged, left-out
// manager at start-up.
template <typename T> void Plain(const char* name) {
    ManagerCatalog::Register(name, [](engine::GameObject& g) { g.AddComponent<T>(); });
}

}  // namespace

void RegisterCatalogEntries() {
    board::RegisterBoardManagers();
    services::RegisterServiceManagers();
    orders::RegisterOrderManagers();
    ManagerCatalog::Register("GlobalUIManager", BuildGlobalViews);
    // A catalog name need not match what it builds: this one runs the developer panel's builder.
    ManagerCatalog::Register("ItemUtility", global::BuildDeveloperPanel);
    ManagerCatalog::Register("SoundManager", [](engine::GameObject& g) {
        // The table is filled in while BuildIntroScene still has the object switched off, so it is
        // in place before the ManagerLoader starts the manager.
        g.AddComponent<frame::SoundManager>().listFmodSoundEvents =
            frame::SoundManager::LoadSoundTable(frame::SoundManager::SOUND_TABLE);
    });
    ManagerCatalog::Register("HapticFeedbackManager", [](engine::GameObject& g) {
        g.AddComponent<frame::HapticFeedbackManager>().LoadLengths(ContentFile(frame::HapticFeedbackManager::VIBRATION_TABLE));
    });
    ManagerCatalog::Register("TermsOfServiceManager", [](engine::GameObject& g) {
        g.AddComponent<services::TermsOfServiceManager>().isEnable = true;
    });
    ManagerCatalog::Register("GameUpdateManager", [](engine::GameObject& g) {
        // The second argument tells what is lost when the file can't be read, as CANNOT_START does
        // for the boot list. The link is read straight into the new component.
        const auto file = data::ContentReader::Open(main::SETTINGS_CONTENT, "the update views open no store page");
        file.Root().ReadMember("storePageUrl", g.AddComponent<services::GameUpdateManager>().gameLink);
    });
    // The order of these calls does not set the start-up order; that comes from the boot list.
    Plain<services::SessionManager>("SessionManager");
    Plain<services::RateUsManager>("RateUsManager");
    Plain<economy::IAPManager>("IAPManager");
    Plain<economy::AdManager>("AdManager");
    Plain<economy::ads::AdLimitManager>("AdLimitManager");
    Plain<frame::GameManager>("GameManager");
    Plain<frame::SceneManager>("SceneManager");
    Plain<frame::ResourceManager>("ResourceManager");
    Plain<board::ItemFactory>("ItemFactory");
    Plain<town::AreaAssetStateManager>("AreaAssetStateManager");
    Plain<town::AreaManager>("AreaManager");
    Plain<town::story::StoryManager>("StoryManager");
    Plain<liveops::TreasureHuntManager>("TreasureHuntManager");
    Plain<liveops::BalloonRiseEventManager>("BalloonRiseEventManager");
    Plain<liveops::RewardRoadEventManager>("RewardRoadEventManager");
    ManagerCatalog::Register("IAPOfferManager", [](engine::GameObject& g) {
        auto& offers = g.AddComponent<liveops::offers::IAPOfferManager>();
        // The makers belong to the main scene's code and reach the manager only as these members.
        // A hook added to the manager has to be set here too.
        offers.makeOfferView = main::MakeOfferView;
        offers.makeOfferButton = main::MakeOfferButton;
        offers.makeBoardOfferButton = main::MakeBoardOfferButton;
    });
    Plain<liveops::hotsale::HotSaleManager>("HotSaleManager");
    Plain<frame::GameplayLoader>("GameplayLoader");
    town::discovery::RegisterDiscoveryManagers();
}

}  // namespace dunmere::scenes
