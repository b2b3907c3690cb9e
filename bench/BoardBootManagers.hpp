// The boot managers the board benchmarks stand on, made as the game makes them: a fresh in-memory store,
// the player data, the item catalogue, sprites, prices and the item factory.
#pragma once

#include <memory>

#include "board/GridItemCostManager.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/DataManager.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"

namespace dunmere::bench {

// A manager on its own object, with a loader of the type.
template <typename T>
T& Manager(engine::Scene& scene, const char* name, frame::LoadingType type = frame::LoadingType::Auto) {
    engine::GameObject* object = scene.CreateGameObject(name);
    object->SetActive(false);
    object->AddComponent<frame::ManagerInstanceLoader>(type);
    T& manager = object->AddComponent<T>();
    object->SetActive(true);
    return manager;
}

// Silences the log and starts from an empty store; call before the world is made.
inline void FreshPlatform() {
    platform::SetLogSilenced(true);
    platform::Platform::Reset();
    platform::Platform::SetKeyValues(std::make_shared<platform::MemoryKeyValueStore>());
    frame::PlayerPrefsHelper::ResetForNewStore();
}

// The boot scene's board managers; the factory's pools are the caller's to set before the next frame.
inline board::ItemFactory& BuildBoardBootManagers(engine::Scene& boot) {
    Manager<frame::DataManager>(boot, "DataManager", frame::LoadingType::Manual);
    Manager<board::ItemDataSOHandler>(boot, "ItemDataSOHandler");
    Manager<board::SpriteManager>(boot, "SpriteManager");
    Manager<board::GridItemCostManager>(boot, "GridItemCostManager");
    return Manager<board::ItemFactory>(boot, "ItemFactory", frame::LoadingType::Manual);
}

}  // namespace dunmere::bench
