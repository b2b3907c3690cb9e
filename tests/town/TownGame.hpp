// The real game booted headless and walked into the town, with short ways to the town's parts: its
// manager, a building, the upgrade popup, and a picture of what the town shows (records, balances, the
// look each building shows and which lock signs stand) to compare across a restart.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "support/GameHarness.hpp"
#include "support/OfferPopups.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/BuildingGroup.hpp"
#include "town/CameraManager.hpp"
#include "town/TownServices.hpp"
#include "town/ui/BuildingUpgradeView.hpp"
#include "town/ui/ConversationView.hpp"
#include "town/ui/MetaTaskIcon.hpp"

namespace dunmere::town::testing {

// What the player sees of the town and holds for it.
struct TownPicture {
    AreasPlayerData record;
    int coins = 0;
    std::map<int, int> materials;            // 201..203
    std::map<int, int> shownLook;            // building id -> index of the level look that is on
    std::vector<bool> lockSigns;             // per group that has one, whether it stands
    bool operator==(const TownPicture&) const = default;
};

inline void PrintTo(const TownPicture& p, std::ostream* os) {
    *os << platform::ToJsonText(p.record) << " coins " << p.coins;
    for (const auto& [id, look] : p.shownLook) *os << " b" << id << "=L" << look;
}

class TownGame {
public:
    explicit TownGame(std::filesystem::path dataDir = {}) : game(support::GameHarness::Options{dataDir}) {}

    // Boots, waits for the board, goes to the town and waits until the camera has visited the first task.
    // The popup of a step that can be paid, which opens by itself on the way in, is closed.
    bool EnterTown() {
        if (!game.BootToBoard()) return false;
        game.Step(10);
        frame::GameManager::Instance()->LoadMetaGame();
        if (!game.StepUntil([] { return Arrived(); }, 900)) return false;
        if (Popup().IsActive()) Popup().OnCloseClick();
        return game.StepUntil([] { return Settled(); }, 900);
    }
    // In the town, the camera at rest and input on; a popup may be open.
    static bool Arrived() {
        const auto* gm = frame::GameManager::Instance();
        const auto* camera = CameraManager::Instance();
        return gm && gm->gameState == frame::GameState::Meta && !gm->IsSwitching() &&
               frame::EventSystemHelper::IsTouchEnabled() && camera && camera->CanCameraMove();
    }
    // Arrived with no popup open. A paid step's flow ends when its story's chat closes, so an open chat is
    // closed here, as the player's done button does; so is a timed offer's popup, which opens by itself.
    static bool Settled() {
        CloseChat();
        support::CloseOfferPopups();
        return Arrived() && frame::ui::BaseView::openView().empty();
    }

    // A session before the test's, on the same data folder: the town entered, `change` run on it, and saved.
    static bool PlayBefore(const std::filesystem::path& dataDir, const std::function<void(TownGame&)>& change) {
        TownGame before(dataDir);
        if (!before.EnterTown()) return false;
        change(before);
        before.game.Step(2);
        return true;
    }
    // Saves the building's record as given.
    void SaveRecord(const BuildingPlayerData& record) {
        Areas().playerData.areaDatas[1].buildingDatas[record.buildingId] = record;
        Areas().SaveData();
    }

    AreaManager& Areas() { return *AreaManager::Instance(); }
    BaseBuilding& Building(int id) { return *Areas().GetBuilding(1, id); }
    static ui::BuildingUpgradeView& Popup() {
        return *frame::ui::MainUIManager::Instance()->GetView<ui::BuildingUpgradeView>();
    }
    static ui::ConversationView& Chat() { return *frame::ui::MainUIManager::Instance()->GetView<ui::ConversationView>(); }
    // Closes the story's chat when it is open, as the player's done button does.
    static void CloseChat() {
        auto* registry = frame::ui::MainUIManager::Instance();
        auto* chat = registry ? registry->GetView<ui::ConversationView>() : nullptr;
        if (chat && chat->canHide) chat->OnDoneClick();
    }

    // The ids among `ids` whose task icon is shown but not whole in the town camera's view.
    std::vector<int> IconsOutOfSight(std::initializer_list<int> ids) {
        std::vector<int> out;
        const engine::Camera& eye = *CameraManager::Instance()->metaCamera.Get();
        for (int id : ids) {
            const ui::MetaTaskIcon* icon = Building(id).TaskIcon();
            if (!icon || !icon->IsShown()) continue;
            for (const engine::Vec3& corner : engine::ui::RectTransform::Of(*icon->iconRoot.Get())->GetWorldCorners()) {
                const engine::Vec3 p = eye.WorldToScreenPoint(corner);
                if (p.x < 0 || p.y < 0 || p.x > float(engine::Screen::width) || p.y > float(engine::Screen::height)) {
                    out.push_back(id);
                    break;
                }
            }
        }
        return out;
    }

    // Opens the building's upgrade popup from its task icon, runs `meanwhile`, taps the build button (or its
    // grey twin when the step cannot be paid) and waits for the town's flow to end.
    void PayThroughPopup(int buildingId, const std::function<void()>& meanwhile = {}) {
        BaseBuilding& b = Building(buildingId);
        b.ShowTaskIcon();
        b.TaskIcon()->OpenBuildingUpgradeView();
        game.Step(2);
        if (meanwhile) meanwhile();
        engine::GameObject* build = Popup().BuildButton();
        game.Tap(build && build->activeInHierarchy() ? *build : *Popup().disableBuild.Get());
        game.Step(20);
        if (Popup().IsActive()) Popup().OnCloseClick();
        game.StepUntil([] { return Settled(); }, 900);
    }

    TownPicture Picture() {
        TownPicture p{Areas().playerData};
        p.coins = frame::DataManager::Coin()->Value();
        for (int m : {201, 202, 203}) p.materials[m] = frame::DataManager::GetMaterialValue(m);
        for (int id = 1; id <= 5; ++id) {
            BaseBuilding& b = Building(id);
            for (int level = 0; level < b.MaxUpgradeLevel(); ++level)
                if (b.buildingUpgrades[size_t(level)].Get()->gameObject().activeSelf()) p.shownLook[id] = level;
        }
        for (auto& g : Areas().GetArea(1)->buildingGroups)
            if (auto* opening = dynamic_cast<ParallelBuildingGroup*>(g.Get()); opening && opening->lockedIcon)
                p.lockSigns.push_back(opening->lockedIcon.Get()->gameObject().activeSelf());
        return p;
    }

    static void SetMaterial(int materialId, int amount) {
        frame::DataManager::SetMaterialValue(materialId, amount);
        frame::DataManager::Instance()->SavePlayerData();
    }

    support::GameHarness game;
};

}  // namespace dunmere::town::testing
