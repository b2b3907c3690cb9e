// The story's data: the shipped conversations and characters read cleanly and cover every step that names
// a conversation, and the registry keeps the first conversation of an id.
#include <gtest/gtest.h>

#include <set>

#include "data/ContentReader.hpp"
#include "frame/FrameTestWorld.hpp"
#include "support/ErrorLines.hpp"
#include "town/story/StoryManager.hpp"

namespace dunmere::town::story {
namespace {

// Checks the story's data twice, once as shipped and once with small hand-written JSON that holds
// mistakes on purpose. The first test gathers the ids of the loaded conversations, then walks the
// area's groups, buildings, levels and steps and looks up each id a step names. An ErrorLines
// object stands before the loading, so whatever the readers report can be checked afterwards.
TEST(StoryContent, EveryConversationAStepNamesIsWrittenAndEverySpeakerHasAPortrait) {
    support::ErrorLines errors;
    const DialogueCharactersDataSO characters = DialogueCharactersDataSO::Load();
    const std::vector<ConversationDataSO> conversations = StoryManager::LoadConversations();
    EXPECT_EQ(errors.Text(), "");

    std::set<int> written;
    for (const ConversationDataSO& c : conversations) {
        // insert gives false in second when the id is already in the set, so a repeated id fails
        // here.
        EXPECT_TRUE(written.insert(c.conversationId).second) << "conversation " << c.conversationId << " twice";
        EXPECT_FALSE(c.dialogueDatas.empty()) << c.conversationId;
        for (const DialoguePtr& line : c.dialogueDatas) {
            // The cast is to a reference: a shipped line of another kind throws std::bad_cast and
            // fails the test.
            const auto& text = dynamic_cast<const TextDialogueData&>(*line);
            // An assertion that ends the test, since at() below would throw for a speaker without
            // an entry.
            ASSERT_TRUE(characters.charactersData.contains(text.customerId)) << c.conversationId << ": " << text.dialogueText;
            EXPECT_TRUE(characters.charactersData.at(text.customerId).characterSprite.starts_with("emoji:"));
        }
    }
    const auto area = data::ContentReader::Open("server/areas/Area1/1.json");
    ASSERT_TRUE(area.Ok());
    int named = 0;
    for (const data::ContentValue& group : area.Root()["groups"].Elements())
        for (const data::ContentValue& building : group["buildings"].Elements())
            for (const data::ContentValue& level : building["levels"].Elements())
                for (const data::ContentValue& step : level["steps"].Elements()) {
                    // Zero or below counts as naming no conversation, so a silent step is passed
                    // over instead of looked up.
                    int id = 0;
                    step.ReadMember("conversationId", id);
                    if (id <= 0) continue;
                    ++named;
                    EXPECT_TRUE(written.contains(id)) << step.Path() << " names conversation " << id;
                }
    // Without this count the test would pass on content where the loops find no step at all.
    EXPECT_GT(named, 0);
}

TEST(StoryManager, TheFirstConversationOfAnIdCountsAndLinesThatDoNotReadAreLeftOut) {
    support::ErrorLines errors;
    // Of the first conversation's four lines, indexes 1 (a separator) and 2 (no speaker) are
    // dropped, while 0 and 3 stay. The second conversation repeats id 1 and the third has no id.
    const auto file = data::ContentReader::Parse(R"({"conversations": [
        {"conversationId": 1, "dialogueDatas": [
            {"dialogueViewType": "LeftTextDialogue", "customerId": "Emma", "dialogueText": "first"},
            {"dialogueViewType": "CompletedMetaTaskDialogue", "customerId": "Emma", "dialogueText": "a separator"},
            {"dialogueViewType": "RightTextDialogue", "dialogueText": "nobody says this"},
            {"dialogueViewType": 2, "customerId": 4, "dialogueText": "by number"}]},
        {"conversationId": 1, "dialogueDatas": [
            {"dialogueViewType": "LeftTextDialogue", "customerId": "Tom", "dialogueText": "second"}]},
        {"dialogueDatas": []}]})", "story");
    const auto characters = DialogueCharactersDataSO::Read(data::ContentReader::Parse(R"({"charactersData": {
        "Emma": {"characterName": "Emma", "characterSprite": "emoji:E"},
        "Nobody": {"characterName": "?", "characterSprite": "emoji:?"},
        "Tom": {"characterName": "Tom"}}})", "characters").Root());
    std::vector<ConversationDataSO> read = StoryManager::ReadConversations(file.Root());
    // The indexes in the reports are positions in the JSON, not in the list that was read.
    EXPECT_TRUE(errors.Has("dialogueDatas[1]")) << errors.Text();
    EXPECT_TRUE(errors.Has("dialogueDatas[2]")) << errors.Text();
    EXPECT_TRUE(errors.Has("conversations[2]")) << errors.Text();
    EXPECT_TRUE(errors.Has("Nobody")) << errors.Text();
    EXPECT_TRUE(errors.Has("Tom")) << "an entry without a portrait: " << errors.Text();

    support::FrameTestWorld world;
    // The list is moved into the manager, so read is not to be used after this.
    auto& story = world.AddManager<StoryManager>("StoryManager", frame::LoadingType::Auto, characters, std::move(read));
    const ConversationDataSO* conversation = nullptr;
    ASSERT_TRUE(story.TryGetConversationDataSO(1, conversation));
    // Four lines less two leave 2; the repeated conversation would have given 1.
    ASSERT_EQ(conversation->dialogueDatas.size(), 2u);
    const auto& first = dynamic_cast<const TextDialogueData&>(*conversation->dialogueDatas[0]);
    const auto& last = dynamic_cast<const TextDialogueData&>(*conversation->dialogueDatas[1]);
    EXPECT_EQ(first.dialogueText, "first");
    // Written as numbers in the JSON: view type 2 reads as RightTextDialogue and customer 4 as
    // Tom.
    EXPECT_EQ(last.GetDialogueViewType(), DialogueViewType::RightTextDialogue);
    EXPECT_EQ(last.customerId, CharacterId::Tom);
    EXPECT_FALSE(story.TryGetConversationDataSO(2, conversation));

    EXPECT_EQ(story.GetCharacterData(CharacterId::Emma).characterName, "Emma");
    // A character whose entry was dropped still gets an answer: an empty name, but a sprite that
    // is not empty.
    EXPECT_EQ(story.GetCharacterData(CharacterId::Tom).characterName, "") << "left out for want of a portrait";
    EXPECT_FALSE(story.GetCharacterData(CharacterId::Tom).characterSprite.empty());
}

}  // namespace
}  // namespace dunmere::town::story
