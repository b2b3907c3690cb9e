// StoryManager holds the story: every conversation the town's steps may name, by id, and the characters
// who speak in them. It opens the chat popup when a paid step tells its conversation, and for reading back
// what a building has told so far. Nothing here is saved: what counts as told follows from the buildings'
// records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/Manager.hpp"
#include "town/story/DialogueCharactersDataSO.hpp"
#include "town/story/DialogueData.hpp"

namespace dunmere::town {
class BaseBuilding;
}

namespace dunmere::town::story {

class StoryManager : public frame::SerializedManager<StoryManager> {
public:
    static constexpr const char* CONVERSATIONS_FILE = "town/story/conversations.json";

    // Reads the two content files when it wakes.
    StoryManager() = default;
    // With the story given (tests); the content files are not read.
    StoryManager(DialogueCharactersDataSO characters, std::vector<ConversationDataSO> conversationAssets)
        : dialogueCharactersDataSO(std::move(characters)), conversationDataSOs(std::move(conversationAssets)), given_(true) {}

    // False, and `conversation` untouched, for an id without a conversation.
    bool TryGetConversationDataSO(int conversationId, const ConversationDataSO*& conversation) const;
    const CharacterData& GetCharacterData(CharacterId characterId) const {
        return dialogueCharactersDataSO.GetCharacterData(characterId);
    }

    // The chat popup for reading back: everything the building has told, then the card of its open step.
    void ShowCurrentBuildingConversation(BaseBuilding* building);
    // The chat popup after a paid step: the finished lines at once, then the entries to reveal one per tap;
    // closing it continues the town's flow. False when the popup could not open (the caller continues).
    bool ShowConversationOnTaskComplete(BaseBuilding* building, const DialogueList& finished, DialogueList justCompleted);

    // Every conversation asset in file order, under its id; the first asset with an id wins.
    void InitilizeConversationDict();
    // {"conversations": [conversation, ...]}; a conversation without an id above 0 is named and left out.
    static std::vector<ConversationDataSO> LoadConversations(const std::string& file = CONVERSATIONS_FILE);
    static std::vector<ConversationDataSO> ReadConversations(const data::ContentValue& root);

    DialogueCharactersDataSO dialogueCharactersDataSO;
    std::vector<ConversationDataSO> conversationDataSOs;
    std::map<int, size_t> conversations;  // conversation id -> index in conversationDataSOs

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    bool given_ = false;
};

}  // namespace dunmere::town::story
