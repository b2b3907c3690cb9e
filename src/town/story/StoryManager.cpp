/*
 * Keeps the story's conversations and characters and opens the chat popup on them. Waking fills
 * the vector, unless the content came through the constructor, and then builds the id index that
 * lookups go through. The two Show methods find the chat view through the UI manager and do
 * nothing without it or without a building.
 */
#include "town/story/StoryManager.hpp"

#include "data/ContentReader.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "town/Building.hpp"
#include "town/ui/ConversationView.hpp"

namespace dunmere::town::story {

void StoryManager::OnManagerAwake() {
    if (!given_) {
        dialogueCharactersDataSO = DialogueCharactersDataSO::Load();
        conversationDataSOs = LoadConversations();
    }
    // Needed on both paths, as given conversations have no index yet either.
    InitilizeConversationDict();
}

void StoryManager::InitilizeConversationDict() {
    conversations.clear();
    // emplace leaves an existing key alone: with ids 7, 9, 7 the entry for 7 stays at index 0.
    for (size_t i = 0; i < conversationDataSOs.size(); ++i) conversations.emplace(conversationDataSOs[i].conversationId, i);
}

bool StoryManager::TryGetConversationDataSO(int conversationId, const ConversationDataSO*& conversation) const {
    const auto found = conversations.find(conversationId);
    // The vector is public and may have shrunk since the index was built; an index past its end
    // counts as not found.
    if (found == conversations.end() || found->second >= conversationDataSOs.size()) return false;
    conversation = &conversationDataSOs[found->second];
    return true;
}

namespace {
ui::ConversationView* Chat() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<ui::ConversationView>() : nullptr;
}
}  // namespace

void StoryManager::ShowCurrentBuildingConversation(BaseBuilding* building) {
    ui::ConversationView* chat = Chat();
    if (!chat || !building) return;
    chat->Show(building, building->GetFinishedTaskConversation(), building->GetRunningTaskDialogueData());
}

bool StoryManager::ShowConversationOnTaskComplete(BaseBuilding* building, const DialogueList& finished,
                                                  DialogueList justCompleted) {
    ui::ConversationView* chat = Chat();
    if (!chat || !building) return false;
    // Set before Show so that it holds while the popup opens, and taken back below if the popup
    // stayed shut, so it does not linger into a later opening.
    chat->SetCanAutoFocusOnFirstTask(true);
    chat->Show(building, finished, std::move(justCompleted));
    if (chat->IsActive()) return true;
    chat->SetCanAutoFocusOnFirstTask(false);
    return false;
}

std::vector<ConversationDataSO> StoryManager::ReadConversations(const data::ContentValue& root) {
    std::vector<ConversationDataSO> out;
    for (const data::ContentValue& value : root["conversations"].Elements()) {
        ConversationDataSO conversation = ConversationDataSO::Read(value);
        if (conversation.conversationId <= 0) {
            value.Error("a conversation needs an id above 0; it is left out");
            continue;
        }
        out.push_back(std::move(conversation));
    }
    return out;
}

std::vector<ConversationDataSO> StoryManager::LoadConversations(const std::string& file) {
    const auto content = data::ContentReader::Open(file, "the town's steps tell no story");
    return ReadConversations(content.Root());
}

}  // namespace dunmere::town::story
