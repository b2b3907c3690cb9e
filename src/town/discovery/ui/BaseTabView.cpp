/*
 * Works out the scroll position that brings the first claimable row to the top and eases the list
 * there after a short wait. ApplyNotification stores that row in containerCount and
 * GetContainerValue reads it later, so the badges must be refreshed before a scroll can aim
 * correctly. Two routine handles keep the wait and the scroll single: a new wait replaces the old
 * one, while a running scroll refuses a new one.
 */
#include "town/discovery/ui/BaseTabView.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "town/discovery/ui/DiscoveryNeighbours.hpp"

namespace dunmere::town::discovery::ui {

using engine::ui::RectTransform;

engine::ui::RectTransform* BaseTabView::RectOf(const engine::Component& row) { return RectTransform::Of(row.gameObject()); }

void BaseTabView::ResetScrollPosition() {
    if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

bool BaseTabView::CanScroll(int) const { return false; }

// Clearing the handle matters as much as stopping: SetScrollValue refuses to start while it is
// set, and a stopped routine never reaches the line that clears it.
void BaseTabView::StopScrolling() {
    if (scrollRoutine) StopRoutine(scrollRoutine);
    scrollRoutine = {};
}

void BaseTabView::ScrollToUnclaimed() {
    if (!gameObject().activeInHierarchy()) return;
    // A repeated call restarts the wait, so several requests within 0.1 s lead to one scroll.
    if (waitRoutine_) StopRoutine(waitRoutine_);
    waitRoutine_ = StartRoutine(ScrollAfterWait());
}

void BaseTabView::ScrollToUnclaimedLater() {
    // The shared host keeps this wait going even if the page is switched off; the Ref check covers
    // a tab destroyed meanwhile. With the wait in ScrollAfterWait the delay adds up to about 0.2
    // s.
    engine::Ref<BaseTabView> self(this);
    if (auto* runner = frame::CoroutineRunner::Instance())
        runner->Wait(SCROLL_WAIT_SECONDS, [self] {
            if (auto* tab = self.Get()) tab->ScrollToUnclaimed();
        });
}

engine::Routine BaseTabView::ScrollAfterWait() {
    co_await engine::WaitRealtime{SCROLL_WAIT_SECONDS};
    waitRoutine_ = {};
    const float value = GetContainerValue();
    if (value < 1) SetScrollValue(value);
}

void BaseTabView::SetScrollValue(float value) {
    if (!gameObject().activeInHierarchy() || scrollRoutine || !scrollRect) return;
    scrollRoutine = StartRoutine(SetScrollValueCo(std::clamp(value, 0.f, 1.f)));
}

engine::Routine BaseTabView::SetScrollValueCo(float value) {
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    currentScrollValue = scroll->verticalNormalizedPosition();
    scroll->StopMovement();
    const float duration = scrollTime > 0 ? scrollTime : 0;
    for (float t = 0; t < 1;) {
        // A scrollTime of zero puts t at 1 at once, so the list jumps in one step and nothing is
        // divided by zero.
        t = duration > 0 ? std::min(1.f, t + float(engine::Time::deltaTime) / duration) : 1.f;
        if (auto* s = scrollRect.Get())
            s->SetVerticalNormalizedPosition(currentScrollValue + (value - currentScrollValue) * scrollCurve.Evaluate(t));
        if (t < 1) co_await engine::NextFrame{};
    }
    scrollRoutine = {};
}

float BaseTabView::GetContainerValue() {
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return 1;
    RectTransform* view = scroll->viewport ? scroll->viewport.Get() : RectTransform::Of(scroll->gameObject());
    const float overflow = content->rect().height - (view ? view->rect().height : 0);
    // A list that fits its view has nowhere to go.
    if (overflow <= 0) return 1;
    const std::vector<RectTransform*> rows = Rows();
    const int first = int(containerCount);
    if (!rows.empty() && first >= int(rows.size()) - 1) return 0;
    const auto* layout = content->GetComponent<engine::ui::VerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0;
    float above = 0;
    // With content 1000 high in a view of 400, rows 150 high, spacing 10 and first = 2, above is
    // 320, overflow is 600 and the result is 1 - 320 / 600, about 0.47.
    for (int i = 0; i < first && i < int(rows.size()); ++i) above += rows[size_t(i)]->rect().height + spacing;
    return std::clamp(1 - above / overflow, 0.f, 1.f);
}

void BaseTabView::ApplyNotification() {
    int first = 0;
    hasNotification = FindClaimable(first);
    containerCount = float(hasNotification ? first : 0);
    if (auto* badge = notificationIcon.Get()) badge->SetActive(hasNotification);
    DiscoveryNeighbours::RefreshHomeBadge();
}

void BaseTabView::SetSelected(bool selected) {
    if (auto* g = selectedGO.Get()) g->SetActive(selected);
    if (auto* g = deSelecteGO.Get()) g->SetActive(!selected);
    gameObject().SetActive(selected);
}

}  // namespace dunmere::town::discovery::ui
