// Helpers for tests of the places that ask about or start tutorials. The harness counts every tutorial
// complete; these let one type count as not yet learnt.
//
//   support::CountTutorialIncomplete(TutorialType::UseStorage);   // asked about, and started when asked
//   support::KeepTutorialFromRunning(TutorialType::FreeBubblePop); // not learnt, but never runs
//   support::AddWaitingTutorial(scene, TutorialType::Balloon1);    // a world without the game's content
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "support/GameHarness.hpp"
#include "tutorial/Tutorial.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::support {

inline void CountTutorialIncomplete(tutorial::TutorialType type) { tutorial::TutorialManager::unmaskedTutorials.insert(type); }

// Not learnt, and its tutorial leaves the registry (its record stays), so asking to start it does nothing;
// the tutorial, which a test may register again, or none.
inline tutorial::Tutorial* KeepTutorialFromRunning(tutorial::TutorialType type) {
    CountTutorialIncomplete(type);
    auto* manager = tutorial::TutorialManager::Instance();
    tutorial::Tutorial* registered = manager ? manager->GetTutorial(type) : nullptr;
    if (registered) manager->DeregisterTutorial(*registered);
    return registered;
}

// A tutorial of that type whose one step waits until something ends it, registered with the manager, so
// a test sees whether the game starts it.
inline tutorial::Tutorial& AddWaitingTutorial(engine::Scene& scene, tutorial::TutorialType type) {
    engine::GameObject* object = scene.CreateGameObject("WaitingTutorial" + std::to_string(static_cast<int>(type)));
    // Set up before it wakes, so it registers under its type.
    object->SetActive(false);
    auto& waiting = object->AddComponent<tutorial::Tutorial>();
    waiting.tutorialType = type;
    auto step = std::make_unique<tutorial::BaseTutorialStep>();
    step->tutorial = &waiting;
    step->isWaitForViewHide = false;
    waiting.tutorialSteps.push_back(std::move(step));
    object->SetActive(true);
    return waiting;
}

// A tutorial of that type running from now on, for a test of what a running tutorial holds back; end it
// with TutorialManager::ForceFullyStopTutorial().
inline void StartWaitingTutorial(GameHarness& game, tutorial::TutorialType type = tutorial::TutorialType::FreeDailyDeal) {
    CountTutorialIncomplete(type);
    AddWaitingTutorial(game.world().PersistentScene(), type);
    game.Step();
    tutorial::TutorialManager::Instance()->StartTutorial(type);
}

}  // namespace dunmere::support
