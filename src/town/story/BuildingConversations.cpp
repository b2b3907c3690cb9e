// The story lists of a building: what its finished steps have told and the card of its open step.
#include "town/Building.hpp"
#include "town/story/StoryManager.hpp"

namespace dunmere::town {

// Joins the conversations of the first maxStep steps, with a completed-task card between them.
// Steps without a registered conversation are skipped and add no card. Two steps of 2 and 3 lines
// give 2 + 1 + 3 = 6 entries.
story::DialogueList BaseBuilding::GetConversationsFromUpgrade(const NormalUpgrade& level, int maxStep) const {
    story::DialogueList out;
    const auto* registry = story::StoryManager::Instance();
    if (!registry) return out;
    const UpgradeStepsData& steps = level.UpgradeSteps();
    for (int i = 0; i < std::min(maxStep, steps.Count()); ++i) {
        const story::ConversationDataSO* conversation = nullptr;
        if (!registry->TryGetConversationDataSO(steps.GetConversationId(i), conversation)) continue;
        out.insert(out.end(), conversation->dialogueDatas.begin(), conversation->dialogueDatas.end());
        out.push_back(std::make_shared<story::CompletedMetaTaskDialogueData>());
    }
    // Each conversation adds a card after itself, so the last one is taken off again.
    if (!out.empty() && out.back()->GetDialogueViewType() == story::DialogueViewType::CompletedMetaTaskDialogue) out.pop_back();
    return out;
}

story::DialogueList BaseBuilding::GetFinishedTaskConversation() const {
    const BuildingPlayerData* record = PlayerData();
    return record ? GetFinishedTaskConversation(record->level, record->stepIndex) : story::DialogueList{};
}

// Levels below upgradeLevel are told whole, then the open level up to but not including stepIndex.
// Level 2 with step 1 gives all of levels 0 and 1, then step 0 of level 2.
story::DialogueList BaseBuilding::GetFinishedTaskConversation(int upgradeLevel, int stepIndex) const {
    story::DialogueList out;
    // The index is not checked here; both uses keep it from 0 to MaxUpgradeLevel() - 1. An upgrade
    // of another kind casts to null and is passed over.
    const auto levelAt = [this](int index) {
        return dynamic_cast<const NormalUpgrade*>(buildingUpgrades[size_t(index)].Get());
    };
    for (int i = 0; i < std::min(upgradeLevel, MaxUpgradeLevel()); ++i)
        if (const NormalUpgrade* level = levelAt(i)) {
            story::DialogueList told = GetConversationsFromUpgrade(*level, level->UpgradeSteps().Count());
            out.insert(out.end(), told.begin(), told.end());
        }
    // A finished building has no open level, so its list ends with the loop above.
    if (upgradeLevel >= 0 && upgradeLevel < MaxUpgradeLevel())
        if (const NormalUpgrade* level = levelAt(upgradeLevel)) {
            story::DialogueList told = GetConversationsFromUpgrade(*level, stepIndex);
            out.insert(out.end(), told.begin(), told.end());
        }
    return out;
}

// Null when there is no record, no normal upgrade, no level left or no such step. The result is
// built with a pointer to this building.
std::shared_ptr<story::RunningMetaTaskDialogueData> BaseBuilding::GetRunningTaskDialogueData() {
    const BuildingPlayerData* record = PlayerData();
    const auto* level = dynamic_cast<const NormalUpgrade*>(currentUpgrade.Get());
    if (!record || !level || record->level >= MaxUpgradeLevel()) return nullptr;
    const UpgradeStepData* step = level->UpgradeSteps().Step(record->stepIndex);
    return step ? std::make_shared<story::RunningMetaTaskDialogueData>(this, step) : nullptr;
}

}  // namespace dunmere::town
