/*
 * Reads the designers' table of hero buildings and builds an icon with two faces for each usable
 * entry of the given area. AttachHeroIcons finds the building and its finished look, then
 * BuildIcon lays out a canvas with a countdown face and a claim face, both made by BuildFace. The
 * canvas and both faces are built switched off and handed to the finished look, so nothing shows
 * until the icon's own component turns it on. Entries that cannot be matched are logged and
 * skipped, and the rest still get their icons.
 */
#include "town/ui/HeroIconBuilder.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/CustomUIButton.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "scenes/UiBuilding.hpp"
#include "town/AreaBuilder.hpp"
#include "town/Building.hpp"
#include "town/BuildingGroup.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/ui/DiscoveryMetaHeroIcon.hpp"
#include "town/ui/MetaTaskIcon.hpp"

namespace dunmere::town::ui {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr const char* INK = "#4A3520";
constexpr float FILL_WIDTH = 180, FILL_HEIGHT = 18;
// The icon stands a little above where the task icon floated while the building was being built.
constexpr float RAISE = 0.35f;

constexpr Vec2 CENTRE{0.5f, 0.5f};

engine::ui::Image& Picture(engine::GameObject& parent, Vec2 position, Vec2 size, const std::string& colour,
                           const std::string& sprite = "") {
    return scenes::AddPicture(parent, CENTRE, position, size, colour, sprite);
}

engine::ui::Text& Label(engine::GameObject& parent, Vec2 position, Vec2 size, float fontSize, const std::string& colour) {
    return scenes::AddLine(parent, CENTRE, position, size, fontSize, colour);
}

// A face: a framed plate that is one button, the hero's portrait on the left and the reward beside it.
struct Face {
    engine::GameObject* root;
    engine::ui::Image* portrait;
    economy::ui::RewardView* reward;
};

Face BuildFace(engine::GameObject& icon, const std::string& name, const std::string& frame, const std::string& paper,
               std::function<void()> onClick) {
    engine::GameObject* root = scenes::FullScreen(icon, name);
    // The frame art is the tap target for the whole face. The paper laid over it is taken out of
    // raycasts so that it does not catch the tap first.
    auto& hit = scenes::AddArt(*root, frame, scenes::look::PANEL);
    hit.raycastTarget = true;
    root->AddComponent<frame::ui::CustomUIButton>().onClick.Register(root, "click", std::move(onClick));
    scenes::AddArt(*scenes::UiChild(*root, "Paper", {0, 0}, {1, 1}, {0, 0}, {-16, -16}), paper, scenes::look::PANEL).raycastTarget = false;
    Picture(*root, {-110, 0}, {136, 136}, "#F3D9A4", "circle.png");
    auto& portrait = Picture(*root, {-110, 4}, {112, 112}, "#FFFFFF");
    engine::GameObject* rewardObject = scenes::UiChild(*root, "Reward", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 30}, {200, 70});
    auto& reward = rewardObject->AddComponent<economy::ui::RewardView>();
    reward._rewardImage = &Picture(*rewardObject, {-50, 0}, {62, 62}, "#FFFFFF");
    reward._rewardText = &Label(*rewardObject, {30, 0}, {110, 64}, 46, INK);
    // The reward starts switched off, so its blank white picture does not show before a view has
    // filled it.
    rewardObject->SetActive(false);
    return {root, &portrait, &reward};
}

// Both faces get the same character id as the icon, since each looks up its own table entry by it.
// The icon, its faces and their widgets are wired by hand here, so a new widget on a face must be
// assigned here as well.
DiscoveryMetaHeroIcon& BuildIcon(engine::GameObject& overlay, Vec3 world, int characterId) {
    engine::GameObject* root = BuildIconCanvas(overlay, "HeroIcon", world, {360, 170});
    auto& icon = root->AddComponent<DiscoveryMetaHeroIcon>();
    icon._characterId = characterId;
    icon.iconRoot = root;
    // The click handlers copy this Ref and test it at each tap before they go on to the face,
    // instead of holding the plain reference to the icon.
    engine::Ref<DiscoveryMetaHeroIcon> self(&icon);

    Face running = BuildFace(*root, "Running", "#8A5A2B", "#FFF6E0", [self] {
        if (auto* i = self.Get(); i && i->_runningView) i->_runningView.Get()->OnClick();
    });
    auto& countdown = running.root->AddComponent<DiscoveryMetaRunningIcon>();
    countdown.characterId = characterId;
    countdown._heroImage = running.portrait;
    countdown._rewardView = running.reward;
    countdown._timerText = &Label(*running.root, {60, -22}, {210, 50}, 36, INK);
    engine::GameObject* track = scenes::UiChild(*running.root, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, -58}, {FILL_WIDTH, FILL_HEIGHT});
    scenes::AddArt(*track, "#3B2A1A", scenes::look::PILL).raycastTarget = false;
    engine::GameObject* fill = scenes::UiChild(*track, "Fill", {0, 0.5f}, {0, 0.5f}, {0, 0}, {FILL_WIDTH, FILL_HEIGHT});
    // Anchor and pivot both sit at the middle of the left edge, so a change of width moves only
    // the right end: at a width of 90 the fill covers the left half of the 180 wide track.
    engine::ui::RectTransform::Of(*fill)->SetPivot({0, 0.5f});
    scenes::AddArt(*fill, "#7CC26B", scenes::look::PILL).raycastTarget = false;
    auto& bar = fill->AddComponent<frame::ui::RectFillBar>();
    bar.rectTransform = engine::ui::RectTransform::Of(*fill);
    bar.width = FILL_WIDTH;
    bar.height = FILL_HEIGHT;
    countdown._fillImage = &bar;
    icon._runningView = &countdown;
    running.root->SetActive(false);

    Face ready = BuildFace(*root, "Claimable", "#3E8E35", "#7CD66A", [self] {
        if (auto* i = self.Get(); i && i->_claimableView) i->_claimableView.Get()->OnClaimClick();
    });
    auto& claim = ready.root->AddComponent<DiscoveryMetaClaimableIcon>();
    claim.characterId = characterId;
    claim._heroImage = ready.portrait;
    claim._rewardView = ready.reward;
    // The claim face needs its way back to the icon, because a claim switches the icon to its
    // countdown.
    claim.owner = &icon;
    Label(*ready.root, {60, -34}, {210, 60}, 46, "#FFFFFF").SetText("CLAIM");
    icon._claimableView = &claim;
    ready.root->SetActive(false);

    root->SetActive(false);
    return icon;
}

// An empty upgrade slot is passed over like one of another kind, since dynamic_cast of a null
// pointer gives null. Returns null when the building has no finished look.
MaxUpgrade* FinishedLook(BaseBuilding& building) {
    for (auto& upgrade : building.buildingUpgrades)
        if (auto* max = dynamic_cast<MaxUpgrade*>(upgrade.Get())) return max;
    return nullptr;
}

// The building of the area's groups (the area's own list fills only as its groups open).
BaseBuilding* FindBuilding(const Area& area, int buildingId) {
    for (const auto& group : area.buildingGroups) {
        const BaseBuildingGroup* g = group.Get();
        if (!g) continue;
        for (const auto& b : g->buildings)
            if (b.Get() && b.Get()->BuildingId() == buildingId) return b.Get();
    }
    return nullptr;
}

// Where the building's task icon floats, a little raised; the building's own place when it has none.
Vec3 IconPlace(BaseBuilding& building) {
    // The first upgrade whose task icon has a root decides the place. Without one the icon stands
    // 1.5 + 0.35 = 1.85 above the building's position.
    for (auto& upgrade : building.buildingUpgrades) {
        const MetaTaskIcon* task = upgrade.Get() ? upgrade.Get()->TaskIcon() : nullptr;
        if (const engine::GameObject* root = task ? task->iconRoot.Get() : nullptr) return root->transform().position() + Vec3(0, RAISE, 0);
    }
    return building.transform().position() + Vec3(0, 1.5f + RAISE, 0);
}
}  // namespace

HeroBuildingsTable HeroBuildingsTable::Load(const std::string& file) {
    HeroBuildingsTable table;
    const auto reader = data::ContentReader::Open(file, "no building shows a hero");
    // A file that cannot be opened gives an empty table, and AttachHeroIcons then has nothing to
    // loop over.
    if (!reader.Ok()) return table;
    for (const data::ContentValue& e : reader.Root()["heroBuildings"].Elements()) {
        HeroBuilding entry;
        // All three ids are required. The chain stops at the first one that cannot be read, and
        // the row is dropped whole rather than kept with an id left at its default of 0.
        if (!e.ReadMember("areaId", entry.areaId) || !e.ReadMember("buildingId", entry.buildingId) ||
            !e.ReadMember("characterId", entry.characterId)) {
            e.Error("a hero building needs an areaId, a buildingId and a characterId; left out");
            continue;
        }
        table.heroBuildings.push_back(entry);
    }
    return table;
}

// When the caller passes no table, the default argument loads the file again at each call. Entries
// of other areas are skipped without a log line, as one table serves all areas.
void AttachHeroIcons(Area& area, engine::GameObject& overlay, const HeroBuildingsTable& table) {
    const auto* heroes = discovery::DiscoveryHeroManager::Instance();
    for (const HeroBuilding& entry : table.heroBuildings) {
        if (entry.areaId != area.AreaId()) continue;
        BaseBuilding* building = FindBuilding(area, entry.buildingId);
        MaxUpgrade* finished = building ? FinishedLook(*building) : nullptr;
        if (!finished) {
            spdlog::error("{}: area {} has no building {}; it shows no hero", HeroBuildingsTable::FILE_NAME, entry.areaId,
                          entry.buildingId);
            continue;
        }
        // The character is checked only when the hero manager exists; without it the entry goes
        // through unchecked. Both checks come before anything is written, so a rejected entry
        // leaves the finished look as it was.
        if (heroes && !heroes->IsHeroCharacter(entry.characterId)) {
            spdlog::error("{}: character {} is not a hero; building {} shows none", HeroBuildingsTable::FILE_NAME,
                          entry.characterId, entry.buildingId);
            continue;
        }
        finished->canShowHero = true;
        finished->metaHeroView = &BuildIcon(overlay, IconPlace(*building), entry.characterId);
    }
}

}  // namespace dunmere::town::ui
