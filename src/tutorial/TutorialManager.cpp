/*
 * Keeps one registered tutorial per type and a reference to the running one, and reads and changes
 * their records in the player data. Starting, stopping and state changes are handed to the
 * Tutorial itself; this class decides whether they may happen. A tutorial has to be registered
 * before it can be started or completed by type, and calls aimed at the running one do nothing
 * while none runs.
 */
#include "tutorial/TutorialManager.hpp"

#include <spdlog/spdlog.h>

#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "tutorial/Tutorial.hpp"

namespace dunmere::tutorial {

namespace {
void SavePlayerData() {
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}
}  // namespace

// With the setting on and only SourceMerge in the exceptions, UseStorage is masked and SourceMerge
// is not; with the setting off no type is masked.
bool TutorialManager::IsMasked(TutorialType type) { return maskTutorialComplete && !unmaskedTutorials.count(type); }

void TutorialManager::OpenSaveGate() {
    // An open gate returns early, so the full write happens only on the change from closed to
    // open.
    if (frame::PlayerPrefsHelper::SaveData()) return;
    frame::PlayerPrefsHelper::SetSaveData(true);
    frame::PlayerPrefsHelper::SaveAllData();
}

void TutorialManager::StartTutorial(TutorialType type) {
    if (IsMasked(type)) return;
    Tutorial* tutorial = GetTutorial(type);
    if (!tutorial || IsTutorialComplete(type)) return;
    // One tutorial at a time: the one running keeps the screen (its own type restarts its step).
    if (Tutorial* running = CurrentTutorial(); running && running != tutorial) return;
    tutorial->StartTutorial();
}

bool TutorialManager::IsTutorialRunning() const { return CurrentTutorial() != nullptr; }

Tutorial* TutorialManager::CurrentTutorial() const { return currentTutorial_.Get(); }

bool TutorialManager::IsTutorialRunning(TutorialType type) const {
    const Tutorial* running = CurrentTutorial();
    return running && running->Type() == type;
}

bool TutorialManager::IsTutorialComplete(TutorialType type) const {
    // The mask is asked before the record, so a masked type counts as complete even when nothing
    // was ever saved for it.
    if (IsMasked(type)) return true;
    const frame::TutorialPlayerData* record = TryToGetTutorialPlayerData(type);
    return record && record->IsCompleted();
}

void TutorialManager::ForceFullyStopTutorial(TutorialType type) {
    if (IsTutorialRunning(type)) ForceFullyStopTutorial();
}

void TutorialManager::ForceFullyStopTutorial() {
    Tutorial* running = CurrentTutorial();
    if (!running) return;
    // The tutorial is stopped while it is still the current one; the reference is dropped only
    // afterwards.
    running->ForceStopTutorial();
    currentTutorial_.Reset();
}

void TutorialManager::MaskTutorialComplete(TutorialType type) {
    // The gate opens even if no tutorial of this type is registered.
    OpenSaveGate();
    if (Tutorial* tutorial = GetTutorial(type)) tutorial->ChangeTutorialState(frame::TutorialState::Complete);
}

void TutorialManager::CompleteCurrentTutorial(frame::TutorialState state) {
    if (Tutorial* running = CurrentTutorial()) running->ChangeTutorialState(state);
}

void TutorialManager::EndTutorialStep() {
    if (Tutorial* running = CurrentTutorial()) running->EndCurrentStep();
}

void TutorialManager::RegisterTutorial(Tutorial& tutorial) {
    auto& slot = tutorials_[tutorial.Type()];
    // A second tutorial of a type stays out: the first keeps the record.
    if (slot.Get() && slot.Get() != &tutorial) {
        spdlog::error("tutorial {}: a second tutorial of this type is left out", static_cast<int>(tutorial.Type()));
        return;
    }
    slot = engine::Ref<Tutorial>(&tutorial);
    tutorial.LoadDefaultData();
}

void TutorialManager::DeregisterTutorial(Tutorial& tutorial) {
    auto it = tutorials_.find(tutorial.Type());
    // The entry goes only if it holds this tutorial or nothing. One that was refused as a second
    // of its type therefore can't remove the first when it leaves.
    if (it != tutorials_.end() && (it->second.Get() == &tutorial || !it->second.Get())) tutorials_.erase(it);
    if (currentTutorial_.Get() == &tutorial) currentTutorial_.Reset();
}

Tutorial* TutorialManager::GetTutorial(TutorialType type) const {
    auto it = tutorials_.find(type);
    return it == tutorials_.end() ? nullptr : it->second.Get();
}

void TutorialManager::AddTutorialPlayerData(const frame::TutorialPlayerData& record) {
    // A record already stored under the same type is replaced.
    frame::DataManager::PlayerData().tutorialPlayerDatas.Change([&](auto& records) { records[record.type] = record; });
    SavePlayerData();
}

const frame::TutorialPlayerData* TutorialManager::TryToGetTutorialPlayerData(TutorialType type) const {
    const auto& records = *frame::DataManager::PlayerData().tutorialPlayerDatas;
    auto it = records.find(type);
    return it == records.end() ? nullptr : &it->second;
}

bool TutorialManager::ChangeTutorialPlayerData(TutorialType type,
                                               const std::function<void(frame::TutorialPlayerData&)>& change) {
    // Checking first means the player data isn't touched without a record, and the find inside the
    // change can't miss.
    if (!TryToGetTutorialPlayerData(type)) return false;
    frame::DataManager::PlayerData().tutorialPlayerDatas.Change([&](auto& records) { change(records.find(type)->second); });
    return true;
}

void TutorialManager::SetCurrentTutorial(Tutorial* tutorial) { currentTutorial_ = engine::Ref<Tutorial>(tutorial); }

}  // namespace dunmere::tutorial
