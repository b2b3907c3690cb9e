/*
 * Forwards the daily task manager's calls to the icon and the two popups. The views are held by
 * handle and looked up on each call, so a call for a view that is unset or gone does nothing.
 */
#include "orders/ui/DailyTaskBoardViews.hpp"

#include "orders/daily/DailyTaskManager.hpp"
#include "orders/ui/DailyTaskAnnouncementView.hpp"
#include "orders/ui/DailyTaskIcon.hpp"
#include "orders/ui/DailyTaskView.hpp"

namespace dunmere::orders::ui {

void DailyTaskBoardViews::Awake() {
    if (auto* manager = DailyTaskManager::Instance()) manager->AttachViews(this, this);
}

void DailyTaskBoardViews::OnDestroy() {
    // Passes itself, which tells the manager whose views to detach.
    if (auto* manager = DailyTaskManager::Instance()) manager->DetachViews(this);
}

void DailyTaskBoardViews::SetIconVisibility(bool isShow) {
    if (auto* i = icon.Get()) i->SetIconVisibility(isShow);
}

void DailyTaskBoardViews::SetClaimAbleIcon() {
    if (auto* i = icon.Get()) i->SetClaimAbleIcon();
}

void DailyTaskBoardViews::SetNextDayTaskIcon() {
    if (auto* i = icon.Get()) i->SetNextDayTaskUI();
}

void DailyTaskBoardViews::SetRunningTaskIcon() {
    if (auto* i = icon.Get()) i->SetRunningTaskIcon();
}

void DailyTaskBoardViews::UpdateProgressbar() {
    if (auto* i = icon.Get()) i->UpdateProgressbar();
    // The icon is updated even while hidden, the popup only while it is open.
    if (auto* v = taskView.Get(); v && v->IsActive()) v->UpdateProgressbar();
}

void DailyTaskBoardViews::ShowAnnouncementView() {
    if (auto* v = announcementView.Get()) v->Show();
}

void DailyTaskBoardViews::ShowTaskView() {
    if (auto* v = taskView.Get()) v->Show();
}

void DailyTaskBoardViews::HideTaskView() {
    // Checked first so that Hide does not run on a popup that is already closed.
    if (auto* v = taskView.Get(); v && v->IsActive()) v->Hide();
}

}  // namespace dunmere::orders::ui
