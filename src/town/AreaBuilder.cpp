/*
 * Turns an area's JSON into engine objects, from BuildArea down through BuildGroup, BuildBuilding
 * and BuildLevels. The looks go under the area's root, while icons and lock signs go to a separate
 * overlay, which belongs to TownRoot when there is one. The builders share one ok flag: a fault in
 * required content clears it, but reading mostly goes on, so one pass can report several faults.
 * BuildArea tests the flag at the end and gives back no area if it was cleared. TownRoot then
 * shows or hides the whole overlay as the camera and the game's state change.
 */
#include "town/AreaBuilder.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/Backdrop.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/GameManager.hpp"
#include "frame/WorldLayers.hpp"
#include "frame/ui/CustomUIButton.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "scenes/UiBuilding.hpp"
#include "town/Building.hpp"
#include "town/BuildingGroup.hpp"
#include "town/ScaleUiWithCameraZoom.hpp"
#include "town/animation/AnimationContent.hpp"
#include "town/animation/Clouds.hpp"
#include "town/ui/HeroIconBuilder.hpp"
#include "town/ui/MetaTaskIcon.hpp"

namespace dunmere::town {

using data::ContentValue;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr int LAYER = frame::TOWN_LAYER;
// World units per canvas unit of the town's world-space icons at the camera size their zoom scale refers
// to (ScaleUiWithCameraZoom::maxZoom, 5.5): at the town's focus size of 8 they are drawn 0.0065 a unit.
constexpr float ICON_SCALE = 0.0065f * 5.5f / 8.f;
// The error text in BuildLevels spells this number out, so the two have to change together.
constexpr int MAX_LEVELS = 12;

using frame::ReadVec2;

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, Vec2 position) {
    engine::GameObject* g = parent.CreateChild(name);
    g->layer = LAYER;
    g->transform().localPosition = Vec3(position.x, position.y, 0);
    return g;
}

engine::Transform& Paint(engine::GameObject& parent, const ContentValue& j, int defaultOrder) {
    return frame::AddSprite(parent, "Part", LAYER, j, defaultOrder).transform();
}

// Null while there is no camera holder; TownRoot::LateUpdate asks again on later frames until it
// has a camera.
engine::Camera* TownCamera() {
    auto* holder = frame::CameraRefHolder::Instance();
    return holder ? holder->MetaCamera() : nullptr;
}

// A world-space canvas of size canvas units at a world position, drawn and clicked through the town camera.
// What it returns is the icon itself: a full-size child that grows and shrinks with the camera's zoom about
// the canvas's centre, and that the icon's owner switches on and off.
engine::GameObject* IconCanvas(engine::GameObject& parent, const std::string& name, Vec3 world, Vec2 size) {
    engine::GameObject* g = engine::ui::CreateUIObject(&parent, name);
    g->layer = LAYER;
    auto& canvas = g->AddComponent<engine::ui::Canvas>();
    canvas.renderMode = engine::ui::RenderMode::WorldSpace;
    canvas.worldCamera = TownCamera();
    g->AddComponent<engine::ui::GraphicRaycaster>();
    auto* rt = engine::ui::RectTransform::Of(*g);
    rt->SetSizeDelta(size);
    // The fixed part of the scale stays on the canvas and the zoom's part on the child, so neither
    // overwrites the other. ICON_SCALE is about 0.00447, so a canvas 190 units wide covers about
    // 0.85 world units before the zoom is applied.
    rt->localScale = Vec3(ICON_SCALE, ICON_SCALE, 1);
    rt->SetPosition(world);
    engine::GameObject* icon = scenes::FullScreen(*g, name + "Zoom");
    icon->layer = LAYER;
    icon->AddComponent<ScaleUiWithCameraZoom>();
    return icon;
}

engine::ui::Image& Picture(engine::GameObject& parent, Vec2 position, Vec2 size, const std::string& colour,
                           const std::string& sprite = "") {
    engine::GameObject* g = scenes::UiChild(parent, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& image = scenes::AddImage(*g, colour, sprite);
    // Pictures take no clicks, so they do not cover the plate that carries the button.
    image.raycastTarget = false;
    return image;
}

ui::MetaTaskIcon& BuildTaskIcon(engine::GameObject& overlay, Vec3 world) {
    engine::GameObject* root = IconCanvas(overlay, "TaskIcon", world, {190, 230});
    engine::GameObject* plate = scenes::UiChild(*root, "Plate", {0.5f, 1}, {0.5f, 1}, {0, -85}, {170, 170});
    auto& icon = plate->AddComponent<ui::MetaTaskIcon>();
    icon.iconRoot = root;
    // The pictures on the plate ignore clicks, so this fully transparent image gives the button an
    // area to be hit.
    auto& hit = scenes::AddImage(*plate, "#00000000");
    hit.raycastTarget = true;
    // The click handler holds a Ref and tests it, so a click that comes after the icon is gone
    // does nothing.
    engine::Ref<ui::MetaTaskIcon> self(&icon);
    plate->AddComponent<frame::ui::CustomUIButton>().onClick.Register(plate, "click", [self] {
        if (auto* i = self.Get()) i->OnClick();
    });
    // The plate is built from back to front: a shadow 6 units lower, the two coloured discs in the
    // same place, the cream disc and the task's picture. The 136-unit disc over the 164-unit ones
    // leaves a coloured ring 14 units wide.
    Picture(*plate, {0, -6}, {170, 170}, "#00000055", "circle.png");
    icon.greenBG = &Picture(*plate, {0, 0}, {164, 164}, "#5DBB4A", "circle.png").gameObject();
    icon.brownBG = &Picture(*plate, {0, 0}, {164, 164}, "#B07A45", "circle.png").gameObject();
    Picture(*plate, {0, 0}, {136, 136}, "#FFF6E0", "circle.png");
    icon.taskIconImage = &Picture(*plate, {0, 2}, {100, 100}, "#FFFFFF");
    // The coins held against the step's coins.
    engine::GameObject* track = scenes::UiChild(*root, "Bar", {0.5f, 0}, {0.5f, 0}, {0, 26}, {150, 26});
    scenes::AddArt(*track, "#3B2A1A", scenes::look::PILL).raycastTarget = false;
    engine::GameObject* fill = scenes::UiChild(*track, "Fill", {0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 20});
    // With the pivot on the left edge, a change of width moves only the right end, so the bar
    // fills from left to right. The full width of 150 matches the track, and the bar's own width
    // and height below repeat this object's size.
    engine::ui::RectTransform::Of(*fill)->SetPivot({0, 0.5f});
    scenes::AddArt(*fill, "#F2C230", scenes::look::PILL).raycastTarget = false;
    auto& bar = fill->AddComponent<frame::ui::RectFillBar>();
    bar.rectTransform = engine::ui::RectTransform::Of(*fill);
    bar.width = 150;
    bar.height = 20;
    icon.fillBar = &bar;
    // Off until something switches it on through iconRoot. This is apart from the overlay's
    // switch: showing the overlay does not bring up an icon that is off here.
    root->SetActive(false);
    return icon;
}

// Arranged like the task icon, with the component on the plate and iconRoot pointing at the object
// to switch, but here the plate fills the whole canvas.
ui::BuildingClickIcon& BuildClickIcon(engine::GameObject& overlay, Vec3 world) {
    engine::GameObject* root = IconCanvas(overlay, "ClickIcon", world, {120, 120});
    engine::GameObject* plate = scenes::FullScreen(*root, "Plate");
    auto& icon = plate->AddComponent<ui::BuildingClickIcon>();
    icon.iconRoot = root;
    scenes::AddImage(*plate, "#FFFFFFB0", "circle.png");
    Picture(*plate, {0, 0}, {84, 84}, "#FFFFFF", "emoji:⭐");
    engine::Ref<ui::BuildingClickIcon> self(&icon);
    plate->AddComponent<frame::ui::CustomUIButton>().onClick.Register(plate, "click", [self] {
        if (auto* i = self.Get()) i->OnClick();
    });
    root->SetActive(false);
    return icon;
}

// The sign's component sits on the icon's root itself. Unlike the two icons above, the sign has no
// button and is still active when it is returned.
BuildingGroupLockedIcon& BuildLockSign(engine::GameObject& overlay, Vec3 world) {
    engine::GameObject* root = IconCanvas(overlay, "LockedIcon", world, {400, 130});
    auto& sign = root->AddComponent<BuildingGroupLockedIcon>();
    scenes::AddArt(*scenes::FullScreen(*root, "Plate"), "#4A3520E6", scenes::look::PANEL).raycastTarget = false;
    Picture(*root, {-140, 0}, {90, 90}, "#FFFFFF", "emoji:🔒");
    engine::GameObject* label = scenes::UiChild(*root, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {45, 0}, {290, 110});
    auto& text = scenes::AddLabel(*label, "LEVEL", 56, "#FFF6E0");
    text.bold = true;
    sign.unlockAtText = &text;
    return sign;
}

// Makes one child object per level, each with its parts, animation and focus point, and adds the
// upgrades in level order. A wrong number of levels returns before anything is added, so the
// caller must test ok before it uses the list.
void BuildLevels(UpgradableBuilding& building, engine::GameObject& g, const ContentValue& levels,
                 const animation::AreaAnimationContent& looks, bool& ok) {
    const auto entries = levels.Elements();
    // Two is the least because the last entry is the finished look, which has no steps; at least
    // one level has to come before it.
    if (entries.size() < 2 || entries.size() > size_t(MAX_LEVELS)) {
        levels.Error("a building needs 2 to 12 levels; the area is not built");
        ok = false;
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const ContentValue& level = entries[i];
        engine::GameObject* look = Child(g, "Level" + std::to_string(i), {0, 0});
        // With three entries, 0 and 1 become NormalUpgrade and 2 becomes MaxUpgrade.
        const bool finished = i + 1 == entries.size();
        BaseBuildingUpgrade* upgrade = nullptr;
        if (finished) {
            upgrade = &look->AddComponent<MaxUpgrade>();
        } else {
            auto& normal = look->AddComponent<NormalUpgrade>();
            normal.upgradeStepsData = UpgradeStepsData::Read(level["steps"]);
            if (normal.upgradeStepsData.Count() == 0) {
                level.Error("a level before the last needs at least one step; the area is not built");
                // The loop goes on after this, so faults in the later levels are reported in the
                // same pass.
                ok = false;
            }
            upgrade = &normal;
        }
        // Default orders count up from 10 as the parts are listed, so a later part lies over an
        // earlier one unless the content says otherwise.
        int order = 10;
        std::vector<engine::world2d::SpriteRenderer*> parts;
        for (const ContentValue& part : level["parts"].Elements())
            parts.push_back(&frame::AddSprite(*look, "Part", LAYER, part, order++));
        // Comes after the parts, since the animation is built on the sprites collected above.
        animation::BuildLevelAnimation(*upgrade, g, *look, parts, looks.Level(building.buildingId, int(i)));
        // A child of the look, so its position is relative to the building; without a focus entry
        // it is the building's own position.
        engine::GameObject* focus = Child(*look, "Focus", ReadVec2(level["focus"], {0, 0}));
        upgrade->focusTransform = &focus->transform();
        // Only the first level's look starts visible.
        look->SetActive(i == 0);
        building.buildingUpgrades.emplace_back(upgrade);
    }
    // The size check above guarantees that there is a first entry.
    building.currentUpgrade = building.buildingUpgrades.front();
}

BaseBuilding* BuildBuilding(engine::GameObject& parent, engine::GameObject& overlay, const ContentValue& j,
                           const animation::AreaAnimationContent& looks, bool& ok) {
    const Vec2 position = ReadVec2(j["position"], {0, 0});
    engine::GameObject* g = Child(parent, "Building", position);
    auto& building = g->AddComponent<UpgradableBuilding>();
    // A bad id clears ok, but the levels are still read so that their faults are reported too.
    if (!j.ReadMember("buildingId", building.buildingId) || building.buildingId < 1) {
        j.Error("a building needs an id of 1 or more; the area is not built");
        ok = false;
    }
    j.ReadMember("buildingName", building.buildingName);
    g->SetName(building.buildingName.empty() ? "Building" : building.buildingName);
    j.ReadMember("statsText", building.buildingStatsText);
    j.ReadMember("last", building.isLastAreaBuilding);
    BuildLevels(building, *g, j["levels"], looks, ok);
    // ok belongs to the whole area, so a fault in an earlier building also ends this one here,
    // before icons are made for an area that will not be kept. The building is still returned, as
    // the group's list takes it.
    if (!ok) return &building;
    // The icons take world positions, so the offset is added to the building's position. This fits
    // as long as the area's parent is neither moved nor scaled, since the area and its groups
    // stand at 0, 0. A building at (-2, 1) with the default offset gets its task icon at (-2, 2.3)
    // and its click icon, at 0.6 of the offset, at (-2, 1.78).
    const Vec2 iconAt = ReadVec2(j["icon"], {0, 1.3f});
    ui::MetaTaskIcon& icon = BuildTaskIcon(overlay, Vec3(position.x + iconAt.x, position.y + iconAt.y, 0));
    ui::BuildingClickIcon& click = BuildClickIcon(overlay, Vec3(position.x + iconAt.x * 0.6f, position.y + iconAt.y * 0.6f, 0));
    // All levels of a building share one task icon, while only the finished level is given the
    // click icon; the cast gives null for the others.
    for (auto& ref : building.buildingUpgrades) {
        BaseBuildingUpgrade* upgrade = ref.Get();
        upgrade->taskIcon = &icon;
        if (auto* max = dynamic_cast<MaxUpgrade*>(upgrade)) max->buildingClickIcon = &click;
    }
    return &building;
}

BaseBuildingGroup* BuildGroup(engine::GameObject& parent, engine::GameObject& overlay, const ContentValue& j,
                              const animation::AreaAnimationContent& looks, int index, bool& ok) {
    // Stays in place when the content names no kind.
    std::string kind = "Parallel";
    j.ReadMember("kind", kind);
    engine::GameObject* g = Child(parent, kind + "Group", {0, 0});
    BaseBuildingGroup* group = nullptr;
    if (kind == "DefaultUnlock") {
        group = &g->AddComponent<BuildingGroupDefaultUnlock>();
    } else if (kind == "Parallel" || kind == "Sequential") {
        // Both kinds are handled through the ParallelBuildingGroup pointer, so they share the
        // unlock level, lock sign and clouds below. A DefaultUnlock group gets none of these.
        ParallelBuildingGroup* opening = kind == "Parallel" ? &g->AddComponent<ParallelBuildingGroup>()
                                                            : &g->AddComponent<SequentialBuildingGroup>();
        j.ReadBounded("unlockAt", opening->unlockAt, 1, 1000);
        // The sign is optional: without a lock entry, lockedIcon is left as it was.
        if (const ContentValue lock = j["lock"]; lock.Exists()) {
            const Vec2 at = ReadVec2(lock, {0, 0});
            opening->lockedIcon = &BuildLockSign(overlay, Vec3(at.x, at.y, 0));
        }
        // The clouds are found by the group's place in the content, so reordering the groups there
        // also changes which clouds each one gets.
        opening->lockedGroupClouds = animation::BuildCloudSet(*g, looks.Clouds(index));
        group = opening;
    } else {
        j["kind"].Error("not DefaultUnlock, Parallel or Sequential; the area is not built");
        ok = false;
        return nullptr;
    }
    for (const ContentValue& b : j["buildings"].Elements())
        group->buildings.emplace_back(BuildBuilding(*g, overlay, b, looks, ok));
    return group;
}
}  // namespace

engine::GameObject* BuildIconCanvas(engine::GameObject& parent, const std::string& name, Vec3 world, Vec2 size) {
    return IconCanvas(parent, name, world, size);
}

// Made on first use and kept, so areas built later share the same overlay. LateUpdate does not
// create it and does nothing until an area has asked for it.
engine::GameObject* TownRoot::Overlay() {
    if (!overlay_) {
        engine::GameObject* g = gameObject().CreateChild("Icons");
        g->layer = LAYER;
        overlay_ = g;
    }
    return overlay_.Get();
}

void TownRoot::LateUpdate() {
    if (!townCamera) townCamera = TownCamera();
    const engine::Camera* cam = townCamera.Get();
    engine::GameObject* overlay = overlay_.Get();
    if (!overlay) return;
    const auto* game = frame::GameManager::Instance();
    // The icons need an active town camera and no gameplay running. A missing camera hides them,
    // while a missing GameManager counts as no gameplay.
    const bool townShown = cam && cam->gameObject().activeInHierarchy() && !(game && game->IsGameplayRunning());
    // Compared first, so SetActive is called only when the state changes.
    if (overlay->activeSelf() != townShown) overlay->SetActive(townShown);
}

Area* BuildArea(const platform::Json& content, engine::GameObject& parent) {
    const auto reader = data::ContentReader::Over(content, "area content");
    const ContentValue json = reader.Root();
    engine::GameObject* root = Child(parent, "Area", {0, 0});
    auto& area = root->AddComponent<Area>();
    // Ids start at 1. A bad one clears ok, and the rest is still read for its faults.
    bool ok = json.ReadMember("areaId", area.areaId) && area.areaId >= 1;
    if (!ok) json.Error("an area needs an id of 1 or more");
    root->SetName("Area" + std::to_string(area.areaId));
    engine::GameObject* ground = Child(*root, "Ground", {0, 0});
    // The default order of -90 puts the ground under the building parts, whose defaults start at
    // 10.
    for (const ContentValue& part : json["ground"].Elements()) Paint(*ground, part, -90);
    TownRoot* town = TownRoot::Instance();
    // Without a TownRoot the icons stand under the area itself, and LateUpdate's switching does
    // not reach them.
    engine::GameObject& overlay = town ? *town->Overlay() : *root;
    const auto looks = animation::AreaAnimationContent::Open(area.areaId);
    std::vector<BaseBuildingGroup*> groups;
    for (const ContentValue& g : json["groups"].Elements()) {
        BaseBuildingGroup* group = BuildGroup(*root, overlay, g, looks, int(groups.size()), ok);
        if (group) area.buildingGroups.emplace_back(group);
        // A group that failed is kept as null, so places in this list go on matching the content's
        // indexes, which the clouds and defaultDataCreateGroups use. If group 1 fails, index 2
        // still means the third entry.
        groups.push_back(group);
    }
    std::vector<int> defaults;
    json.ReadMember("defaultDataCreateGroups", defaults);
    // An index outside the list is skipped without clearing ok: with two groups, [0, 5] keeps just
    // the first.
    for (int index : defaults)
        if (index >= 0 && index < int(groups.size()) && groups[size_t(index)]) area.defaultDataCreateGroups.emplace_back(groups[size_t(index)]);
    // Tested only after everything has been read, so the log holds the separate faults before this
    // summary line.
    if (!ok) {
        spdlog::error("town: area content {} is not usable", area.areaId);
        root->Destroy();
        return nullptr;
    }
    // Reached only by a usable area, whose groups and buildings are complete by now.
    ui::AttachHeroIcons(area, overlay);
    return &area;
}

}  // namespace dunmere::town
