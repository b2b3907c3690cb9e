/*
 * Drives the ladder popup from binding to payout. SetView pairs the rung views with the event's
 * milestones; Show subscribes the timer, OnShowStart scrolls to the next rung, and OnViewShowDone
 * starts the climb. The climb is display only: it reads the manager's progress and pending tokens,
 * and GiveReward then works out the reached rungs afresh and has the manager pay them. SetDialog
 * closes the sequence by starting the speech bubble and giving input back. The flag inputLocked_
 * ties the routines to the closing paths, so one lock is matched by one release.
 */
#include "liveops/ui/BalloonRiseView.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "economy/RewardResources.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Ease.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "liveops/ui/EventCountdown.hpp"
#include "liveops/ui/EventInfoLink.hpp"
#include "liveops/ui/MileStoneView.hpp"

namespace dunmere::liveops::ui {

namespace {

using engine::motion::Ease;
using engine::motion::Tween;

constexpr const char* TICK_KEY = "BalloonRiseView";
constexpr float FILL_SPEED = 0.5f;  // a whole bar in 2 s
constexpr float CENTRE_SECONDS = 1.f;
constexpr float CLIMB_START_DELAY = 0.5f;
constexpr int FRAMES_BEFORE_CENTRING = 3;

BalloonRiseEventManager* Manager() { return BalloonRiseEventManager::Instance(); }

// Moves only the height, by a share of the gap that is left at the time of the call. From 100
// towards 200, a fraction of 0.5 gives 150 and a second such call 175; a fraction of 1 lands
// exactly.
void MoveToHeightOf(engine::GameObject* mover, const engine::GameObject* target, float fraction) {
    if (!mover || !target) return;
    engine::Vec3 at = mover->transform().position();
    at.y += (target->transform().position().y - at.y) * fraction;
    mover->transform().SetPosition(at);
}

}  // namespace

// Searches by level, since the list runs from the top rung down and its index is not the level.
// Empty references and views without milestone data are passed over.
MileStoneView* BalloonRiseView::ViewOfRung(int level) const {
    for (const auto& ref : mileStoneViews)
        if (MileStoneView* view = ref.Get(); view && view->mileStoneData() && view->mileStoneData()->level == level) return view;
    return nullptr;
}

void BalloonRiseView::SetView() {
    auto* manager = Manager();
    if (!manager) return;
    endTime = manager->EndTime();
    if (auto* text = dialogText.Get()) text->SetText(DIALOG_TEXT);
    const auto& ladder = manager->EventData().mileStonesData;
    // The views are listed top rung first, as the ladder reversed; views beyond the ladder go.
    std::vector<engine::Ref<MileStoneView>> bound;
    for (size_t i = 0; i < mileStoneViews.size(); ++i) {
        MileStoneView* view = mileStoneViews[i].Get();
        if (!view) continue;
        if (i >= ladder.size()) {
            view->gameObject().SetActive(false);
            continue;
        }
        // With five rungs, view 0 gets ladder[4], the top one, and view 4 gets ladder[0].
        const MileStoneData& data = ladder[ladder.size() - 1 - i];
        view->gameObject().SetActive(true);
        view->SetMileStoneView(data);
        // Pending tokens are left out here, so a rung they will reach still looks unclaimed until
        // the climb passes it.
        view->SetClaimState(manager->ProgressPoint() >= data.milestone);
        bound.push_back(view);
    }
    mileStoneViews = std::move(bound);
    const MileStoneData* next = manager->GetCurrentMileStoneData();
    if (auto* text = scoreText.Get(); text && next) text->SetText(fmt::format("{}/{}", manager->ProgressPoint(), next->milestone));
    if (MileStoneView* rung = next ? ViewOfRung(next->level) : nullptr) {
        // Must come before SetFill below, because it empties the bar as it moves the label.
        PutScoreOn(*rung);
        const MileStoneData* paid = manager->GetLastClaimedMileStoneData();
        const int t0 = paid ? paid->milestone : 0;
        // The bar covers just the stretch between two thresholds: with 20 paid, 50 next and 35
        // gathered it stands at 15/30, or 0.5. Before the first claim the stretch starts at 0.
        rung->SetFill(float(manager->ProgressPoint() - t0) / float(next->milestone - t0));
    }
}

// Makes the label a child of the rung's bar at its origin, so it scrolls with that rung. The bar
// is emptied even when there is no label to move.
void BalloonRiseView::PutScoreOn(MileStoneView& rung) {
    rung.SetFill(0);
    engine::GameObject* label = scoreTextParent.Get();
    engine::GameObject* bar = rung.fillBar ? &rung.fillBar->gameObject() : nullptr;
    if (!label || !bar) return;
    label->SetParent(bar);
    label->transform().localPosition = {};
}

void BalloonRiseView::Show(bool isEventEnded) {
    auto* manager = Manager();
    // Asked before the pending tokens are paid. The climb may still claim the last rung, which is
    // why SetDialog asks again before it picks the closing text.
    if (isEventEnded && manager && !manager->IsAllRewardClaimed()) isEndViewSet = true;
    if (auto* button = infoButton.Get()) button->SetActive(EventInfoLink::CanOpen());
    if (auto* time = frame::TimeManager::Instance()) {
        // The timer's callbacks hold a reference they check on each call, so a tick that comes
        // after the popup is gone does nothing.
        engine::Ref<BalloonRiseView> self(this);
        auto tick = [self](platform::DateTime now) {
            if (auto* view = self.Get()) view->OnTimerTick(now);
        };
        // A pause event redraws the time at once with the current clock instead of waiting for the
        // next tick. Owner and key must match those in Unsubscribe.
        time->RegisterOnTimerPause(this, TICK_KEY, [tick](bool, platform::TimeSpan) { tick(frame::TimeManager::Now()); });
        time->RegisterTimerTickEvent(this, TICK_KEY, tick);
    }
    BaseView::Show();
}

void BalloonRiseView::OnTimerTick(platform::DateTime now) {
    // A false result ends the ticking; the popup itself stays open.
    if (EventCountdown::ShowTimeLeft(timerText.Get(), endTime, now)) return;
    Unsubscribe();
}

void BalloonRiseView::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, TICK_KEY);
        time->DeregisterOnTimerPause(this, TICK_KEY);
    }
}

void BalloonRiseView::OnCloseClick() {
    if (IsActive()) Hide();
}

void BalloonRiseView::OnInfoClick() { EventInfoLink::Open("BalloonRise"); }

void BalloonRiseView::OnShowStart() {
    BaseView::OnShowStart();
    StartRoutine(CenterOnNextRung());
}

// Lets a few frames pass before it reads positions, then jumps to the next rung without animation
// and sets the figure level with the score label. When the top rung is claimed there is no next
// view, and only the figure is moved.
engine::Routine BalloonRiseView::CenterOnNextRung() {
    for (int i = 0; i < FRAMES_BEFORE_CENTRING; ++i) co_await engine::NextFrame{};
    auto* manager = Manager();
    MileStoneView* rung = manager ? ViewOfRung(manager->LastClaimedMilestone() + 1) : nullptr;
    auto* ensure = scrollRectEnsureVisible.Get();
    if (rung && ensure)
        if (auto* rect = engine::ui::RectTransform::Of(rung->gameObject())) ensure->CenterOnItemWithoutAnimation(*rect);
    MoveToHeightOf(animalObjectParent.Get(), scoreTextParent.Get(), 1);
}

void BalloonRiseView::OnViewShowDone() {
    BaseView::OnViewShowDone();
    StartRoutine(RewardAnimation());
}

// Walks up rung by rung, filling each bar to its end or to where the tokens run out. With
// thresholds 50, 100 and 200 and a new total of 105, the first two bars fill and play their
// effect, and the third stops at 5/100, or 0.05.
engine::Routine BalloonRiseView::RewardAnimation() {
    frame::EventSystemHelper::DisableInput();
    inputLocked_ = true;
    co_await engine::NextFrame{};
    auto* manager = Manager();
    if (!manager) {
        // SetDialog also gives back the lock taken above, so this exit must not skip it.
        SetDialog();
        co_return;
    }
    const int newTotal = manager->ProgressPoint() + manager->RemainingToAdd();
    int lastShown = manager->ProgressPoint();
    MileStoneView* current = ViewOfRung(manager->LastClaimedMilestone() + 1);
    const MileStoneData* previous = manager->GetLastClaimedMileStoneData();
    co_await engine::WaitSeconds{CLIMB_START_DELAY};
    // With nothing pending the loop is skipped, yet GiveReward below still runs and brings up the
    // dialog.
    while (current && current->mileStoneData() && manager->RemainingToAdd() > 0) {
        const MileStoneData& rung = *current->mileStoneData();
        const int score = std::min(newTotal, rung.milestone);
        const int t0 = previous ? previous->milestone : 0;
        if (auto* ensure = scrollRectEnsureVisible.Get())
            if (auto* rect = engine::ui::RectTransform::Of(current->gameObject())) ensure->CenterOnItem(*rect, CENTRE_SECONDS);
        const float end = newTotal < rung.milestone ? float(newTotal - t0) / float(rung.milestone - t0) : 1.f;
        co_await DoFillAnimation(*current, end, score, lastShown, rung.milestone);
        lastShown = score;
        if (newTotal < rung.milestone) {
            if (auto* text = scoreText.Get()) text->SetText(fmt::format("{}/{}", newTotal, rung.milestone));
            break;
        }
        current->SetClaimFx();
        // The rung just passed becomes the zero point of the next bar; without this the next fill
        // would be measured from the wrong threshold.
        previous = &rung;
        current = ViewOfRung(rung.level + 1);
        if (current) PutScoreOn(*current);
    }
    GiveReward();
}

engine::Routine BalloonRiseView::DoFillAnimation(MileStoneView& rung, float endFillValue, int scoreValue, int lastProgressPoint,
                                                 int targetScore) {
    // The view can vanish while the routine waits for a frame, so after the start it is reached
    // through this reference and not through the parameter.
    engine::Ref<MileStoneView> held(&rung);
    const float start = rung.fillBar ? rung.fillBar->fillAmount() : 0.f;
    const float distance = std::fabs(endFillValue - start);
    // Nothing to move; leaving here also keeps the division by distance below away from zero.
    if (distance <= std::numeric_limits<float>::epsilon()) co_return;
    for (float covered = 0; covered < distance;) {
        // The speed is constant per bar length, so going from 0.5 to 1 takes one second. The step
        // is capped at the distance, which makes the last pass evaluate the curve at exactly 1.
        covered = std::min(distance, covered + FILL_SPEED * float(engine::Time::deltaTime));
        const float u = std::clamp(animationCurve.Evaluate(covered / distance), 0.f, 1.f);
        MileStoneView* view = held.Get();
        if (!view) co_return;
        view->SetFill(start + (endFillValue - start) * u);
        if (auto* text = scoreText.Get())
            text->SetText(fmt::format("{}/{}", int(float(lastProgressPoint) + float(scoreValue - lastProgressPoint) * u), targetScore));
        MoveToHeightOf(animalObjectParent.Get(), scoreTextParent.Get(), u);
        if (covered >= distance) break;
        co_await engine::NextFrame{};
    }
}

// Collects the rewards of the unclaimed rungs in order, stopping at the first one the total does
// not reach, and merges equal rewards so they appear as one. Without any reward the points are
// still updated and the dialog follows directly.
void BalloonRiseView::GiveReward() {
    auto* manager = Manager();
    if (!manager) return SetDialog();
    economy::RewardList rewards;
    const int total = manager->ProgressPoint() + manager->RemainingToAdd();
    const auto& ladder = manager->EventData().mileStonesData;
    for (int level = manager->LastClaimedMilestone() + 1; level <= int(ladder.size()); ++level) {
        const MileStoneData* rung = manager->EventData().GetMileStoneDataByLevel(level);
        if (!rung || total < rung->milestone) break;
        rewards.insert(rewards.end(), rung->rewards.begin(), rung->rewards.end());
    }
    const economy::RewardList merged = economy::RewardResources::MergeSameRewardDatas(rewards);
    if (merged.empty()) {
        manager->CheckForEndEvent();
        manager->UpdatePoint();
        return SetDialog();
    }
    manager->GiveReward(merged);
    manager->CheckForEndEvent();
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* popup = registry ? registry->GetView<economy::ui::PurchaseSuccessView>() : nullptr;
    if (!popup) {
        manager->UpdateInGameIconView();
        return SetDialog();
    }
    // The rewards popup takes the player's taps; the dialog comes when it has closed. The ladder was made
    // after the shared popups, so the rewards popup is brought over it.
    ReleaseInput();
    popup->gameObject().SetAsLastSibling();
    engine::Ref<BalloonRiseView> self(this);
    popup->Show(merged, [self] {
        // The manager is looked up again when the popup closes, and the board icon is refreshed
        // even if this view has gone by then.
        if (auto* m = Manager()) m->UpdateInGameIconView();
        if (auto* view = self.Get()) view->SetDialog();
    });
}

void BalloonRiseView::SetDialog() {
    StartToolTipSequence();
    auto* manager = Manager();
    // Outside end mode the text from SetView stays.
    if (isEndViewSet && manager)
        if (auto* text = dialogText.Get()) text->SetText(manager->IsAllRewardClaimed() ? TOP_TEXT : TRY_HARDER_TEXT);
    ReleaseInput();
}

void BalloonRiseView::ReleaseInput() {
    // Several ways out call this, some one after another; the flag makes the later calls do
    // nothing, so EnableInput runs once for each lock taken.
    if (!inputLocked_) return;
    inputLocked_ = false;
    frame::EventSystemHelper::EnableInput();
}

void BalloonRiseView::StartToolTipSequence() {
    engine::GameObject* bubble = dialogParent.Get();
    if (!bubble) return;
    StopInfoPopUpAnimation();
    bubble->transform().localScale = engine::Vec3{0, 0, 0};
    engine::Ref<engine::GameObject> held(bubble);
    sequence_ = engine::motion::Sequence::Create();
    sequence_.Append(Tween::Scale(bubble->transform(), 1.f, 0.5f).SetEase(Ease::OutBack))
        .AppendInterval(4)
        .Append(Tween::Scale(bubble->transform(), 0.f, 0.25f))
        .AppendInterval(4)
        .AppendCallback([held] {
            if (auto* g = held.Get()) g->transform().localScale = engine::Vec3{0, 0, 0};
        });
    sequence_.Tween().SetLink(*this).SetLoops(-1);
}

void BalloonRiseView::StopInfoPopUpAnimation() {
    sequence_.Tween().Kill();
    sequence_ = {};
    // A sequence killed midway would leave the bubble half grown, so it is hidden here.
    if (auto* bubble = dialogParent.Get()) bubble->transform().localScale = engine::Vec3{0, 0, 0};
}

void BalloonRiseView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    // Undoes the two registrations made in Show; after the time has run out this is a second call.
    Unsubscribe();
    ReleaseInput();
}

void BalloonRiseView::OnDisable() {
    StopInfoPopUpAnimation();
    // Closed mid-climb (the back key, a scene change): the climb's routine stops here, so its lock goes too.
    ReleaseInput();
}

}  // namespace dunmere::liveops::ui
