/*
 * Reads written conversations from content and guards the step card that is made at run time. Read
 * checks line after line and keeps the good ones in file order, while the card answers through its
 * building, so a lost building makes it unpayable.
 */
#include "town/story/DialogueData.hpp"

#include "data/ContentReader.hpp"
#include "town/Building.hpp"
#include "town/UpgradeSteps.hpp"

namespace dunmere::town::story {

RunningMetaTaskDialogueData::RunningMetaTaskDialogueData(BaseBuilding* building, const UpgradeStepData* step)
    : baseBuilding(building), upgradeStepCost(step) {}

const UpgradeStepData* RunningMetaTaskDialogueData::Step() const {
    // The step belongs to the building's level, so the raw pointer may dangle once the building is
    // gone; testing the Ref first keeps it from being handed out.
    return baseBuilding.Get() ? upgradeStepCost : nullptr;
}

bool RunningMetaTaskDialogueData::IsEnoughCurrency() const {
    const UpgradeStepData* step = Step();
    return step && step->IsEnoughCurrency();
}

ConversationDataSO ConversationDataSO::Read(const data::ContentValue& value) {
    ConversationDataSO conversation;
    value.ReadMember("conversationId", conversation.conversationId);
    for (const data::ContentValue& line : value["dialogueDatas"].Elements()) {
        auto text = std::make_shared<TextDialogueData>();
        line.ReadMember("dialogueViewType", text->dialogueViewType);
        line.ReadMember("customerId", text->customerId);
        line.ReadMember("dialogueText", text->dialogueText);
        // The enum also names the two task entries, which hold no text, so a known name alone is
        // not enough.
        if (text->dialogueViewType != DialogueViewType::LeftTextDialogue &&
            text->dialogueViewType != DialogueViewType::RightTextDialogue) {
            line.Error("a written line goes on the left or the right; the line is left out");
            continue;
        }
        if (text->customerId == CharacterId::None || text->dialogueText.empty()) {
            line.Error("a line needs a speaker and a text; the line is left out");
            continue;
        }
        conversation.dialogueDatas.push_back(std::move(text));
    }
    return conversation;
}

}  // namespace dunmere::town::story
