// The entries of a story conversation, one per bubble of the chat popup: a line said by a character on
// the left or the right, the card of a building's next step (made at run time, with its build button),
// and the separator between the conversations of two steps. ConversationDataSO is one conversation as
// the designers wrote it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "orders/OrderTypes.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::data {
class ContentValue;
}

namespace dunmere::town {
class BaseBuilding;
struct UpgradeStepData;
}  // namespace dunmere::town

namespace dunmere::town::story {

using orders::CharacterId;

// Which bubble shows an entry.
enum class DialogueViewType {
    None = 0,
    LeftTextDialogue = 1,
    RightTextDialogue = 2,
    RunningMetaTaskDialogue = 3,
    CompletedMetaTaskDialogue = 4,
};
DUNMERE_ENUM_NAMES(DialogueViewType, None, LeftTextDialogue, RightTextDialogue, RunningMetaTaskDialogue,
                   CompletedMetaTaskDialogue)

class BaseDialogueData {
public:
    virtual ~BaseDialogueData() = default;
    virtual DialogueViewType GetDialogueViewType() const = 0;
};

// A line of the story: who says it, on which side of the chat, and what.
class TextDialogueData : public BaseDialogueData {
public:
    DialogueViewType GetDialogueViewType() const override { return dialogueViewType; }

    DialogueViewType dialogueViewType = DialogueViewType::LeftTextDialogue;
    CharacterId customerId = CharacterId::None;
    std::string dialogueText;
};

// The card of a building's next step; its build button pays the step.
class RunningMetaTaskDialogueData : public BaseDialogueData {
public:
    RunningMetaTaskDialogueData(BaseBuilding* building, const UpgradeStepData* step);
    DialogueViewType GetDialogueViewType() const override { return DialogueViewType::RunningMetaTaskDialogue; }
    // Every cost of the step holds; false once the building is gone.
    bool IsEnoughCurrency() const;
    // The step, while its building lives.
    const UpgradeStepData* Step() const;

    engine::Ref<BaseBuilding> baseBuilding;
    const UpgradeStepData* upgradeStepCost = nullptr;  // owned by the building's level
};

// The line between the conversations of two steps.
class CompletedMetaTaskDialogueData : public BaseDialogueData {
public:
    DialogueViewType GetDialogueViewType() const override { return DialogueViewType::CompletedMetaTaskDialogue; }
};

using DialoguePtr = std::shared_ptr<const BaseDialogueData>;
using DialogueList = std::vector<DialoguePtr>;

struct ConversationDataSO {
    int conversationId = 0;
    DialogueList dialogueDatas;  // in speaking order

    // From {"conversationId": n, "dialogueDatas": [{"dialogueViewType": "LeftTextDialogue" | "RightTextDialogue",
    // "customerId": "Emma", "dialogueText": "..."}]}. A line that does not read (another bubble type, no
    // speaker, no text) is named and left out.
    static ConversationDataSO Read(const data::ContentValue& value);
};

}  // namespace dunmere::town::story
