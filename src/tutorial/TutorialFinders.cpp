/*
 * Builds finders that look up a tutorial target at the moment they are asked. MakeFinder picks a
 * lambda by kind and wraps it in Finder, whose FindTutorialUI runs the lambda anew on each call
 * and caches nothing. A null target is a normal answer meaning that the manager, view or widget is
 * not there now, so callers may ask again later.
 */
#include "tutorial/TutorialFinders.hpp"

#include <functional>
#include <utility>

#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "board/ui/StorageSlotView.hpp"
#include "board/ui/StorageView.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "liveops/ui/BalloonRiseInGameIcon.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/ui/MetaTaskIcon.hpp"
#include "tutorial/BoardTutorialSteps.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::tutorial {

namespace {
// The registry itself can be missing, so it is tested before the view is asked for. The storage
// lookup below follows the same pattern with another registry.
board::ui::GamePlayView* BoardScreen() {
    auto* registry = board::ui::GameplayUIManager::Instance();
    return registry ? registry->GetView<board::ui::GamePlayView>() : nullptr;
}

board::ui::StorageView* StorageScreen() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<board::ui::StorageView>() : nullptr;
}

class Finder : public BaseFindTutorialUI {
public:
    Finder(std::string name, std::function<engine::GameObject*()> find) : name_(std::move(name)), find_(std::move(find)) {}
    engine::GameObject* FindTutorialUI() const override { return find_(); }
    std::string Describe() const override { return name_; }

private:
    std::string name_;
    std::function<engine::GameObject*()> find_;
};

// Takes the first ready card in the order of OrderViews, skipping empty references and cards
// without an order. A ready card without a serve button gives the card itself, so there is still
// something to point at.
engine::GameObject* FirstReadyOrderServe() {
    auto* screen = BoardScreen();
    engine::GameObject* strip = screen ? screen->gameOrderViews.Get() : nullptr;
    auto* orders = strip ? strip->GetComponent<orders::ui::GameOrderViews>() : nullptr;
    if (!orders) return nullptr;
    for (const auto& ref : orders->OrderViews()) {
        orders::ui::BaseOrderView* card = ref.Get();
        if (!card || !card->Order() || !card->Order()->IsReadyToServe()) continue;
        engine::ui::Button* serve = card->_serveButton.Get();
        return serve ? &serve->gameObject() : &card->gameObject();
    }
    return nullptr;
}

// Must list the same kinds as the branches of MakeFinder. A kind added only there would work but
// be denied by IsFinderKind.
const char* const KINDS[] = {"FindBuildingTaskIcon", "FindInGameBalloonEventIcon", "FindStorage", "FindStorageFirstSlot", "FindStorageMaterialSection",
                             "FindTutorialUIOrderReady", "FindByName"};
}  // namespace

bool IsFinderKind(std::string_view kind) {
    for (const char* known : KINDS)
        if (kind == known) return true;
    return false;
}

// Returns null for an unknown kind, the one case without a finder. The ids and the name are
// ignored by kinds that do not use them.
std::unique_ptr<BaseFindTutorialUI> MakeFinder(std::string_view kind, int areaId, int buildingId, std::string name) {
    std::function<engine::GameObject*()> find;
    if (kind == "FindBuildingTaskIcon") {
        // The ids are captured by value because the lambda runs long after this call has returned.
        // Each link from town to building to icon may be missing, and the first gap gives null.
        find = [areaId, buildingId]() -> engine::GameObject* {
            auto* town = town::AreaManager::Instance();
            town::BaseBuilding* building = town ? town->GetBuilding(areaId, buildingId) : nullptr;
            town::ui::MetaTaskIcon* icon = building ? building->TaskIcon() : nullptr;
            return icon ? &icon->gameObject() : nullptr;
        };
    } else if (kind == "FindInGameBalloonEventIcon") {
        find = []() -> engine::GameObject* {
            auto* event = liveops::BalloonRiseEventManager::Instance();
            liveops::ui::BalloonRiseInGameIcon* icon = event ? event->InGameIcon() : nullptr;
            return icon ? &icon->gameObject() : nullptr;
        };
    } else if (kind == "FindStorage") {
        find = BoardStorageButton;
    } else if (kind == "FindStorageFirstSlot") {
        find = []() -> engine::GameObject* {
            auto* storage = StorageScreen();
            board::ui::StorageSlotView* slot = storage ? storage->GetFirstItemStorageSlot() : nullptr;
            return slot ? &slot->gameObject() : nullptr;
        };
    } else if (kind == "FindStorageMaterialSection") {
        find = []() -> engine::GameObject* {
            auto* storage = StorageScreen();
            return storage ? storage->GetMaterialBaseUI() : nullptr;
        };
    } else if (kind == "FindTutorialUIOrderReady") {
        find = FirstReadyOrderServe;
    } else if (kind == "FindByName") {
        find = [name]() -> engine::GameObject* {
            UITutorialObject* marker = UITutorialObject::Find(name);
            return marker ? &marker->Target() : nullptr;
        };
        // Returns early so that the description carries the widget name as well as the kind. The
        // lambda copied the name, so it is still intact here.
        return std::make_unique<Finder>("FindByName " + name, std::move(find));
    } else {
        return nullptr;
    }
    return std::make_unique<Finder>(std::string(kind), std::move(find));
}

}  // namespace dunmere::tutorial
