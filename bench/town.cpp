// The town: a frame with every building of the sample area shown (all groups open, the widest view) while
// the camera glides after a swipe, drawn into a frame's draw list (goal: under 0.5 ms); the same view while
// every animation runs at once (each level's upgrade with its decorations, every cloud set drifting, the
// trees and the idle cloud; goal: under 1 ms); and loading the town from its kept content, from the area
// manager's start to every area built and initialised (reported).
#include <benchmark/benchmark.h>

#include <memory>

#include "BoardBootManagers.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/BaseView.hpp"
#include "scenes/MainScene.hpp"
#include "town/AreaAssetStateManager.hpp"
#include "town/AreaBuilder.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/BuildingGroup.hpp"
#include "town/CameraManager.hpp"
#include "town/animation/AnimationContent.hpp"
#include "town/animation/BuildingAnimations.hpp"
#include "town/animation/Clouds.hpp"
#include "town/animation/SideDecorationAnimation.hpp"

namespace {

using namespace dunmere;

constexpr double FRAME = 1.0 / 60.0;

// The boot managers the town stands on, the town camera and the town's root; the area manager last.
class TownWorld {
public:
    explicit TownWorld(int storedLevel) {
        bench::FreshPlatform();
        frame::ui::BaseView::ResetViewLists();
        engine::Screen::SetSize(540, 960);
        world = std::make_unique<engine::World>();
        engine::Scene& scene = world->PersistentScene();
        bench::Manager<frame::DataManager>(scene, "DataManager", frame::LoadingType::Manual);
        bench::Manager<board::SpriteManager>(scene, "SpriteManager");
        frame::DataManager::Level()->SetValue(storedLevel);
        engine::GameObject* holder = scene.CreateGameObject("CameraRefHolder");
        engine::GameObject* cameraObject = holder->CreateChild("MetaCamera");
        auto& camera = cameraObject->AddComponent<engine::Camera>();
        camera.cullingMask = 1u << scenes::TOWN_LAYER;
        cameraObject->AddComponent<town::CameraManager>();
        holder->AddComponent<frame::CameraRefHolder>().metaCamera = &camera;
        scene.CreateGameObject("Town")->AddComponent<town::TownRoot>();
        bench::Manager<town::AreaAssetStateManager>(scene, "AreaAssetStateManager", frame::LoadingType::Manual);
        world->StepFrames(3, FRAME);
        areas = &bench::Manager<town::AreaManager>(scene, "AreaManager", frame::LoadingType::Manual);
    }
    ~TownWorld() {
        world.reset();
        frame::ui::BaseView::ResetViewLists();
        frame::PlayerPrefsHelper::ResetForNewStore();
        platform::Platform::Reset();
    }
    bool StepUntilLoaded() {
        for (int i = 0; i < 240 && !areas->IsLoaded(); ++i) world->Step(FRAME);
        return areas->IsLoaded();
    }

    std::unique_ptr<engine::World> world;
    town::AreaManager* areas = nullptr;
};

// Loads the town and zooms the camera out as far as it goes; false (the benchmark skipped) when it did not load.
bool LoadWidestView(TownWorld& town, benchmark::State& state) {
    if (!town.StepUntilLoaded()) {
        state.SkipWithError("the town did not load");
        return false;
    }
    town::CameraManager& camera = *town::CameraManager::Instance();
    camera.metaCamera.Get()->orthographicSize = camera.minMaxZoom.y;
    camera.zoom = camera.minMaxZoom.y;
    return true;
}

void BM_TownFrameWhileGliding(benchmark::State& state) {
    TownWorld town(20);  // every group open
    if (!LoadWidestView(town, state)) return;
    town::CameraManager& camera = *town::CameraManager::Instance();
    engine::DrawList list;
    town.world->Step(FRAME);
    engine::Renderer::BuildFrame(list);
    int frame = 0;
    for (auto _ : state) {
        // A new swipe every few frames, so the camera always glides.
        if (frame++ % 5 == 0) {
            camera.swipeLerpTime = 0;
            camera.swipeVelocity = engine::Vec3((frame / 5) % 2 ? 6.f : -6.f, (frame / 5) % 3 ? 4.f : -4.f, 0);
        }
        town.world->Step(FRAME);
        engine::Renderer::BuildFrame(list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["buildings"] = double(town.areas->GetArea(1)->buildings.size());
    state.counters["drawn"] = double(list.commands.size());
}
BENCHMARK(BM_TownFrameWhileGliding)->Unit(benchmark::kMicrosecond);

// Starts every building level's upgrade animation and decorations and every cloud drift of the area.
int PlayEveryAnimation(town::Area& area, bool cloudsBack) {
    int playing = 0;
    for (const auto& [id, ref] : area.buildings) {
        town::BaseBuilding* building = ref.Get();
        for (size_t level = 1; building && level < building->buildingUpgrades.size(); ++level) {
            town::BaseBuildingUpgrade* upgrade = building->buildingUpgrades[level].Get();
            if (auto* look = upgrade->BuildingAnimation()) look->PlayUpgradeAnimation({});
            if (auto* decorations = upgrade->DecorationAnimation()) decorations->PlayShowAnimation({});
            ++playing;
        }
    }
    for (auto& g : area.buildingGroups) {
        auto* opening = dynamic_cast<town::ParallelBuildingGroup*>(g.Get());
        town::animation::CloudAnimationHandler* clouds = opening ? opening->lockedGroupClouds.Get() : nullptr;
        if (!clouds) continue;
        clouds->gameObject().SetActive(true);
        for (auto& entry : clouds->cloudAnimationDatas)
            if (auto* cloud = entry.cloudAnimationView.Get()) {
                if (cloudsBack) cloud->PlayCloudFadeInAnimation(entry.delayTime);
                else cloud->PlayCloudFadeOutAnimation(entry.delayTime);
                ++playing;
            }
    }
    return playing;
}

void BM_TownFrameWithEveryAnimation(benchmark::State& state) {
    TownWorld town(20);
    town::animation::BuildTownScenery(town::TownRoot::Instance()->gameObject());
    if (!LoadWidestView(town, state)) return;
    town::Area& area = *town.areas->GetArea(1);
    // The trees begin to sway one after another; all of them do by now.
    for (int i = 0; i < 60; ++i) town.world->Step(FRAME);
    engine::DrawList list;
    int frame = 0, playing = 0;
    for (auto _ : state) {
        // The longest animation lasts under 3 s: every 3 s they all start again.
        if (frame++ % 180 == 0) playing = PlayEveryAnimation(area, frame / 180 % 2 == 1);
        town.world->Step(FRAME);
        engine::Renderer::BuildFrame(list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["animations"] = double(playing);
    state.counters["drawn"] = double(list.commands.size());
}
BENCHMARK(BM_TownFrameWithEveryAnimation)->Unit(benchmark::kMicrosecond);

void BM_TownLoadFromKeptContent(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto town = std::make_unique<TownWorld>(0);
        state.ResumeTiming();
        if (!town->StepUntilLoaded()) {
            state.SkipWithError("the town did not load");
            return;
        }
        state.PauseTiming();
        town.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TownLoadFromKeptContent)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
