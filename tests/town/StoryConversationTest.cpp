// The story's chat in the running town: a paid step reveals its conversation line by line, a building's
// finished conversations read back (also after a restart), and the next step's card builds the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TownGame.hpp"
#include "data/ContentReader.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "support/ErrorLines.hpp"
#include "town/story/StoryManager.hpp"
#include "town/ui/DialogueViews.hpp"
#include "SampleTown.hpp"

namespace dunmere::town::testing {
namespace {

// The chat's bubbles in order: the conversation id of each line ("4" for a line of conversation 4), "|" for
// a separator, "card" for the next step's card.
std::string Told(const story::DialogueList& entries) {
    const auto* registry = story::StoryManager::Instance();
    std::string out;
    for (const story::DialoguePtr& entry : entries) {
        std::string part = "?";
        if (entry->GetDialogueViewType() == story::DialogueViewType::CompletedMetaTaskDialogue) part = "|";
        if (entry->GetDialogueViewType() == story::DialogueViewType::RunningMetaTaskDialogue) part = "card";
        for (const story::ConversationDataSO& c : registry->conversationDataSOs)
            for (const story::DialoguePtr& line : c.dialogueDatas)
                if (line == entry) part = std::to_string(c.conversationId);
        out += (out.empty() ? "" : " ") + part;
    }
    return out;
}

std::string Shown(ui::ConversationView& chat) {
    std::string out;
    for (auto& bubble : chat.baseDialogueViews) {
        std::string part = "?";
        if (auto* text = dynamic_cast<ui::TextDialogueView*>(bubble.Get())) part = text->characterName.Get()->text();
        if (dynamic_cast<ui::CompletedMetaTaskDialogueView*>(bubble.Get())) part = "|";
        if (dynamic_cast<ui::RunningMetaTaskDialogueView*>(bubble.Get())) part = "card";
        out += (out.empty() ? "" : ", ") + part;
    }
    return out;
}

int StorylineTaps(support::GameHarness& game) {
    int n = 0;
    for (const auto& played : game.audio().played) n += played.eventName == "event:/SFX/StorylineTap";
    return n;
}

bool DoneMode(ui::ConversationView& chat) {
    return chat.doneButton.Get()->activeSelf() && !chat.tapToNextButton.Get()->activeSelf() &&
           !chat.skipButton.Get()->activeSelf();
}

bool UpButtonShown(ui::ConversationView& chat) { return chat.moveTopButton.Get()->activeInHierarchy(); }

// Taps the building's task icon and waits until its upgrade popup takes taps.
bool OpenPopupByTap(TownGame& town, int buildingId) {
    BaseBuilding& b = town.Building(buildingId);
    b.ShowTaskIcon();
    town.game.Tap(b.TaskIcon()->gameObject());
    return town.game.StepUntil([&] { return town.Popup().IsActive() && frame::EventSystemHelper::IsTouchEnabled(); });
}

// Taps the building's task icon and the popup's build button, as the player does, and waits for the chat.
void PayByTaps(TownGame& town, int buildingId) {
    ASSERT_TRUE(OpenPopupByTap(town, buildingId));
    town.game.Tap(*town.Popup().BuildButton());
    ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Chat().CanNextDialogueOnTap(); }, 900));
    town.game.Step(2);
}

struct TellingCase {
    const char* name;
    int building, level, step;
    const char* told;
};

class ABuildingsStory : public ::testing::TestWithParam<TellingCase> {};

// The bakery's second level has three steps, the middle one without a conversation.
TEST_P(ABuildingsStory, HoldsEveryConversationItsStepsHaveTold) {
    const TellingCase& c = GetParam();
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    town.Areas().playerData.areaDatas[1].buildingDatas[c.building] = BuildingPlayerData{c.building, c.level, c.step};
    EXPECT_EQ(Told(town.Building(c.building).GetFinishedTaskConversation()), c.told);
}

INSTANTIATE_TEST_SUITE_P(Town, ABuildingsStory,
                         ::testing::Values(TellingCase{"NothingYet", BAKERY, 0, 0, ""},
                                           TellingCase{"FirstLevelDone", BAKERY, 1, 0, "1 1 1"},
                                           // Levels join without a separator; the silent step adds none.
                                           TellingCase{"BeforeTheLastStep", BAKERY, 1, 2, "1 1 1 2 2"},
                                           TellingCase{"Finished", BAKERY, 2, 0, "1 1 1 2 2 | 3 3 3"},
                                           TellingCase{"WellFinished", WELL, 1, 0, "4 4 | 5 5 5"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StoryChat, APaidStepRevealsItsConversationTapByTapAndItReadsBackAfterARestart) {
    support::TempDir data;
    {
        // The bakery stands before its second level's last step; the player is one level up, so that
        // these steps' XP brings no level-up popup over the chat.
        TownGame before(data.Path());
        ASSERT_TRUE(before.EnterTown());
        before.Areas().playerData.areaDatas[1].buildingDatas[BAKERY] = BuildingPlayerData{BAKERY, 1, 2};
        before.Areas().SaveData();
        frame::DataManager::Level()->SetValue(1);
        frame::DataManager::Coin()->SetValue(200);
        TownGame::SetMaterial(203, 1);
        before.game.Step(2);
    }
    {
        TownGame town(data.Path());
        ASSERT_TRUE(town.EnterTown());

        // The well's first step: its own two lines, then the card of its second step.
        PayByTaps(town, WELL);
        ui::ConversationView& chat = TownGame::Chat();
        EXPECT_EQ(chat.titleText.Get()->text(), "Old Well");
        EXPECT_EQ(chat.buildingLevelStatsText.Get()->text(), "Level 1/2");
        EXPECT_EQ(Shown(chat), "Old Tom") << "the first line comes as the chat opens";
        auto* first = dynamic_cast<ui::TextDialogueView*>(chat.baseDialogueViews[0].Get());
        EXPECT_EQ(first->dialogueText.Get()->text(), "Nobody has drawn water from this well in years.");
        EXPECT_EQ(first->characterImage.Get()->sprite(), "emoji:👴");
        EXPECT_LT(first->characterFlippable.Get()->localScale.x, 0) << "Tom's portrait is mirrored";
        town.game.Tap(*chat.tapToNextButton.Get());
        town.game.Step(2);
        town.game.Tap(*chat.tapToNextButton.Get());
        town.game.Step(30);
        EXPECT_EQ(Shown(chat), "Old Tom, Emma, card");
        EXPECT_EQ(StorylineTaps(town.game), 3);
        EXPECT_FALSE(DoneMode(chat));
        town.game.Tap(*chat.tapToNextButton.Get());
        town.game.Step(2);
        EXPECT_TRUE(DoneMode(chat)) << "the tap after the last entry";
        town.game.Step(30);
        auto* well = chat.scrollRect.Get()->content.Get();
        ASSERT_LE(well->rect().height, engine::ui::RectTransform::Of(chat.scrollRect.Get()->gameObject())->rect().height);
        EXPECT_FALSE(UpButtonShown(chat)) << "a chat that fits has no way up to offer";
        town.game.Tap(*chat.doneButton.Get());
        ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Settled(); }, 900)) << "the town's flow goes on";
        EXPECT_TRUE(chat.baseDialogueViews.empty());

        // The bakery's last step finishes its level: what it told before comes at once (its two levels
        // joined, the silent step adding nothing), then its last conversation is revealed, without a card
        // since the bakery is finished. Skip brings the rest one a frame, input locked meanwhile.
        PayByTaps(town, BAKERY);
        EXPECT_EQ(Shown(chat), "Emma, Sophia, Sophia, Emma, Sophia, |, Sophia");
        town.game.Tap(*chat.skipButton.Get());
        std::vector<size_t> bubbles;
        std::vector<bool> touch;
        for (int i = 0; i < 8; ++i) {
            town.game.Step(1);
            bubbles.push_back(chat.baseDialogueViews.size());
            touch.push_back(frame::EventSystemHelper::IsTouchEnabled());
        }
        const auto eighth = std::find(bubbles.begin(), bubbles.end(), 8u);
        ASSERT_NE(eighth, bubbles.end());
        ASSERT_NE(eighth + 1, bubbles.end());
        EXPECT_EQ(*(eighth + 1), 9u) << "the next line on the next frame";
        EXPECT_FALSE(touch[size_t(eighth - bubbles.begin())]) << "input waits while skip reveals";
        EXPECT_EQ(Shown(chat), "Emma, Sophia, Sophia, Emma, Sophia, |, Sophia, Emma, Sophia");
        EXPECT_TRUE(DoneMode(chat));
        EXPECT_TRUE(touch.back());
        town.game.Step(60);
        auto* list = chat.scrollRect.Get()->content.Get();
        auto* viewport = engine::ui::RectTransform::Of(chat.scrollRect.Get()->gameObject());
        ASSERT_GT(list->rect().height, viewport->rect().height) << "the chat has grown past its view";
        EXPECT_NEAR(chat.scrollRect.Get()->verticalNormalizedPosition(), 0, 0.01) << "it follows the newest line";
        EXPECT_TRUE(UpButtonShown(chat)) << "scrolled away from the first line";
        town.game.Tap(*chat.moveTopButton.Get());
        town.game.Step(int(chat.ScrollSpeed() * 60) + 5);
        EXPECT_NEAR(chat.scrollRect.Get()->verticalNormalizedPosition(), 1, 0.01);
        EXPECT_FALSE(UpButtonShown(chat)) << "back at the first line";
        town.game.Tap(*chat.doneButton.Get());
        town.game.StepUntil([] { return TownGame::Settled(); }, 900);
        town.game.Step(2);
    }
    // After a restart the finished bakery reads its whole story back from its popup's story button.
    TownGame town(data.Path());
    ASSERT_TRUE(town.EnterTown());
    auto& done = *frame::ui::MainUIManager::Instance()->GetView<ui::AllUpgradeDoneView>();
    done.Show(&town.Building(BAKERY));
    ASSERT_TRUE(town.game.StepUntil([&] { return done.IsActive() && frame::EventSystemHelper::IsTouchEnabled(); }));
    ASSERT_TRUE(done.storyButton.Get()->interactable);
    town.game.Tap(done.storyButton.Get()->gameObject());
    town.game.Step(2);
    ui::ConversationView& chat = TownGame::Chat();
    EXPECT_FALSE(done.IsActive());
    ASSERT_TRUE(chat.IsActive());
    EXPECT_EQ(chat.titleText.Get()->text(), "Hazel's Bakery");
    EXPECT_EQ(Shown(chat), "Emma, Sophia, Sophia, Emma, Sophia, |, Sophia, Emma, Sophia");
    EXPECT_TRUE(DoneMode(chat)) << "nothing to reveal when reading back";
    town.game.Step(40);
    EXPECT_NEAR(chat.scrollRect.Get()->verticalNormalizedPosition(), 0, 0.01) << "reading back opens at the end";
    EXPECT_TRUE(UpButtonShown(chat));
    town.game.Tap(*chat.doneButton.Get());
    town.game.Step(2);
    EXPECT_FALSE(chat.IsActive());
    // The well, one step in, reads back its first conversation and the card of its open step.
    ASSERT_TRUE(OpenPopupByTap(town, WELL));
    town.game.Tap(town.Popup().storyButton.Get()->gameObject());
    town.game.Step(2);
    EXPECT_EQ(Shown(chat), "Old Tom, Emma, card");
    town.game.Step(40);
    EXPECT_FALSE(UpButtonShown(chat)) << "the whole chat fits";
}

TEST(StoryChat, TheCardBuildsTheStepWithInputLockedFromItsTapUntilTheBuildStarts) {
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    frame::DataManager::Coin()->SetValue(100);
    town.PayThroughPopup(BAKERY);
    ASSERT_EQ(town.Building(BAKERY).PlayerData()->level, 1);

    // Without the brick the card's build button is not live.
    BaseBuilding& bakery = town.Building(BAKERY);
    ASSERT_TRUE(OpenPopupByTap(town, BAKERY));
    ASSERT_TRUE(town.Popup().storyButton.Get()->interactable);
    town.game.Tap(town.Popup().storyButton.Get()->gameObject());
    town.game.Step(2);
    ui::ConversationView& chat = TownGame::Chat();
    ASSERT_EQ(Shown(chat), "Emma, Sophia, Sophia, card");
    EXPECT_TRUE(town.Popup().IsActive()) << "the popup stays open under the chat";
    auto* card = dynamic_cast<ui::RunningMetaTaskDialogueView*>(chat.baseDialogueViews.back().Get());
    EXPECT_FALSE(card->CanBuild());
    town.game.Tap(card->buildButton.Get()->gameObject());
    town.game.Step(40);
    EXPECT_TRUE(chat.IsActive()) << "an unaffordable card does nothing";
    chat.OnDoneClick();
    town.Popup().OnCloseClick();
    town.game.Step(5);

    TownGame::SetMaterial(BRICK, 1);
    ASSERT_TRUE(OpenPopupByTap(town, BAKERY));
    town.game.Tap(town.Popup().storyButton.Get()->gameObject());
    town.game.Step(2);
    card = dynamic_cast<ui::RunningMetaTaskDialogueView*>(chat.baseDialogueViews.back().Get());
    ASSERT_TRUE(card->CanBuild());
    town.game.Tap(card->buildButton.Get()->gameObject());
    const double tapped = engine::Time::time;
    EXPECT_FALSE(chat.IsActive());
    EXPECT_FALSE(town.Popup().IsActive());
    // From the card's tap to the popup's build press 0.5 s later no frame takes a tap: the popup opens again
    // at the building meanwhile, and a tap on its close button goes nowhere.
    bool triedToClose = false;
    for (int frame = 0; !town.Popup().IsPaying() && frame < 120; ++frame) {
        EXPECT_FALSE(frame::EventSystemHelper::IsTouchEnabled()) << "at " << engine::Time::time - tapped << " s";
        if (town.Popup().IsActive() && !triedToClose) {
            triedToClose = true;
            town.game.Tap(*town.Popup().panel.Get()->FindChild("Close"));
        } else {
            town.game.Step(1);
        }
    }
    EXPECT_TRUE(triedToClose);
    ASSERT_TRUE(town.Popup().IsPaying());
    EXPECT_NEAR(engine::Time::time - tapped, ui::BuildHandOff::BUILD_PRESS_DELAY, 0.05);
    EXPECT_EQ(bakery.PlayerData()->stepIndex, 1);
    EXPECT_EQ(frame::DataManager::GetMaterialValue(BRICK), 0);
    // The paid step tells its own conversation next.
    ASSERT_TRUE(town.game.StepUntil([&] { return chat.CanNextDialogueOnTap(); }, 900));
    town.game.Step(2);
    EXPECT_EQ(Shown(chat), "Emma");
}

// The well's first step pays the XP that takes the player to the level of the market row.
TEST(StoryChat, AStepWhoseRewardOpensAGroupTellsItsStoryAndThenPresentsTheGroup) {
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    frame::DataManager::Level()->SetValue(1);
    frame::DataManager::XP()->SetValue(19);
    ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Settled(); }, 900));
    PayByTaps(town, WELL);
    EXPECT_EQ(town.Building(WELL).PlayerData()->stepIndex, 1);
    EXPECT_EQ(frame::DataManager::Level()->Value(), 2);
    auto* levelUp = frame::ui::MainUIManager::Instance()->GetView<economy::ui::LevelUpView>();
    ASSERT_TRUE(levelUp && levelUp->IsActive()) << "the level-up popup comes first, over the chat";
    levelUp->OnWellDoneClick();
    town.game.Step(30);
    ui::ConversationView& chat = TownGame::Chat();
    EXPECT_EQ(Shown(chat), "Old Tom");
    town.game.Tap(*chat.skipButton.Get());
    town.game.Step(5);
    town.game.Tap(*chat.doneButton.Get());
    ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Settled(); }, 900));
    EXPECT_EQ(town.Areas().playerData.runningTask.at(1), (std::vector<int>{BAKERY, WELL, 3}));
    EXPECT_TRUE(town.Areas().recentlyUnlockedGroups.empty()) << "the market row was presented when the chat closed";
}

TEST(StoryChat, AScrollSpeedOfZeroOrBelowIsAContentErrorAndTheDefaultIsUsed) {
    struct Row {
        const char* json;
        float speed;
        bool error;
    };
    for (const Row& row : {Row{R"({"scrollSpeed": 3.5})", 3.5f, false}, Row{R"({})", ui::ConversationView::DEFAULT_SCROLL_SPEED, false},
                           Row{R"({"scrollSpeed": 0})", ui::ConversationView::DEFAULT_SCROLL_SPEED, true},
                           Row{R"({"scrollSpeed": -2})", ui::ConversationView::DEFAULT_SCROLL_SPEED, true},
                           Row{R"({"scrollSpeed": "fast"})", ui::ConversationView::DEFAULT_SCROLL_SPEED, true}}) {
        support::ErrorLines errors;
        const auto file = data::ContentReader::Parse(row.json, "chat");
        EXPECT_EQ(ui::ConversationView::ReadScrollSpeed(file.Root()), row.speed) << row.json;
        EXPECT_EQ(errors.Has("chat: scrollSpeed"), row.error) << row.json << ": " << errors.Text();
    }
}

}  // namespace
}  // namespace dunmere::town::testing
