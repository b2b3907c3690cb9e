// The daily challenge as the player sees it on the board: the icon, the popup's rows, the task-complete
// cards and the weekly track's toast, driven through the real scenes and pointer input.
#include <gtest/gtest.h>

#include <memory>

#include "board/ui/GameplayUIManager.hpp"
#include "board/ui/RewardStackView.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/util/Constants.hpp"
#include "orders/OrderBoard.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"
#include "orders/ui/CommonTaskCompleteFeedback.hpp"
#include "orders/ui/CommonTaskFeedbackManager.hpp"
#include "orders/ui/DailyTaskIcon.hpp"
#include "orders/ui/DailyTaskView.hpp"
#include "orders/ui/WeeklyRewardAnimation.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/JsonRecord.hpp"
#include "support/OfferPopups.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using orders::ui::CommonTaskCompleteFeedback;
using orders::ui::CommonTaskFeedbackManager;
using orders::ui::DailyTaskIcon;
using orders::ui::DailyTaskView;
using orders::ui::WeeklyRewardAnimation;
using Stage = CommonTaskCompleteFeedback::Stage;

namespace {

// Past the challenge's unlock level (stored value plus 1), whatever the remote document says.
constexpr int UNLOCKED_LEVEL = 3;

// A player who has reached the board once with the challenge unlocked, so the first set has been handed
// out; `edit` then changes the saved record (and `weekly` the weekly one), as a later start finds them.
void PrepareDailyRecord(const std::filesystem::path& dir, const std::function<void(DailyTaskPlayerData&)>& edit,
                        std::optional<WeeklyTaskPlayerData> weekly = std::nullopt) {
    {
        support::GameHarness first({.dataDir = dir});
        first.store().SetInt("PlayerLevel", UNLOCKED_LEVEL);
        ASSERT_TRUE(first.BootToBoard());
        first.Step(5);
    }
    support::GameHarness editor({.dataDir = dir});
    auto record = platform::FromJsonText<DailyTaskPlayerData>(editor.store().GetString(frame::PrefsConstant::DailyTaskPlayerData));
    ASSERT_TRUE(record.has_value());
    record->isFirstTime = false;
    edit(*record);
    editor.store().SetString(frame::PrefsConstant::DailyTaskPlayerData, platform::ToJsonText(*record));
    if (weekly) editor.store().SetString(frame::PrefsConstant::WeeklyRewardPlayerData, platform::ToJsonText(*weekly));
}

DailyTaskView& Popup() { return *board::ui::GameplayUIManager::Instance()->GetView<DailyTaskView>(); }

int IndexOf(const DailyTaskPlayerData& data, TaskId id) {
    for (size_t i = 0; i < data.taskDataList.size(); ++i)
        if (data.taskDataList[i].taskId == id) return int(i);
    return -1;
}

std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text ? text.Get()->text() : "<none>"; }

// Closes what the board opened by itself (the task popup on the first showing of the run, and a timed
// offer's popup at these levels).
void CloseAutoOpened(support::GameHarness& game) {
    ASSERT_TRUE(game.StepUntil([] {
        support::CloseOfferPopups();
        return Popup().IsActive();
    }));
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([] {
        support::CloseOfferPopups();
        return !Popup().IsActive() && frame::ui::BaseView::openView().empty();
    }));
    game.Step(5);
}

std::vector<engine::Ref<CommonTaskCompleteFeedback>>& Cards() {
    return CommonTaskFeedbackManager::Instance()->commonTaskCompleteFeedbackList;
}

}  // namespace

// The serve the player makes counts the serve task; the card flies out of the icon with the task and its
// reward, rests, and goes; reopened, the popup lists the running tasks above the finished one.
TEST(DailyTaskViews, AServeThroughPointerCompletesTheTaskFliesItsCardAndSortsThePopup) {
    support::TempDir dir;
    PrepareDailyRecord(dir.Path(), [](DailyTaskPlayerData& data) {
        const int serve = IndexOf(data, TaskId::ServeOrder);
        ASSERT_GE(serve, 0) << "the first set has no serve task";
        data.taskDataList[size_t(serve)].taskProgress = data.taskDataList[size_t(serve)].totalProgress - 1;
    });
    support::GameHarness game({.dataDir = dir.Path()});
    ASSERT_TRUE(board::probe::BootToSampleBoard(game, probe::FROM));
    CloseAutoOpened(game);
    auto* manager = DailyTaskManager::Instance();
    const DailyTaskPlayerData& data = manager->PlayerData();
    const int serve = IndexOf(data, TaskId::ServeOrder);
    const DailyTaskData& task = *manager->DailyTaskData().GetTaskData(data.setIndex, serve);
    DailyTaskIcon* icon = DailyTaskIcon::Current();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->gameObject().activeInHierarchy());
    const int total = int(data.taskDataList.size());
    EXPECT_EQ(TextOf(icon->taskStatsText), "0/" + std::to_string(total));

    ui::BaseOrderView* card = probe::CardWanting({probe::FLOUR});
    ASSERT_NE(card, nullptr);
    probe::Drag(game, probe::CellPoint(probe::FROM), probe::CellPoint(probe::TO));
    ASSERT_TRUE(card->_serveButton.Get()->gameObject().activeSelf());
    game.Tap(card->_serveButton.Get()->gameObject());
    game.Step();

    EXPECT_TRUE(data.taskDataList[size_t(serve)].IsClaimed());
    EXPECT_EQ(TextOf(icon->taskStatsText), "1/" + std::to_string(total));
    ASSERT_EQ(Cards().size(), 1u);
    CommonTaskCompleteFeedback* feedback = Cards().front().Get();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(TextOf(feedback->taskName), task.taskName);
    const std::string target = std::to_string(task.targetValue);
    EXPECT_EQ(TextOf(feedback->taskTargetValue), target + "/" + target);
    EXPECT_EQ(TextOf(feedback->rewardCount), std::to_string(task.reward->Quantity()));
    EXPECT_EQ(feedback->stage(), Stage::FlyingIn);
    const engine::Vec3 from = icon->transform().position(), start = feedback->FlyInStart();
    EXPECT_NEAR(start.x, from.x, 1e-4);
    EXPECT_NEAR(start.y, from.y, 1e-4);

    ASSERT_TRUE(game.StepUntil([&] { return feedback->stage() == Stage::Delivering; }, 120));
    const engine::Vec3 rest = feedback->transform().position();
    EXPECT_NEAR(rest.x, feedback->defaultPos.x, 1e-4);
    EXPECT_NEAR(rest.y, feedback->defaultPos.y, 1e-4);
    // Five seconds after it was made the card is gone, whatever step it had reached.
    game.Step(int(CommonTaskFeedbackManager::CARD_LIFETIME * 60) + 5);
    EXPECT_TRUE(Cards().empty());

    game.Tap(icon->gameObject());
    ASSERT_TRUE(game.StepUntil([] { return Popup().IsActive(); }));
    std::vector<TaskId> order;
    std::vector<TaskId> expected;
    for (const auto& entry : data.taskDataList)
        if (entry.IsRunning()) expected.push_back(entry.taskId);
    expected.push_back(TaskId::ServeOrder);
    for (const auto& row : Popup().sortedTaskViews)
        if (row.Get()->gameObject().activeSelf()) order.push_back(row.Get()->TaskId);
    EXPECT_EQ(order, expected);
    for (const auto& row : Popup().sortedTaskViews) {
        const auto* r = row.Get();
        if (!r->gameObject().activeSelf()) continue;
        EXPECT_EQ(r->claimedState.Get()->activeSelf(), r->TaskId == TaskId::ServeOrder);
        EXPECT_EQ(r->runningState.Get()->activeSelf(), r->TaskId != TaskId::ServeOrder);
    }
    EXPECT_EQ(TextOf(Popup().taskStatsText), "1/" + std::to_string(total));
    // A second tap within half a second opens nothing more.
    EXPECT_FALSE(icon->canClick);
}

// Every task done: the popup offers the final reward; its claim pays it once, closes the popup and the
// popup reopened reads "Completed" without the reward, while the icon waits for the next set.
TEST(DailyTaskViews, ClaimingTheFinalRewardFromThePopupReadsCompleted) {
    support::TempDir dir;
    PrepareDailyRecord(dir.Path(), [](DailyTaskPlayerData& data) {
        for (auto& entry : data.taskDataList) {
            entry.taskProgress = entry.totalProgress;
            entry.taskState = TaskState::Claimed;
        }
        data.completedTaskCount = data.claimedTaskCount = int(data.taskDataList.size());
        data.isReadyToClaim = true;
    });
    support::GameHarness game({.dataDir = dir.Path()});
    ASSERT_TRUE(board::probe::BootToSampleBoard(game, probe::FROM));
    ASSERT_TRUE(game.StepUntil([] {
        support::CloseOfferPopups();
        return Popup().IsActive() && frame::ui::BaseView::openView().size() == 1;
    }));
    game.Step(30);
    DailyTaskIcon* icon = DailyTaskIcon::Current();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->finalRewardClaimGO.Get()->activeSelf());
    engine::GameObject* claim = Popup().claimButton.Get();
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->activeInHierarchy());
    const auto reward = DailyTaskManager::Instance()->DailyTaskData().GetPoolFinalReward(0);
    ASSERT_NE(reward, nullptr);
    const auto purse = [] { return frame::DataManager::Gems()->Value() + frame::DataManager::Coin()->Value(); };
    const int before = purse();

    game.Tap(*claim);
    ASSERT_TRUE(game.StepUntil([] { return !Popup().IsActive(); }));
    EXPECT_TRUE(DailyTaskManager::Instance()->PlayerData().isFinalRewardClaimed);
    if (reward->RewardType() == economy::RewardType::Currency) EXPECT_EQ(purse(), before + reward->Quantity());
    EXPECT_TRUE(icon->nextTaskGO.Get()->activeSelf());
    EXPECT_FALSE(icon->finalRewardClaimGO.Get()->activeSelf());
    game.Step(60);
    while (!frame::ui::BaseView::openView().empty()) {
        frame::ui::BaseView::openView().back().Get()->Hide();
        game.Step(30);
    }

    game.Tap(icon->gameObject());
    ASSERT_TRUE(game.StepUntil([] { return Popup().IsActive(); }));
    EXPECT_EQ(TextOf(Popup().taskStatsText), DailyTaskView::COMPLETED_TEXT);
    EXPECT_FALSE(Popup().rewardView.Get()->gameObject().activeSelf());
    EXPECT_FALSE(Popup().claimButton.Get()->activeSelf());
    EXPECT_FALSE(Popup().glowGO.Get()->activeSelf());
}

// A daily task that reaches a weekly milestone shows the toast beside the icon, which counts up and flies
// the milestone's item into the reward stack (the item itself was put there when it was paid).
TEST(DailyTaskViews, AReachedMilestoneToastCountsUpAndRoutesItsItemToTheRewardStack) {
    support::TempDir dir;
    WeeklyTaskPlayerData weekly;
    PrepareDailyRecord(dir.Path(), [](DailyTaskPlayerData& data) { data.isFirstSetCompleted = true; }, std::nullopt);
    {
        // The track's record of this week, two milestones reached, five points short of the item.
        support::GameHarness editor({.dataDir = dir.Path()});
        const auto& milestones = WeeklyTaskDataSO::Asset()->GetCurrentActiveTask(0)->weeklyTasks;
        ASSERT_GE(milestones.size(), 3u);
        ASSERT_EQ(milestones[2].baseReward->RewardType(), economy::RewardType::Item);
        weekly.levelIndex = 2;
        weekly.progress = milestones[2].target - 5;
        weekly.endTime = WeeklyTaskDataSO::Asset()->GetEndTime();
        editor.store().SetString(frame::PrefsConstant::WeeklyRewardPlayerData, platform::ToJsonText(weekly));
    }
    support::GameHarness game({.dataDir = dir.Path()});
    ASSERT_TRUE(board::probe::BootToSampleBoard(game, probe::FROM));
    CloseAutoOpened(game);
    auto* track = WeeklyRewardManager::Instance();
    ASSERT_TRUE(track->IsActive());
    ASSERT_TRUE(track->IsLoaded());
    WeeklyRewardAnimation* toast =
        CommonTaskFeedbackManager::Instance()->gameObject().parent()->GetComponentInChildren<WeeklyRewardAnimation>(true);
    ASSERT_NE(toast, nullptr);
    const size_t stacked = board::ui::RewardStackView::RewardStack().size();

    track->AddProgress(10);
    EXPECT_EQ(board::ui::RewardStackView::RewardStack().size(), stacked + 1);
    ASSERT_TRUE(toast->toast.Get()->activeSelf());
    const engine::Vec3 icon = DailyTaskIcon::Current()->transform().position();
    const engine::Vec3 at = toast->toast.Get()->transform().position();
    EXPECT_NEAR(at.x, icon.x + toast->OffsetXY.x, 1e-4);
    EXPECT_NEAR(at.y, icon.y + toast->OffsetXY.y, 1e-4);
    const std::string target = std::to_string(weekly.progress + 5);
    EXPECT_EQ(TextOf(toast->progressText), std::to_string(weekly.progress) + "/" + target);

    ASSERT_TRUE(game.StepUntil([&] { return toast->CountProgress() >= 1; }, 120));
    EXPECT_EQ(TextOf(toast->progressText), std::to_string(weekly.progress + 10) + "/" + target);
    ASSERT_TRUE(game.StepUntil([&] { return toast->RewardDelivered(); }, 240));
    ASSERT_TRUE(game.StepUntil([&] { return !toast->toast.Get()->activeSelf(); }, 120));
    EXPECT_EQ(board::ui::RewardStackView::RewardStack().size(), stacked + 1);
}

// Cards and the toast in flight towards the board's reward stack when the player leaves for the town:
// their board steps are skipped, nothing freed is touched, and the cards still go after five seconds.
TEST(DailyTaskViews, LeavingTheBoardMidFlightTouchesNothingFreed) {
    support::TempDir dir;
    PrepareDailyRecord(dir.Path(), [](DailyTaskPlayerData& data) { data.isFirstSetCompleted = true; });
    support::GameHarness game({.dataDir = dir.Path()});
    ASSERT_TRUE(board::probe::BootToSampleBoard(game, probe::FROM));
    CloseAutoOpened(game);
    GameTaskData task;
    task.taskId = TaskId::MergeItem;
    task.taskName = "Merge items";
    task.targetValue = 5;
    task.reward = std::make_shared<economy::ItemRewardData>(probe::FLOUR, 1);
    auto* cards = CommonTaskFeedbackManager::Instance();
    cards->PlayFeedbackAnimation(task);
    cards->PlayFeedbackAnimation(task);
    ASSERT_EQ(Cards().size(), 2u);
    // Two cards made in one frame both come to rest at the spawn point.
    EXPECT_NEAR(Cards()[0].Get()->defaultPos.y, Cards()[1].Get()->defaultPos.y, 1e-4);
    WeeklyRewardAnimation* toast =
        cards->gameObject().parent()->GetComponentInChildren<WeeklyRewardAnimation>(true);
    WeeklyTask milestone{1, task.reward};
    toast->SetView(0, milestone);
    ASSERT_TRUE(game.StepUntil([] { return Cards()[0].Get()->stage() == Stage::Delivering; }, 120));
    game.Step(int(CommonTaskCompleteFeedback::DELIVERY_WAIT * 60) + 5);
    const size_t stacked = board::ui::RewardStackView::RewardStack().size();

    ASSERT_TRUE(game.WalkToTown());
    EXPECT_EQ(DailyTaskIcon::Current(), nullptr);
    game.Step(int(CommonTaskFeedbackManager::CARD_LIFETIME * 60));
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(toast->toast.Get()->activeSelf());
    // The cards only showed the reward; none of them added to the stack.
    EXPECT_EQ(board::ui::RewardStackView::RewardStack().size(), stacked);
}
